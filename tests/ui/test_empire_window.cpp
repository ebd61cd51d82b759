// The Empire window over a small saved game: the cities side by side, own
// first; the plan from a home, of a good, to a destination; the map; and
// double-clicking a city shows it in the main window.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "saved_game_builder.h"
#include "ui/empire/empire_window.h"
#include "ui/file_commands.h"
#include "ui/main_window.h"

using ledgerwick::ui::EmpireWindow;
using ledgerwick::ui::MainWindow;

namespace {

constexpr std::int8_t kSilk = 9;
constexpr std::int8_t kWine = 8;

// Three cities of player 1 on one island and a known foreign city; every
// tile is land seen by player 1.
QByteArray smallGame() {
  ledgerwick::test::SavedGameBuilder game;
  game.setMap(40, 24);
  for (auto& tile : game.tiles()) {
    tile.terrain = 2;
    tile.continent = 1;
    tile.seenBy = 0x02;
  }
  game.cities = {
      {.x = 4, .y = 4, .owner = 1, .size = 5, .name = "Alpha", .storedLists = {kSilk, 1, 2, kWine, 3, 4},
       .baseTrade = 10},
      {.x = 20, .y = 10, .owner = 1, .size = 4, .name = "Beta", .storedLists = {kWine, 5, 6, kSilk, 7, 0},
       .baseTrade = 8},
      {.x = 30, .y = 20, .owner = 1, .size = 3, .name = "Gamma", .storedLists = {10, 11, 12, 13, 14, 2},
       .baseTrade = 6},
      {.x = 12, .y = 18, .owner = 2, .size = 6, .knownBy = 0x02, .sizeKnownBy = {0, 6}, .name = "Foreign",
       .storedLists = {13, 12, 11, kSilk, kWine, 1}, .baseTrade = 12},
  };
  const std::vector<std::uint8_t> bytes = game.bytes();
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

class EmpireWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<MainWindow> window_;
  EmpireWindow* empire_ = nullptr;

  template <typename T>
  T* child(const char* name) const {
    return empire_->findChild<T*>(QString::fromLatin1(name));
  }
  QStringList column(QTableView* view, int column) const {
    QStringList texts;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
      texts << view->model()->index(row, column).data().toString();
    }
    return texts;
  }
  void choose(const char* box, const QString& entry) {
    auto* list = child<QComboBox>(box);
    const int at = list->findText(entry, Qt::MatchStartsWith);
    QVERIFY2(at >= 0, qPrintable(entry));
    list->setCurrentIndex(at);
  }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QFile file(dir_->filePath("small.sav"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(smallGame());
    file.close();
    window_ = std::make_unique<MainWindow>();
    window_->show();
    window_->fileCommands().setMessageSink([](const QString& text) { QFAIL(qPrintable(text)); });
    window_->openFile(file.fileName());
    empire_ = &window_->showEmpire();
  }
  void cleanup() {
    window_.reset();
    dir_.reset();
  }

  void citiesComeOwnFirstAndFilter() {
    auto* table = child<QTableView>("citiesTable");
    QCOMPARE(column(table, 0), (QStringList{"Alpha", "Beta", "Gamma", "Foreign"}));
    QCOMPARE(column(table, 4), (QStringList{"10", "8", "6", "12"}));  // the game's base trade
    QCOMPARE(table->model()->index(0, 7).data().toString(), QStringLiteral("Silk, Wool, Beads"));
    child<QCheckBox>("ownCitiesOnly")->setChecked(true);
    QCOMPARE(table->model()->rowCount(), 3);
    child<QCheckBox>("ownCitiesOnly")->setChecked(false);
    child<QLineEdit>("citiesFilter")->setText("bet");
    QCOMPARE(column(table, 0), QStringList{"Beta"});
    child<QLineEdit>("citiesFilter")->clear();
    table->sortByColumn(2, Qt::DescendingOrder);  // sizes as numbers
    QCOMPARE(column(table, 2), (QStringList{"6", "5", "4", "3"}));
  }

  void doubleClickShowsTheCity() {
    auto* table = child<QTableView>("citiesTable");
    const QModelIndex gamma = table->model()->index(2, 0);
    QCOMPARE(gamma.data().toString(), QStringLiteral("Gamma"));
    emit table->doubleClicked(gamma);
    QCOMPARE(window_->findChild<QComboBox*>("cboName")->currentText(), QStringLiteral("Gamma"));
  }

  void thePlanAnswersEachQuestion() {
    auto* plan = child<QTableView>("planTable");
    QVERIFY(plan->model()->rowCount() > 0);
    for (const QString& home : column(plan, 0)) QVERIFY(home != "Foreign");
    choose("planGood", "Silk");
    QVERIFY(plan->model()->rowCount() > 0);
    for (const QString& good : column(plan, 1)) QCOMPARE(good, QStringLiteral("Silk"));
    // Beta and Foreign demand Silk; who supplies and demands it, empire-wide.
    auto* suppliers = child<QListView>("suppliers")->model();
    auto* demanders = child<QListView>("demanders")->model();
    QCOMPARE(suppliers->rowCount(), 1);
    QVERIFY(suppliers->index(0, 0).data().toString().startsWith("Alpha"));
    QCOMPARE(demanders->rowCount(), 2);
    choose("planGood", "All goods");
    choose("planTo", "Foreign");
    QVERIFY(plan->model()->rowCount() > 0);
    for (const QString& to : column(plan, 3)) QCOMPARE(to, QStringLiteral("Foreign"));
    choose("planFrom", "Beta");
    for (const QString& from : column(plan, 0)) QCOMPARE(from, QStringLiteral("Beta"));
  }

  void theMapDrawsTheWorldAndFollowsEdits() {
    empire_->tabs().setCurrentIndex(2);
    QVERIFY(!empire_->findChild<QWidget*>("empireMap")->grab().isNull());
    // An edit in the main window reaches the Empire window once edits pause.
    auto* size = window_->findChild<QLineEdit*>("numCitySize");
    size->setFocus();
    size->selectAll();
    QTest::keyClicks(size, "9");
    auto* table = child<QTableView>("citiesTable");
    QTRY_COMPARE(table->model()->index(0, 2).data().toString(), QStringLiteral("9"));
  }
};

QTEST_MAIN(EmpireWindowTest)
#include "test_empire_window.moc"
