// File > Load and File > Save: through the seams (scripted file choices, a
// recorded message box and colour question) and, for what only the real
// dialog does, through the shared file dialog itself.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "files/regular_file.h"
#include "saved_game_builder.h"
#include "ui/file_commands.h"
#include "ui/main_window.h"
#include "ui_test_helpers.h"

using ledgerwick::TradeStore;
using ledgerwick::ui::FileChoice;
using ledgerwick::ui::FileCommand;
using ledgerwick::ui::FileCommands;
using ledgerwick::ui::FileRequest;
using ledgerwick::ui::MainWindow;
using ledgerwick::ui::testing::whenModalOpens;

namespace {

const QString kCityListFilter = QStringLiteral("Supply and Demand Files (*.KVT)");
const QString kSavedGameFilter = QStringLiteral("Civ 2 Sav Files(*.SAV,*.NET,*.HOT)");

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray ambiguousSavedGame() {
  ledgerwick::test::SavedGameBuilder game;
  game.playerMask = 0x06;  // players 1 and 2: the game does not say which is human
  game.cities = {{.owner = 1, .name = "One"}, {.owner = 2, .name = "Two"}};
  const std::vector<std::uint8_t> bytes = game.bytes();
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

QComboBox* filterList(QFileDialog& dialog) {
  for (auto* list : dialog.findChildren<QComboBox*>()) {
    if (list->count() > 0 && list->itemText(0) == kCityListFilter) return list;
  }
  return nullptr;
}

}  // namespace

class FileCommandsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<QTemporaryDir> dir_;
  std::deque<FileChoice> answers_;  // what the "user" picks, in turn; then a cancel
  QList<FileRequest> requests_;
  QStringList messages_;
  QList<int> masksAsked_;

  FileCommands& files() { return window_->fileCommands(); }
  const TradeStore& store() { return window_->form().store(); }
  QString path(const QString& name) const { return dir_->filePath(name); }
  QComboBox* nameBox() { return window_->findChild<QComboBox*>("cboName"); }

  void addCity(const QString& name, const QString& size) {
    nameBox()->setFocus(Qt::TabFocusReason);
    nameBox()->lineEdit()->selectAll();  // the box may have kept the focus, and its text
    QTest::keyClicks(nameBox(), name);
    QTest::keyClick(nameBox(), Qt::Key_Return);
    auto* sizeField = window_->findChild<QLineEdit*>("numCitySize");
    sizeField->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(sizeField, size);
  }
  void scriptChoices(std::initializer_list<FileChoice> answers) { answers_ = answers; }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    window_ = std::make_unique<MainWindow>();
    window_->show();
    answers_.clear();
    requests_.clear();
    messages_.clear();
    masksAsked_.clear();
    files().setFileChooser([this](const FileRequest& request) -> std::optional<FileChoice> {
      requests_ << request;
      if (answers_.empty()) return std::nullopt;
      FileChoice answer = answers_.front();
      answers_.pop_front();
      return answer;
    });
    files().setMessageSink([this](const QString& text) { messages_ << text; });
    files().setPlayerChooser([this](std::uint8_t mask) -> std::optional<int> {
      masksAsked_ << mask;
      return 2;
    });
  }
  void cleanup() {
    window_.reset();
    dir_.reset();
  }

  void cancelEndsTheCommandSilently() {
    addCity("Rome", "5");
    const TradeStore before = store();
    files().load();
    files().save();
    QCOMPARE(requests_.size(), 2);
    QVERIFY(messages_.isEmpty());
    QVERIFY(store() == before);
    QVERIFY(QDir(dir_->path()).isEmpty());
  }

  void blankFileTitleAsksAgain() {
    scriptChoices({FileChoice{dir_->path() + "/", 0}, FileChoice{path("   "), 0}});
    files().load();
    QCOMPARE(requests_.size(), 3);
    QVERIFY(messages_.isEmpty());
  }

  void saveThenLoadGivesTheSameCities() {
    addCity("Rome", "5");
    addCity("Ostia", "3");
    const TradeStore saved = store();
    scriptChoices({FileChoice{path("Rome.KVT"), 0}});
    files().save();
    QCOMPARE(requests_.at(0).command, FileCommand::Save);
    QCOMPARE(requests_.at(0).title, QStringLiteral("Save Supply and Demand File"));
    QCOMPARE(requests_.at(0).suggestedName, QStringLiteral("Rome.KVT"));
    QVERIFY(messages_.isEmpty());

    addCity("Antium", "9");  // changes to be undone by loading
    scriptChoices({FileChoice{path("Rome.KVT"), 0}});
    files().load();
    QCOMPARE(requests_.at(1).title, QStringLiteral("Load Supply and Demand File"));
    QVERIFY(messages_.isEmpty());
    QCOMPARE(store().cityNames, saved.cityNames);
    QVERIFY(store().cityStore == saved.cityStore);
    // The city the file is named after is shown.
    QCOMPARE(nameBox()->count(), 2);
    QCOMPARE(nameBox()->currentText(), QStringLiteral("Rome"));
    QCOMPARE(window_->findChild<QLineEdit*>("numCitySize")->text(), QStringLiteral("5"));

    // Saving again replaces the file.
    addCity("Antium", "9");
    scriptChoices({FileChoice{path("Rome.KVT"), 0}});
    files().save();
    QFile file(path("Rome.KVT"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("CityName:Antium;"));
  }

  void badFilesShowErrorAndChangeNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("filter");
    QTest::newRow("missing file") << "absent.KVT" << QByteArray() << 0;
    QTest::newRow("field without a value") << "bad.KVT" << QByteArray("Ver:1.0\r\nCityName:A;\r\nCitySize;\r\n") << 0;
    QTest::newRow("city field before a city") << "early.KVT" << QByteArray("Ver:1.0\r\nCitySize:3;\r\n") << 0;
    QTest::newRow("not a saved game") << "game.SAV" << QByteArray("short") << 1;
    QTest::newRow("city list read as a saved game") << "list.KVT" << QByteArray("Ver:1.0\r\nCityName:A;\r\n") << 1;
  }
  void badFilesShowErrorAndChangeNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, filter);
    if (!bytes.isEmpty()) writeFile(path(name), bytes);
    addCity("Rome", "5");
    const TradeStore before = store();
    scriptChoices({FileChoice{path(name), filter}});
    files().load();
    QCOMPARE(messages_, QStringList{"Error'd!"});
    QVERIFY(store() == before);
    QCOMPARE(nameBox()->count(), 1);
    QCOMPARE(nameBox()->currentText(), QStringLiteral("Rome"));
  }

  void oversizedFileIsRefused() {
    QFile big(path("big.SAV"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.resize(ledgerwick::kLargestFile + 1));  // sparse: nothing is really written
    big.close();
    scriptChoices({FileChoice{big.fileName(), 1}});
    files().load();
    QCOMPARE(messages_, QStringList{"Error'd!"});
  }

  // A FIFO and a folder are refused at once and change nothing.  Should
  // opening the FIFO wait for a writer, one comes after a while and closes it
  // at once, so that the test fails instead of hanging.
  void specialFilesAreRefusedAtOnce() {
#ifdef Q_OS_WIN
    QSKIP("no FIFOs here");
#else
    const QByteArray fifo = QFile::encodeName(path("pipe.KVT"));
    QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
    QVERIFY(QDir(dir_->path()).mkdir("folder.KVT"));
    std::mutex mutex;
    std::condition_variable loaded;
    bool done = false;
    std::thread lateWriter([&] {
      std::unique_lock lock(mutex);
      if (!loaded.wait_for(lock, std::chrono::seconds(3), [&] { return done; })) {
        ::close(::open(fifo.constData(), O_WRONLY));
      }
    });
    addCity("Rome", "5");
    const TradeStore before = store();
    for (const QString& name : {QStringLiteral("pipe.KVT"), QStringLiteral("folder.KVT")}) {
      scriptChoices({FileChoice{path(name), 0}});
      files().load();
    }
    {
      const std::lock_guard lock(mutex);
      done = true;
    }
    loaded.notify_one();
    lateWriter.join();
    QCOMPARE(messages_, (QStringList{"Error'd!", "Error'd!"}));
    QVERIFY(store() == before);
#endif
  }

  void saveThatCannotWriteShowsError() {
    addCity("Rome", "5");
    scriptChoices({FileChoice{path("no such folder/Rome.KVT"), 0}});
    files().save();
    QCOMPARE(messages_, QStringList{"Error'd!"});
  }

  void savedGameTakesThePlayerTheUserPicks() {
    // The filter chosen decides the reader, whatever the extension.
    writeFile(path("game.txt"), ambiguousSavedGame());
    scriptChoices({FileChoice{path("game.txt"), 1}});
    files().load();
    QVERIFY(messages_.isEmpty());
    QCOMPARE(masksAsked_, QList<int>{0x06});
    QCOMPARE(nameBox()->count(), 1);
    QCOMPARE(nameBox()->itemText(0), QStringLiteral("Two"));
  }

  // The real dialog from here on.

  void dialogKeepsTheFilterLastChosen() {
    QFileDialog& dialog = files().dialog();
    QCOMPARE(dialog.nameFilters(), (QStringList{kCityListFilter, kSavedGameFilter}));
    QCOMPARE(dialog.selectedNameFilter(), kCityListFilter);
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    files().setFileChooser({});  // back to the dialog
    files().setPlayerChooser([](std::uint8_t) { return std::optional<int>(2); });
    writeFile(path("game.sav"), ambiguousSavedGame());

    QString loadTitle;
    whenModalOpens<QFileDialog>([&](QFileDialog& d) {
      loadTitle = d.windowTitle();
      QComboBox* filters = filterList(d);
      filters->setFocus();
      QTest::keyClick(filters, Qt::Key_Down);  // the user picks the saved-game filter
      d.selectFile(path("game.sav"));
      QMetaObject::invokeMethod(&d, "accept");  // as the Open button does
    });
    files().load();
    QCOMPARE(loadTitle, QStringLiteral("Load Supply and Demand File"));
    QVERIFY(messages_.isEmpty());
    QCOMPARE(nameBox()->itemText(0), QStringLiteral("Two"));

    QString saveTitle, saveFilter, saveName;
    whenModalOpens<QFileDialog>([&](QFileDialog& d) {
      saveTitle = d.windowTitle();
      saveFilter = d.selectedNameFilter();
      saveName = QFileInfo(d.selectedFiles().value(0)).fileName();
      d.reject();
    });
    files().save();
    QCOMPARE(saveTitle, QStringLiteral("Save Supply and Demand File"));
    QCOMPARE(saveFilter, kSavedGameFilter);
    QCOMPARE(saveName, QStringLiteral("Two.KVT"));
    QVERIFY(messages_.isEmpty());  // cancelled silently
  }

  void dialogListsNamesInEitherCase() {
    for (const char* name : {"rome.kvt", "OSTIA.KVT", "game.sav", "GAME2.NET", "game3.hot", "notes.txt", "kvt"}) {
      writeFile(path(name), "x");
    }
    QVERIFY(QDir(dir_->path()).mkdir("folder"));
    QFileDialog& dialog = files().dialog();
    dialog.setDirectory(dir_->path());
    dialog.show();
    auto* proxy = dialog.proxyModel();
    auto* model = qobject_cast<QFileSystemModel*>(proxy->sourceModel());
    QVERIFY(model);
    const auto listed = [&] {
      QStringList names;
      const QModelIndex folder = proxy->mapFromSource(model->index(dir_->path()));
      for (int row = 0; row < proxy->rowCount(folder); ++row) {
        const QModelIndex entry = proxy->index(row, 0, folder);
        if (proxy->flags(entry) & Qt::ItemIsEnabled) names << entry.data().toString();
      }
      names.sort(Qt::CaseInsensitive);
      return names;
    };
    QTRY_COMPARE(listed(), (QStringList{"folder", "OSTIA.KVT", "rome.kvt"}));
    QComboBox* filters = filterList(dialog);
    filters->setFocus();
    QTest::keyClick(filters, Qt::Key_Down);
    QTRY_COMPARE(listed(), (QStringList{"folder", "game.sav", "GAME2.NET", "game3.hot"}));
    dialog.hide();
  }
};

QTEST_MAIN(FileCommandsTest)
#include "test_file_commands.moc"
