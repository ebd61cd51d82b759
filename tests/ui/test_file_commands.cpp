// The file commands: through the seams (scripted file choices, a recorded
// message box and questions) and, for what only the real dialog does,
// through the shared file dialog itself; the questions about unsaved
// changes, dropped files, the recent files and the command line.
#include <QAbstractButton>
#include <QCommandLineParser>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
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
#include "store_helpers.h"
#include "ui/command_line.h"
#include "ui/file_commands.h"
#include "ui/main_window.h"
#include "ui/recent_files.h"
#include "ui_test_helpers.h"

using ledgerwick::TradeStore;
using ledgerwick::ui::FileCommand;
using ledgerwick::ui::FileCommands;
using ledgerwick::ui::FileRequest;
using ledgerwick::ui::MainWindow;
using ledgerwick::ui::UnsavedChoice;
using ledgerwick::ui::testing::whenModalOpens;

namespace {

// The dialog must offer these texts exactly: filterList finds the filter box by its first entry,
// and the filter tests compare whole lists of them, in order.
const QString kCityListFilter = QStringLiteral("Supply and Demand Files (*.KVT)");
const QString kSavedGameFilter = QStringLiteral("Civ 2 Sav Files(*.SAV,*.NET,*.HOT)");
const QString kAllFilesFilter = QStringLiteral("All Files (*)");

// QVERIFY returns from this helper only, not from the calling test, so a failed open is recorded
// and the test goes on with no file written; the QFile closes when it goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A file that cannot be opened reads as empty, so a comparison against expected bytes fails rather
// than the test stopping here.
QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Wraps the builder's bytes in a QByteArray of exactly their length, so any zero bytes inside the
// game are kept.
QByteArray asBytes(const std::vector<std::uint8_t>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// A game whose import must ask for a player: the scripted chooser always answers 2, so the tests
// expect "Two" as the only city in the list.
QByteArray ambiguousSavedGame() {
  ledgerwick::test::SavedGameBuilder game;
  game.playerMask = 0x06;  // players 1 and 2: the game does not say which is human
  game.cities = {{.owner = 1, .name = "One"}, {.owner = 2, .name = "Two"}};
  return asBytes(game.bytes());
}

// Returns null when no combo box starts with the city list filter; the callers expect the real
// dialog to have one.
QComboBox* filterList(QFileDialog& dialog) {
  for (auto* list : dialog.findChildren<QComboBox*>()) {
    if (list->count() > 0 && list->itemText(0) == kCityListFilter) return list;
  }
  return nullptr;
}

}  // namespace

// Each test starts from init with a fresh folder, settings and window, the file, message, notice,
// player and unsaved-change dialogs replaced by lambdas that read scripted answers and record what
// was asked.
class FileCommandsTest : public QObject {
  Q_OBJECT

 private:
  // Holds the test's files and settings.ini; it is removed last in cleanup.
  std::unique_ptr<QTemporaryDir> dir_;
  // Kept in dir_ so a second openWindow in the same test sees the recent files and last folder,
  // while each test starts with none.
  std::unique_ptr<QSettings> settings_;
  std::unique_ptr<MainWindow> window_;
  std::deque<QString> answers_;  // what the "user" picks, in turn; then a cancel
  // Every file request, including those answered with a cancel, so a test can count how often the
  // dialog would have opened.
  QList<FileRequest> requests_;
  QStringList messages_;
  QStringList notices_;
  // The player mask each import asked about, as the game gave it.
  QList<int> masksAsked_;
  std::deque<UnsavedChoice> unsavedAnswers_;  // then Cancel
  // The file name each unsaved-changes question named, "Untitled" before the first save.
  QStringList unsavedAsked_;

  FileCommands& files() { return window_->fileCommands(); }
  const TradeStore& store() { return window_->form().store(); }
  QString path(const QString& name) const { return dir_->filePath(name); }
  QComboBox* nameBox() { return window_->findChild<QComboBox*>("cboName"); }

  // Typing a name and Return in the name box makes that city current; the size typed afterwards
  // goes into that city.
  void addCity(const QString& name, const QString& size) {
    nameBox()->setFocus(Qt::TabFocusReason);
    nameBox()->lineEdit()->selectAll();  // the box may have kept the focus, and its text
    QTest::keyClicks(nameBox(), name);
    QTest::keyClick(nameBox(), Qt::Key_Return);
    auto* sizeField = window_->findChild<QLineEdit*>("numCitySize");
    sizeField->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(sizeField, size);
  }
  // Replaces any answers still queued, so an answer left over from an earlier command is dropped.
  void scriptChoices(std::initializer_list<QString> answers) { answers_ = answers; }

  // A fresh window with the seams in place, keeping its settings in dir_.
  void openWindow() {
    // The window only points at settings_, which is why cleanup resets the window before the
    // settings.
    window_ = std::make_unique<MainWindow>(settings_.get());
    window_->show();
    // The request is recorded before the queue is read, so an empty queue still counts one request
    // and returns nullopt, which the commands treat as Cancel.
    files().setFileChooser([this](const FileRequest& request) -> std::optional<QString> {
      requests_ << request;
      if (answers_.empty()) return std::nullopt;
      QString answer = answers_.front();
      answers_.pop_front();
      return answer;
    });
    files().setMessageSink([this](const QString& text) { messages_ << text; });
    files().setNoticeSink([this](const QString& text) { notices_ << text; });
    // Always answers player 2, so every ambiguous import keeps player 2's cities whatever the
    // mask.
    files().setPlayerChooser([this](std::uint8_t mask, const QStringList&) -> std::optional<int> {
      masksAsked_ << mask;
      return 2;
    });
    // With no scripted answer the question returns Cancel, so a test that edits and then loads
    // without setting an answer loads nothing.
    files().setUnsavedQuestion([this](const QString& name) {
      unsavedAsked_ << name;
      if (unsavedAnswers_.empty()) return UnsavedChoice::Cancel;
      const UnsavedChoice answer = unsavedAnswers_.front();
      unsavedAnswers_.pop_front();
      return answer;
    });
  }

  // The only message shown names the file and carries the reason.
  void expectOneFailure(const QString& file, const QString& reason) {
    // Exactly one message, starting with the quoted file name and "could not be", with the reason
    // matched case-insensitively.
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_[0].startsWith('"' + QFileInfo(file).fileName() + "\" could not be"), qPrintable(messages_[0]));
    QVERIFY2(messages_[0].contains(reason, Qt::CaseInsensitive), qPrintable(messages_[0]));
  }

 private slots:
  // The folder comes first because the settings file lives inside it, and every recorded list is
  // emptied before the window's seams are installed.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    settings_ = std::make_unique<QSettings>(path("settings.ini"), QSettings::IniFormat);
    answers_.clear();
    requests_.clear();
    messages_.clear();
    notices_.clear();
    masksAsked_.clear();
    unsavedAnswers_.clear();
    unsavedAsked_.clear();
    openWindow();
  }
  // Reverse order of init: the window before the settings it points at, the settings before the
  // folder that holds their file.
  void cleanup() {
    window_.reset();
    settings_.reset();
    dir_.reset();
  }

  // Save with no scripted answer makes one cancelled request; the load's Discard answer then leads
  // to a second request, also cancelled. Two requests, no message, the list unchanged and no .KVT
  // file.
  void cancelEndsTheCommandSilently() {
    addCity("Rome", "5");
    const TradeStore before = store();
    files().save();
    unsavedAnswers_ = {UnsavedChoice::Discard};
    files().load();
    QCOMPARE(requests_.size(), 2);
    QVERIFY(messages_.isEmpty());
    QVERIFY(store() == before);
    QVERIFY(QDir(dir_->path()).entryList({"*.KVT"}, QDir::Files).isEmpty());
  }

  // A bare folder path and a name of spaces each ask again; the third request meets an empty queue
  // and cancels: 3 requests in all, and no error message.
  void blankFileNameAsksAgain() {
    scriptChoices({dir_->path() + "/", path("   ")});
    files().load();
    QCOMPARE(requests_.size(), 3);
    QVERIFY(messages_.isEmpty());
  }

  // The saved list is kept by value, so the later comparison checks the loaded cities against what
  // was on screen when it was saved.
  void saveThenLoadGivesTheSameCities() {
    addCity("Rome", "5");
    addCity("Ostia", "3");
    const TradeStore saved = store();
    scriptChoices({path("Rome.KVT")});
    QVERIFY(files().save());
    QCOMPARE(requests_.at(0).command, FileCommand::Save);
    QCOMPARE(requests_.at(0).title, QStringLiteral("Save Supply and Demand File"));
    QCOMPARE(requests_.at(0).suggestedName, QStringLiteral("Rome.KVT"));
    QVERIFY(messages_.isEmpty());

    // Antium makes the list modified, so the load first asks about unsaved changes; Discard lets
    // it go ahead.
    addCity("Antium", "9");  // changes to be thrown away by loading
    unsavedAnswers_ = {UnsavedChoice::Discard};
    scriptChoices({path("Rome.KVT")});
    files().load();
    QCOMPARE(requests_.at(1).title, QStringLiteral("Load Supply and Demand File"));
    QVERIFY(messages_.isEmpty());
    // The names and the full city records must both match, so a field lost in writing or reading
    // fails here.
    QCOMPARE(cityNames(store()), cityNames(saved));
    QVERIFY(store().cities == saved.cities);
    // The city the file is named after is shown.
    QCOMPARE(nameBox()->count(), 2);
    // Only Rome and Ostia remain, Antium having been discarded by the load.
    QCOMPARE(nameBox()->currentText(), QStringLiteral("Rome"));
    QCOMPARE(window_->findChild<QLineEdit*>("numCitySize")->text(), QStringLiteral("5"));
  }

  // The title names the list's file and marks unsaved changes.
  void theTitleFollowsTheFileAndItsChanges() {
    // "[*]" is Qt's place for the modified mark in the title; the flag itself is checked with
    // isWindowModified.
    QVERIFY(window_->windowTitle().startsWith("Untitled[*]"));
    QVERIFY(!window_->isWindowModified());
    addCity("Rome", "5");
    QVERIFY(window_->isWindowModified());
    scriptChoices({path("rome.kvt")});
    QVERIFY(files().save());
    QVERIFY(window_->windowTitle().startsWith("rome.kvt[*]"));
    QVERIFY(!window_->isWindowModified());
    auto* size = window_->findChild<QLineEdit*>("numCitySize");
    size->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(size, "8");
    QVERIFY(window_->isWindowModified());
    // Undoing the one edit since the save clears the modified flag again.
    window_->findChild<QAction*>("mnuUndo")->trigger();  // back to what the file holds
    QVERIFY(!window_->isWindowModified());
  }

  // Each row gives the answer to the unsaved question, whether the other list ends up loaded, and
  // whether mine.KVT must have been written first.
  void unsavedChangesAreAskedAboutBeforeALoad_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("savedFirst");
    QTest::newRow("cancel") << int(UnsavedChoice::Cancel) << false << false;
    QTest::newRow("discard") << int(UnsavedChoice::Discard) << true << false;
    QTest::newRow("save") << int(UnsavedChoice::Save) << true << true;
  }
  // The enum is carried as an int in the data table and cast back here.
  void unsavedChangesAreAskedAboutBeforeALoad() {
    QFETCH(int, answer);
    QFETCH(bool, loaded);
    QFETCH(bool, savedFirst);
    writeFile(path("other.KVT"), "Ver:1.0\r\nMapSize:Small;\r\nCityName:Other;\r\n");
    addCity("Rome", "5");
    const TradeStore before = store();
    unsavedAnswers_ = {static_cast<UnsavedChoice>(answer)};
    // With Save the first scripted path is where the changes go and the second is the file to
    // load; otherwise the only path is the file to load.
    scriptChoices(savedFirst ? std::initializer_list<QString>{path("mine.KVT"), path("other.KVT")}
                             : std::initializer_list<QString>{path("other.KVT")});
    files().load();
    QCOMPARE(unsavedAsked_, QStringList{"Untitled"});
    QVERIFY(messages_.isEmpty());
    // After Cancel the list stays as it was before the load; after Discard or Save it holds only
    // "Other".
    QCOMPARE(cityNames(store()), loaded ? std::vector<std::string>{"Other"} : cityNames(before));
    QCOMPARE(QFile::exists(path("mine.KVT")), savedFirst);
    if (savedFirst) QVERIFY(readFile(path("mine.KVT")).contains("CityName:Rome;"));
    if (!loaded) QCOMPARE(requests_.size(), 0);  // Cancel comes before the dialog
  }

  // Read by what it is: a saved game whatever its name or the filter, a
  // city list otherwise; anything else is an error, never an empty list.
  void badFilesShowWhyAndChangeNothing_data() {
    // Each row: the file's name, its bytes, and the words its error message must contain.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    ledgerwick::test::SavedGameBuilder game;
    game.cities = {{.owner = 1, .name = "One"}};
    // The first 3000 bytes of a valid game: still read as a saved game by its content despite the
    // .KVT name, and refused as too short.
    const QByteArray truncated = asBytes(game.bytes()).left(3000);
    QTest::newRow("missing file") << "absent.KVT" << QByteArray() << "No such file";
    QTest::newRow("field without a value")
        << "bad.KVT" << QByteArray("Ver:1.0\r\nCityName:A;\r\nCitySize;\r\n") << "Line 3, field CitySize";
    QTest::newRow("city field before a city")
        << "early.KVT" << QByteArray("Ver:1.0\r\nCitySize:3;\r\n") << "before the first CityName";
    QTest::newRow("empty file") << "empty.KVT" << QByteArray("") << "nothing in it is a field of a city list";
    // The explicit length of 7 keeps the embedded zero byte, which a plain string literal would
    // end at.
    QTest::newRow("random bytes") << "noise.KVT" << QByteArray("\x93\x01z\xffq\x00\x7f", 7)
                                  << "nothing in it is a field of a city list";
    QTest::newRow("text of another kind")
        << "notes.txt" << QByteArray("Dear diary,\nit rained.\n") << "nothing in it is a field of a city list";
    QTest::newRow("truncated saved game named as a list") << "game.KVT" << truncated << "too short";
  }
  void badFilesShowWhyAndChangeNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // The missing-file row writes nothing, so the load meets a path that does not exist.
    if (name != "absent.KVT") writeFile(path(name), bytes);
    addCity("Rome", "5");
    const TradeStore before = store();
    const QString title = window_->windowTitle();
    // Discard lets the load reach the read; the checks after it require the failure to leave the
    // list, the name box, the title and the modified flag as they were.
    unsavedAnswers_ = {UnsavedChoice::Discard};
    scriptChoices({path(name)});
    files().load();
    expectOneFailure(path(name), reason);
    QVERIFY(store() == before);
    QCOMPARE(nameBox()->count(), 1);
    QCOMPARE(nameBox()->currentText(), QStringLiteral("Rome"));
    QCOMPARE(window_->windowTitle(), title);
    QVERIFY(window_->isWindowModified());
  }

  void oversizedFileIsRefused() {
    QFile big(path("big.SAV"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // One byte past the largest accepted size; the file is refused by size alone, before any
    // reading of its content.
    QVERIFY(big.resize(ledgerwick::kLargestFile + 1));  // sparse: nothing is really written
    big.close();
    scriptChoices({big.fileName()});
    files().load();
    expectOneFailure(big.fileName(), "too large");
  }

  // A FIFO and a folder are refused at once, saying why, and change
  // nothing.  Should opening the FIFO wait for a writer, one comes after a
  // while and closes it at once, so that the test fails instead of hanging.
  void specialFilesAreRefusedAtOnce() {
#ifdef Q_OS_WIN
    // mkfifo is POSIX only, so the case is skipped on Windows.
    QSKIP("no FIFOs here");
#else
    const QByteArray fifo = QFile::encodeName(path("pipe.KVT"));
    // 0600 gives read and write to the owner alone; mkfifo returns 0 on success.
    QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
    QVERIFY(QDir(dir_->path()).mkdir("folder.KVT"));
    std::mutex mutex;
    std::condition_variable loaded;
    bool done = false;
    bool writerCame = false;
    // The thread waits up to 3 seconds for done. Only if the loads have not finished by then does
    // it open the FIFO for writing, which releases a reader blocked in open, and sets writerCame.
    std::thread lateWriter([&] {
      std::unique_lock lock(mutex);
      if (!loaded.wait_for(lock, std::chrono::seconds(3), [&] { return done; })) {
        writerCame = true;
        ::close(::open(fifo.constData(), O_WRONLY));
      }
    });
    addCity("Rome", "5");
    const TradeStore before = store();
    // Each special file with the words its error must contain.
    const std::pair<QString, QString> cases[] = {{"pipe.KVT", "not a regular file"}, {"folder.KVT", "a folder"}};
    for (const auto& [name, reason] : cases) {
      // Cleared each round so expectOneFailure sees only this load's message.
      messages_.clear();
      unsavedAnswers_ = {UnsavedChoice::Discard};
      scriptChoices({path(name)});
      files().load();
      expectOneFailure(path(name), reason);
      QVERIFY(store() == before);
    }
    {
      // done is set under the mutex before notify_one, so the waiting thread's predicate sees it
      // and the thread ends without opening the FIFO.
      const std::lock_guard lock(mutex);
      done = true;
    }
    loaded.notify_one();
    lateWriter.join();
    QVERIFY2(!writerCame, "loading the FIFO waited for a writer");
#endif
  }

  void saveThatCannotWriteSaysWhy() {
    addCity("Rome", "5");
    // The folder does not exist, so the write fails; the list must then stay marked modified.
    scriptChoices({path("no such folder/Rome.KVT")});
    QVERIFY(!files().save());
    expectOneFailure(path("no such folder/Rome.KVT"), "could not be saved");
    QVERIFY(window_->isWindowModified());
  }

  // A saved game is recognised by its content, so both the .SAV and the .KVT name are refused, and
  // the file's bytes must be unchanged afterwards.
  void aSavedGameIsNeverWrittenOver() {
    const QByteArray game = ambiguousSavedGame();
    for (const char* name : {"game.SAV", "looks like a list.KVT"}) {
      writeFile(path(name), game);
      addCity("Rome", "5");
      messages_.clear();
      scriptChoices({path(name)});
      QVERIFY(!files().save());
      expectOneFailure(path(name), "saved game");
      QCOMPARE(readFile(path(name)), game);
    }
  }

  // A saved game opens on the human player's capital, else on the player's
  // first city: never on record 0 when that is a foreign city.
  void aSavedGameOpensOnThePlayersCapital_data() {
    // Each row: whether the capital gets the palace byte, and which city must be shown after the
    // load.
    QTest::addColumn<bool>("palace");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the capital") << true << "Capital";
    QTest::newRow("no capital: the first own city") << false << "Town";
  }
  void aSavedGameOpensOnThePlayersCapital() {
    QFETCH(bool, palace);
    QFETCH(QString, shown);
    ledgerwick::test::SavedGameBuilder game;
    // Record 0 is a foreign city; the palace row sets the capital's first improvement byte, the
    // other row leaves it zero.
    game.cities = {
        {.owner = 2, .knownBy = 0x02, .name = "Foreign"},
        {.owner = 1, .name = "Town"},
        {.owner = 1, .name = "Capital", .improvementBytes = {palace ? std::uint8_t{0x02} : std::uint8_t{0}}}};
    writeFile(path("game.sav"), asBytes(game.bytes()));
    scriptChoices({path("game.sav")});
    files().load();
    QVERIFY(messages_.isEmpty());
    // All three cities are listed, the foreign one included; only the shown one depends on the
    // palace.
    QCOMPARE(nameBox()->count(), 3);
    QCOMPARE(nameBox()->currentText(), shown);
  }

  // A .txt name does not stop the import: the player question is asked once with the game's mask,
  // and the fresh import leaves the window unmodified, titled after the file.
  void aSavedGameIsImportedWhateverItsName() {
    writeFile(path("game.txt"), ambiguousSavedGame());
    scriptChoices({path("game.txt")});
    files().load();
    QVERIFY(messages_.isEmpty());
    QCOMPARE(masksAsked_, QList<int>{0x06});
    QCOMPARE(nameBox()->count(), 1);
    QCOMPARE(nameBox()->itemText(0), QStringLiteral("Two"));
    QVERIFY(window_->windowTitle().startsWith("game.txt[*]"));
    QVERIFY(!window_->isWindowModified());
    // The city came from a saved game: the game's own lists are shown.
    QVERIFY(window_->findChild<QLabel*>("lblGameStoredSup")->isVisible());
    QVERIFY(window_->findChild<QLabel*>("lblGameSchedule")->text().startsWith("Recomputed"));
    // Undo brings back the list the import replaced.
    window_->findChild<QAction*>("mnuUndo")->trigger();
    // Undo brings back the empty list and the Untitled title.
    QCOMPARE(nameBox()->count(), 0);
    QVERIFY(window_->windowTitle().startsWith("Untitled[*]"));
  }

  // The first save of an imported game says what a city list leaves out;
  // the next saves do not, until another game is imported.
  void savingAnImportedGameSaysOnceWhatAListLeavesOut() {
    // The load takes game.sav; the first save is suggested Two.KVT but writes One.KVT and gives
    // the one notice; the second save takes Two.KVT and gives no new notice.
    writeFile(path("game.sav"), ambiguousSavedGame());
    scriptChoices({path("game.sav"), path("One.KVT"), path("Two.KVT")});
    files().load();
    QVERIFY(files().save());
    QCOMPARE(requests_.at(1).suggestedName, QStringLiteral("Two.KVT"));
    QCOMPARE(notices_.size(), 1);
    for (const char* leftOut : {"lists", "routes", "units"}) {
      QVERIFY2(notices_[0].contains(QString::fromLatin1(leftOut)), qPrintable(notices_[0]));
    }
    QVERIFY(files().save());
    QCOMPARE(notices_.size(), 1);
    // Three.KVT is the save after a new import and gives notice 2; the next load takes the list
    // Two.KVT, and its save to Four.KVT gives none.
    scriptChoices({path("game.sav"), path("Three.KVT"), path("Two.KVT"), path("Four.KVT")});
    files().load();
    QVERIFY(files().save());
    QCOMPARE(notices_.size(), 2);
    files().load();  // a city list
    QVERIFY(files().save());
    QCOMPARE(notices_.size(), 2);
    QVERIFY(messages_.isEmpty());
  }

  // The colour question names the civilization the game gives each colour.
  void theColourQuestionNamesTheCivilizations() {
    // An empty chooser puts back the real civilization dialog; the handler reads its entries and
    // closes it.
    files().setPlayerChooser({});
    writeFile(path("game.sav"), ambiguousSavedGame());
    QStringList entries;
    whenModalOpens<QDialog>([&entries](QDialog& dialog) {
      auto* list = dialog.findChild<QComboBox*>("cboCiv");
      for (int k = 0; list && k < list->count(); ++k) entries << list->itemText(k);
      dialog.close();
    });
    // Opening a path directly skips the file dialog and goes straight to the player question.
    files().open(path("game.sav"));
    QCOMPARE(entries, (QStringList{"White (Babylonians)", "Green (Germans)"}));
  }

  void closingAsksAboutUnsavedChanges() {
    // With nothing changed the window closes without asking.
    window_->close();  // nothing to lose: no question
    QVERIFY(unsavedAsked_.isEmpty());
    QVERIFY(!window_->isVisible());
    window_->show();
    addCity("Rome", "5");
    unsavedAnswers_ = {UnsavedChoice::Cancel};
    // Cancel keeps the window open, so close() returns false.
    QVERIFY(!window_->close());
    QVERIFY(window_->isVisible());
    QCOMPARE(unsavedAsked_, QStringList{"Untitled"});
    // Save writes to the scripted path and then lets the window close.
    unsavedAnswers_ = {UnsavedChoice::Save};
    scriptChoices({path("Rome.KVT")});
    QVERIFY(window_->close());
    QVERIFY(readFile(path("Rome.KVT")).contains("CityName:Rome;"));
  }

  void aDroppedFileOpens() {
    writeFile(path("dropped.KVT"), "Ver:1.0\r\nMapSize:Small;\r\nCityName:Dropped;\r\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path("dropped.KVT"))});
    // Both events go to the main window at the name box's centre, in window coordinates: the
    // window takes the drop, not the box.
    const QPoint at = nameBox()->mapTo(window_.get(), nameBox()->rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &drop);
    // QTRY gives the file time to open after the drop event has returned.
    QTRY_COMPARE(nameBox()->count(), 1);
    QCOMPARE(nameBox()->itemText(0), QStringLiteral("Dropped"));
    // The name box itself takes no drop: a file is never typed in as a name.
    QVERIFY(!nameBox()->lineEdit()->acceptDrops());
  }

  void theFileOnTheCommandLineOpens() {
    writeFile(path("game.sav"), ambiguousSavedGame());
    // The parser is set up with the program's own options, so the file argument is read here
    // exactly as the program reads it.
    QCommandLineParser parser;
    ledgerwick::ui::describeCommandLine(parser);
    QVERIFY(parser.parse({"ledgerwick", path("game.sav")}));
    const auto file = ledgerwick::ui::fileArgument(parser);
    QVERIFY(file);
    window_->openFile(*file);
    QCOMPARE(nameBox()->itemText(0), QStringLiteral("Two"));
    QVERIFY(parser.parse({"ledgerwick"}));
    // With no positional argument fileArgument returns an empty optional.
    QVERIFY(!ledgerwick::ui::fileArgument(parser));
  }

  void recentFilesAreKeptAndReopen() {
    // Ten lists loaded one after another, none left unsaved, so no question is asked; only the
    // eight most recent are kept: list9 down to list2.
    for (int i = 0; i < 10; ++i) {
      const QString name = QStringLiteral("list%1.KVT").arg(i);
      writeFile(path(name), QStringLiteral("Ver:1.0\r\nCityName:City%1;\r\n").arg(i).toLatin1());
      scriptChoices({path(name)});
      files().load();
    }
    scriptChoices({path("list3.KVT")});
    // Reopening list3 moves it to the front: list3, list9, list8, list7, list6, list5, list4,
    // list2.
    files().load();  // opened again: first, not twice
    QStringList expected{path("list3.KVT")};
    for (int i = 9; expected.size() < 8; --i) {
      if (i != 3) expected << path(QStringLiteral("list%1.KVT").arg(i));
    }
    QCOMPARE(files().recentFiles().paths(), expected);

    // The next run finds them, and the folder last used.
    window_.reset();
    openWindow();
    QCOMPARE(files().recentFiles().paths(), expected);
    QCOMPARE(files().dialog().directory().absolutePath(), QDir(dir_->path()).absolutePath());
    auto* menu = window_->findChild<QMenu*>("mnuRecent");
    // The menu is filled when it is about to show; entry 1 is the second most recent, list9.
    emit menu->aboutToShow();
    QAction* second = menu->actions().at(1);
    QVERIFY(second->text().contains("list9.KVT"));
    // Pointing at it shows the whole path as the system writes paths.
    QCOMPARE(second->statusTip(), QDir::toNativeSeparators(path("list9.KVT")));
    // The tip contains a backslash only where the platform's separator is one.
    QCOMPARE(second->statusTip().contains('\\'), QDir::separator() == '\\');
    second->trigger();
    QCOMPARE(nameBox()->itemText(0), QStringLiteral("City9"));

    // A file gone since is said so and leaves the list.
    QFile::remove(path("list8.KVT"));
    window_->openFile(path("list8.KVT"));
    QCOMPARE(messages_.size(), 1);
    QVERIFY(!files().recentFiles().paths().contains(path("list8.KVT")));
  }

  // The real dialog from here on.

  void saveAsksBeforeReplacingAFile() {
    // The chooser is cleared, so save uses the shared file dialog.
    files().setFileChooser({});  // back to the dialog
    writeFile(path("Rome.KVT"), "Ver:1.0\r\nCityName:Old;\r\n");
    addCity("Rome", "5");
    QString question;
    // After the dialog accepts, the overwrite question opens; No is clicked, and the dialog is
    // rejected from a queued call that runs once the box has closed, so the save ends without
    // writing.
    whenModalOpens<QFileDialog>([&](QFileDialog& dialog) {
      dialog.setDirectory(dir_->path());
      dialog.selectFile(path("Rome.KVT"));
      whenModalOpens<QMessageBox>([&](QMessageBox& box) {
        question = box.text();
        box.button(QMessageBox::No)->click();
        QTimer::singleShot(0, &dialog, &QDialog::reject);
      });
      QMetaObject::invokeMethod(&dialog, "accept");  // as the Save button does
    });
    QVERIFY(!files().save());
    QVERIFY2(question.contains("Rome.KVT"), qPrintable(question));
    QCOMPARE(readFile(path("Rome.KVT")), QByteArray("Ver:1.0\r\nCityName:Old;\r\n"));
  }

  void dialogOffersCityListsForSavingAndKeepsEachFilter() {
    // A non-native dialog, so the test can reach its widgets; overwrite confirmation is left on.
    QFileDialog& dialog = files().dialog();
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    QVERIFY(!dialog.testOption(QFileDialog::DontConfirmOverwrite));
    files().setFileChooser({});
    writeFile(path("game.sav"), ambiguousSavedGame());

    QString loadTitle;
    QStringList loadFilters;
    whenModalOpens<QFileDialog>([&](QFileDialog& d) {
      loadTitle = d.windowTitle();
      loadFilters = d.nameFilters();
      QComboBox* filters = filterList(d);
      filters->setFocus();
      // Down moves from the city list filter to the saved-game filter, its second entry.
      QTest::keyClick(filters, Qt::Key_Down);  // the user picks the saved-game filter
      d.selectFile(path("game.sav"));
      QMetaObject::invokeMethod(&d, "accept");  // as the Open button does
    });
    files().load();
    QCOMPARE(loadTitle, QStringLiteral("Load Supply and Demand File"));
    QCOMPARE(loadFilters, (QStringList{kCityListFilter, kSavedGameFilter, kAllFilesFilter}));
    QVERIFY(messages_.isEmpty());
    QCOMPARE(nameBox()->itemText(0), QStringLiteral("Two"));

    QString saveTitle, saveFilter, saveName;
    QStringList saveFilters;
    // The save dialog offers no saved-game filter, starts on city lists and suggests Two.KVT;
    // rejecting it ends the save with no message.
    whenModalOpens<QFileDialog>([&](QFileDialog& d) {
      saveTitle = d.windowTitle();
      saveFilters = d.nameFilters();
      saveFilter = d.selectedNameFilter();
      saveName = QFileInfo(d.selectedFiles().value(0)).fileName();
      d.reject();
    });
    files().save();
    QCOMPARE(saveTitle, QStringLiteral("Save Supply and Demand File"));
    QCOMPARE(saveFilters, (QStringList{kCityListFilter, kAllFilesFilter}));
    QCOMPARE(saveFilter, kCityListFilter);
    QCOMPARE(saveName, QStringLiteral("Two.KVT"));
    QVERIFY(messages_.isEmpty());  // cancelled silently

    QString loadFilter;
    whenModalOpens<QFileDialog>([&](QFileDialog& d) {
      loadFilter = d.selectedNameFilter();
      d.reject();
    });
    files().load();
    // Load keeps its own filter: saving showed the city list filter, yet loading opens on the
    // saved-game filter chosen before.
    QCOMPARE(loadFilter, kSavedGameFilter);  // the filter last chosen for loading
  }

  void dialogListsNamesInEitherCase() {
    // The same name in different cases, three saved-game endings, a text file and "kvt" with no
    // ending at all.
    for (const char* name : {"rome.kvt", "OSTIA.KVT", "game.sav", "GAME2.NET", "game3.hot", "notes.txt", "kvt"}) {
      writeFile(path(name), "x");
    }
    QVERIFY(QDir(dir_->path()).mkdir("folder"));
    QFileDialog& dialog = files().dialog();
    dialog.setDirectory(dir_->path());
    dialog.show();
    auto* proxy = dialog.proxyModel();
    // The dialog's proxy sits over a QFileSystemModel, which fills the folder's rows as it reads
    // them, hence the QTRY checks below.
    auto* model = qobject_cast<QFileSystemModel*>(proxy->sourceModel());
    QVERIFY(model);
    const auto listed = [&] {
      QStringList names;
      const QModelIndex folder = proxy->mapFromSource(model->index(dir_->path()));
      for (int row = 0; row < proxy->rowCount(folder); ++row) {
        const QModelIndex entry = proxy->index(row, 0, folder);
        // Files a filter rejects may still be listed but disabled, so only enabled entries count
        // as listed.
        if (proxy->flags(entry) & Qt::ItemIsEnabled) names << entry.data().toString();
      }
      names.sort(Qt::CaseInsensitive);
      return names;
    };
    // Endings match in either case, and the folder shows under every filter.
    QTRY_COMPARE(listed(), (QStringList{"folder", "OSTIA.KVT", "rome.kvt"}));
    QComboBox* filters = filterList(dialog);
    filters->setFocus();
    QTest::keyClick(filters, Qt::Key_Down);
    QTRY_COMPARE(listed(), (QStringList{"folder", "game.sav", "GAME2.NET", "game3.hot"}));
    // The third filter, all files, lists everything, "kvt" and the saved games included.
    QTest::keyClick(filters, Qt::Key_Down);
    QTRY_VERIFY(listed().contains("notes.txt") && listed().contains("kvt") && listed().contains("game.sav"));
    dialog.hide();
  }
};

// Runs every private slot in order, each wrapped in init and cleanup.
QTEST_MAIN(FileCommandsTest)
#include "test_file_commands.moc"
