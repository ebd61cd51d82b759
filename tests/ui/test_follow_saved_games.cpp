// File > Follow Saved Games on the real saved games: copies of the fixture
// saves are written one after another into a temporary folder being
// followed, as the game writes its saves, and the window must show each
// whole save of the game, never a half-written one or another game's, and
// never replace unsaved edits without asking.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <memory>

#include "real_games.h"
#include "ui/empire/empire_window.h"
#include "ui/file_commands.h"
#include "ui/follow_panel.h"
#include "ui/main_window.h"
#include "ui/save_follower.h"

using namespace ledgerwick;
using namespace ledgerwick::ui;

namespace {

// Long enough for a look at a file, the second look that finds it whole,
// and the opening: what the player waits at most.
constexpr int kShownWithinMs = 5000;
// Longer than two looks at a file: a file not shown by then is held back.
constexpr int kHeldBackAfterMs = 4 * kStableCheckMs;

QByteArray fixture(const char* name) {
  QFile file(QString::fromStdString((test::realGamesFolder() / name).string()));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class FollowSavedGamesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> settingsDir_;
  std::unique_ptr<QTemporaryDir> followed_;
  std::unique_ptr<QSettings> settings_;
  std::unique_ptr<MainWindow> window_;
  std::deque<UnsavedChoice> unsavedAnswers_;  // then Cancel
  int unsavedAsked_ = 0;

  const TradeForm& form() { return window_->form(); }
  QString shownFile() { return QString::fromStdString(form().fileName()); }
  QString shownCity() {
    const int selected = form().controls().selectedCity;
    return selected < 0 ? QString()
                        : QString::fromStdString(form().store().cities[static_cast<std::size_t>(selected)].name);
  }
  QStringList panel() { return window_->followPanel().lines(); }

  // The game writes a save: `bytes` under `name` in the followed folder.
  void save(const char* name, const QByteArray& bytes) {
    QFile file(followed_->filePath(QString::fromLatin1(name)));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
  }

  // Each fixture this test needs, or a skip.
  bool haveFixtures(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      if (fixture(name).isEmpty()) return false;
    }
    return true;
  }

  // Follows the folder holding `first`, and waits until it is shown and
  // planned.
  void followFrom(const char* first) {
    save(first, fixture(first));
    window_->followSavedGames(followed_->path());
    QTRY_COMPARE_WITH_TIMEOUT(shownFile(), QString::fromLatin1(first), kShownWithinMs);
    QTRY_VERIFY_WITH_TIMEOUT(window_->empireReady(), kShownWithinMs);
  }

  void chooseCity(const QString& name) {
    auto* names = window_->findChild<QComboBox*>("cboName");
    const int position = names->findText(name);
    QVERIFY(position >= 0);
    names->setCurrentIndex(position);
    emit names->activated(position);
    QCOMPARE(shownCity(), name);
  }

 private slots:
  void init() {
    settingsDir_ = std::make_unique<QTemporaryDir>();
    followed_ = std::make_unique<QTemporaryDir>();
    settings_ = std::make_unique<QSettings>(settingsDir_->filePath("settings.ini"), QSettings::IniFormat);
    window_ = std::make_unique<MainWindow>(settings_.get());
    window_->show();
    unsavedAnswers_.clear();
    unsavedAsked_ = 0;
    window_->fileCommands().setMessageSink(
        [](const QString& text) { QFAIL(qPrintable("unexpected message: " + text)); });
    window_->fileCommands().setUnsavedQuestion([this](const QString&) {
      ++unsavedAsked_;
      if (unsavedAnswers_.empty()) return UnsavedChoice::Cancel;
      const UnsavedChoice answer = unsavedAnswers_.front();
      unsavedAnswers_.pop_front();
      return answer;
    });
    if (!haveFixtures({"Lu_Auto2.SAV", "Lu_Auto.SAV", "research_03_americans_met_romans.sav",
                       "research_04_after_americans_met_romans.sav"})) {
      if (test::realGamesRequired()) QFAIL("the real saved games are missing");
      QSKIP("no real saved games");
    }
  }
  void cleanup() {
    window_.reset();
    settings_.reset();
    followed_.reset();
    settingsDir_.reset();
  }

  // Each save opens as File > Open would, on the city shown before, and
  // the panel lists what changed, the newest first, with the best
  // delivery now.
  void eachSaveIsShownWithWhatChanged() {
    followFrom("Lu_Auto2.SAV");
    QCOMPARE(panel().first().endsWith(QStringLiteral("Lu_Auto2.SAV: following from here")), true);
    chooseCity(QStringLiteral("Corinth"));
    QCOMPARE(settings_->value("followFolder").toString(), QDir(followed_->path()).absolutePath());
    // The Empire window's question stays as the player set it.
    EmpireWindow& empire = window_->showEmpire();
    QTRY_VERIFY(window_->empireReady());
    auto* from = empire.findChild<QComboBox*>("planFrom");
    QVERIFY(from);
    from->setCurrentIndex(from->findText(QStringLiteral("Corinth")));
    QCOMPARE(from->currentText(), QStringLiteral("Corinth"));

    save("Lu_Auto.SAV", fixture("Lu_Auto.SAV"));
    QTRY_COMPARE_WITH_TIMEOUT(shownFile(), QStringLiteral("Lu_Auto.SAV"), kShownWithinMs);
    QCOMPARE(shownCity(), QStringLiteral("Corinth"));
    QVERIFY(!form().modified());
    QTRY_VERIFY(window_->empireReady());
    QCOMPARE(from->currentText(), QStringLiteral("Corinth"));
    const QStringList lines = panel();
    QVERIFY2(lines.first().endsWith(QStringLiteral("Lu_Auto.SAV: turn 210 -> 212 (2 turns)")),
             qPrintable(lines.first()));
    // The best delivery now first; then the player's own city, then the others; then the player.
    QVERIFY2(lines[1].startsWith(QStringLiteral("Best now: ")) && lines[1].contains(QStringLiteral(" gold in ")),
             qPrintable(lines[1]));
    QCOMPARE(
        lines.mid(2, 3),
        (QStringList{QStringLiteral("Dallas: size 1 -> 2"),
                     QStringLiteral("Orleans: lists Beads, Hides, Gems / Copper, Dye, Silk -> Beads, Gems, Gold / "
                                    "Copper, Dye, Silk (as forecast)"),
                     QStringLiteral("Cordoba: lists Hides, Beads, Wine / Dye, Copper, Gems -> Beads, Hides, Wine / "
                                    "Dye, Copper, Gems (as forecast)")}));
    QVERIFY2(lines[5].startsWith(QStringLiteral("player 5 (Americans): treasury 159 -> 177 gold")),
             qPrintable(lines[5]));
    QVERIFY(lines[6].endsWith(QStringLiteral("Lu_Auto2.SAV: following from here")));
  }

  // A save still being written (here a copy cut in half) is not shown, not
  // even once it stops growing; once whole, it is.
  void aHalfWrittenSaveWaitsUntilWhole() {
    followFrom("research_03_americans_met_romans.sav");
    const QByteArray whole = fixture("research_04_after_americans_met_romans.sav");
    save("research_04_after_americans_met_romans.sav", whole.left(whole.size() / 2));
    QTest::qWait(kHeldBackAfterMs);
    QCOMPARE(shownFile(), QStringLiteral("research_03_americans_met_romans.sav"));
    QCOMPARE(panel().size(), 2);

    save("research_04_after_americans_met_romans.sav", whole);
    QTRY_COMPARE_WITH_TIMEOUT(shownFile(), QStringLiteral("research_04_after_americans_met_romans.sav"),
                              kShownWithinMs);
    QTRY_VERIFY_WITH_TIMEOUT(window_->empireReady(), kShownWithinMs);
    QVERIFY2(panel().first().endsWith(QStringLiteral("turn 31 -> 32 (1 turn)")), qPrintable(panel().first()));
  }

  void anotherGamesSaveIsNotShown() {
    followFrom("Lu_Auto2.SAV");
    save("research_04_after_americans_met_romans.sav", fixture("research_04_after_americans_met_romans.sav"));
    QTRY_VERIFY_WITH_TIMEOUT(panel().first().contains(QStringLiteral("is a save of another game")), kShownWithinMs);
    QCOMPARE(panel().first().contains(QStringLiteral("the maps differ: 100 x 80 against 80 x 50")), true);
    QCOMPARE(shownFile(), QStringLiteral("Lu_Auto2.SAV"));
  }

  // Unsaved edits are asked about first; kept, they stay and the save is
  // not shown.
  void unsavedEditsAreNotReplacedWithoutAsking_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("keep them") << int(UnsavedChoice::Cancel) << false;
    QTest::newRow("discard them") << int(UnsavedChoice::Discard) << true;
  }
  void unsavedEditsAreNotReplacedWithoutAsking() {
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    followFrom("Lu_Auto2.SAV");
    auto* size = window_->findChild<QLineEdit*>("numCitySize");
    size->setFocus(Qt::TabFocusReason);
    size->selectAll();
    QTest::keyClicks(size, "9");
    QVERIFY(form().modified());
    const TradeStore edited = form().store();
    unsavedAnswers_ = {static_cast<UnsavedChoice>(answer)};

    save("Lu_Auto.SAV", fixture("Lu_Auto.SAV"));
    QTRY_COMPARE_WITH_TIMEOUT(unsavedAsked_, 1, kShownWithinMs);
    QCOMPARE(shownFile(), replaced ? QStringLiteral("Lu_Auto.SAV") : QStringLiteral("Lu_Auto2.SAV"));
    QCOMPARE(form().modified(), !replaced);
    if (!replaced) {
      QVERIFY(form().store() == edited);
      QVERIFY2(panel().first().endsWith(QStringLiteral("Lu_Auto.SAV not shown: the list was kept.")),
               qPrintable(panel().first()));
    }
  }

  // One click stops following: a save written afterwards is not shown.
  void stoppingIsOneClick() {
    followFrom("research_03_americans_met_romans.sav");
    auto* follow = window_->findChild<QAction*>("mnuFollow");
    QCOMPARE(follow->text(), QStringLiteral("Stop &Following"));
    QTest::mouseClick(&window_->followPanel().stopButton(), Qt::LeftButton);
    QVERIFY(!window_->following());
    QCOMPARE(follow->text(), QStringLiteral("&Follow Saved Games..."));
    save("research_04_after_americans_met_romans.sav", fixture("research_04_after_americans_met_romans.sav"));
    QTest::qWait(kHeldBackAfterMs);
    QCOMPARE(shownFile(), QStringLiteral("research_03_americans_met_romans.sav"));
  }
};

QTEST_MAIN(FollowSavedGamesTest)
#include "test_follow_saved_games.moc"
