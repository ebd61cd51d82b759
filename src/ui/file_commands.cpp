/*
 * Runs the load, open and save commands over a TradeForm. A path comes from the replaceable
 * chooser, which is the shared dialog by default. The file's bytes decide, through openFile,
 * whether it is imported as a saved game or read as a city list, and the form adopts the result;
 * saving writes the store's city list through a temporary file. allowReplacingList must pass
 * before anything replaces the list, and remember records each path opened or saved, both in the
 * recent files and as the next dialog folder. Every failure goes to showMessage_ with the file's
 * name and the reason written as a sentence.
 */
#include "ui/file_commands.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <cstdint>
#include <exception>
#include <span>
#include <string_view>

#include "core/ledgerwick_error.h"
#include "files/city_list/city_list_file.h"
#include "files/regular_file.h"
#include "files/saved_game/saved_game.h"
#include "form/trade_form.h"
#include "open/open_file.h"
#include "ui/file_filter_proxy.h"
#include "ui/pick_civ_dialog.h"
#include "ui/recent_files.h"

namespace ledgerwick::ui {
namespace {

// The settings key of the folder the dialog opens in, saved after each file opened or saved.
constexpr auto kLastFolderKey = "lastFolder";
constexpr auto kSavedGameNotice =
    "The city-list file keeps each city's fields (size, terrain, improvements, advances), but not the saved "
    "game's own lists, its trade routes or its units: opened again, the cities are scored from their fields. "
    "The saved game itself stays as it was.";

// A view over the array's bytes, valid only while the array lives.
std::span<const std::uint8_t> bytesOf(const QByteArray& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// A city list is never written over a saved game, whatever its name.
void refuseSavedGame(const QString& path) {
  if (!QFileInfo(path).isFile()) return;  // nothing there yet, or nothing a game could be
  QFile target(path);
  if (!target.open(QIODevice::ReadOnly)) return;  // writing will say why it cannot
  // At most the first 16 bytes are read to tell a saved game apart.
  if (startsLikeSavedGame(bytesOf(target.read(16)))) {
    throw LedgerwickError(
        "it is a saved game of Civilization II, and a city list is never written over a saved game; "
        "choose another name");
  }
}

// Written beside the target and renamed over it, so that a failure leaves
// the old file as it was.
void writeWholeFile(const QString& path, const std::string& bytes) {
  // QSaveFile writes to a temporary file and only commit replaces the target, so a failed open or
  // a short write leaves the target untouched.
  QSaveFile file(path);
  const auto size = static_cast<qint64>(bytes.size());
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), size) != size || !file.commit()) {
    throw LedgerwickError(file.errorString().toStdString());
  }
}

// The reason as a sentence of its own: a capital first, a full stop last.
QString asSentence(const char* reason) {
  QString text = QString::fromUtf8(reason).trimmed();
  if (text.isEmpty()) return QStringLiteral("No reason was given.");
  text[0] = text[0].toUpper();
  // "file not found" becomes "File not found."; "Gone!" keeps its mark.
  if (!text.endsWith(u'.') && !text.endsWith(u'!') && !text.endsWith(u'?')) text += u'.';
  return text;
}

UnsavedChoice askWithMessageBox(QWidget& window, const QString& listName) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Ledgerwick"),
                  QStringLiteral("\"%1\" has changes that are not saved.").arg(listName),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &window);
  box.setInformativeText(QStringLiteral("Save them first?"));
  box.setDefaultButton(QMessageBox::Save);
  // Closing the box, or any other answer, counts as Cancel.
  switch (box.exec()) {
    case QMessageBox::Save:
      return UnsavedChoice::Save;
    case QMessageBox::Discard:
      return UnsavedChoice::Discard;
    default:
      return UnsavedChoice::Cancel;
  }
}

// The civilizations of a saved game's players, by player, from the record
// already read.
QStringList civNamesOf(const SavedGame& game) {
  QStringList names;
  for (int player = 0; player < kPlayerCount; ++player) {
    const std::optional<int> civ = civOfPlayer(game, player);
    // A player without a civilization gets an empty name, so the list keeps one entry per player,
    // at that player's index.
    const std::string_view name = civ ? kCivNames[static_cast<std::size_t>(*civ)] : "";
    names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  }
  return names;
}

}  // namespace

QString listName(const TradeForm& form) {
  return form.fileName().empty() ? QStringLiteral("Untitled") : QString::fromStdString(form.fileName());
}

FileCommands::FileCommands(QWidget& window, TradeForm& form, std::function<void()> formChanged, QSettings* settings)
    : QObject(&window),
      window_(window),
      form_(form),
      formChanged_(std::move(formChanged)),
      settings_(settings),
      dialog_(new QFileDialog(&window)),
      recent_(new RecentFiles(settings)),
      loadFilter_(QString::fromLatin1(kCityListFiles.caption)),
      saveFilter_(loadFilter_) {
  dialog_->setObjectName(QStringLiteral("fileDialog"));
  // The same dialog on every system, and the same matching of names.
  dialog_->setOption(QFileDialog::DontUseNativeDialog);
  dialog_->setNameFilters(filterCaptions(kLoadFilters));
  // The last folder saved in settings, or the current folder when none is saved.
  if (settings_) dialog_->setDirectory(settings_->value(kLastFolderKey, QDir::currentPath()).toString());
  // Installs itself in the dialog as its proxy model, with the dialog as its parent.
  proxy_ = new FileFilterProxy(*dialog_);

  // Empty choosers install the defaults, so each callback is set before any command runs.
  setFileChooser({});
  showMessage_ = [this](const QString& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kErrorTitle), text, QMessageBox::Ok, &window_);
    box.exec();
  };
  showNotice_ = [this](const QString& text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Ledgerwick"), text, QMessageBox::Ok, &window_);
    box.exec();
  };
  setPlayerChooser({});
  askAboutUnsaved_ = [this](const QString& name) { return askWithMessageBox(window_, name); };
}

// The recent files are not given a parent here, so they are deleted here; the dialog and the proxy
// go with their parents.
FileCommands::~FileCommands() { delete recent_; }

void FileCommands::setFileChooser(FileChooser chooser) {
  if (!chooser) chooser = [this](const FileRequest& request) { return chooseWithDialog(request); };
  chooseFile_ = std::move(chooser);
}

void FileCommands::setPlayerChooser(PlayerQuestion chooser) {
  if (!chooser) {
    chooser = [this](std::uint8_t mask, const QStringList& civNames) {
      return PickCivDialog::choose(&window_, mask, civNames);
    };
  }
  choosePlayer_ = std::move(chooser);
}

std::optional<QString> FileCommands::chooseWithDialog(const FileRequest& request) {
  const bool saving = request.command == FileCommand::Save;
  // A reference, so the filter chosen below is kept separately for loading and for saving.
  QString& lastFilter = saving ? saveFilter_ : loadFilter_;
  dialog_->setWindowTitle(request.title);
  dialog_->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog_->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // When saving, a name typed without an extension gets ".KVT".
  dialog_->setDefaultSuffix(saving ? QStringLiteral("KVT") : QString());
  dialog_->setNameFilters(saving ? filterCaptions(kSaveFilters) : filterCaptions(kLoadFilters));
  dialog_->selectNameFilter(lastFilter);
  dialog_->selectFile(request.suggestedName);
  // selectNameFilter was called from code, so the proxy is told of the chosen filter directly.
  proxy_->followDialog();
  const int answer = dialog_->exec();
  // The dialog is kept for the next command; a completion list still open
  // when the user pressed Enter must not stay behind over the window.
  for (QCompleter* completer : dialog_->findChildren<QCompleter*>()) completer->popup()->hide();
  // Recorded even when the dialog was cancelled.
  lastFilter = dialog_->selectedNameFilter();
  if (answer != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog_->selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.front();
}

// The file was opened or saved: it is the most recent, and the next dialog
// opens where it is, in this run and the next.
void FileCommands::remember(const QString& path) {
  recent_->add(path);
  const QString folder = QFileInfo(path).absolutePath();
  dialog_->setDirectory(folder);
  if (settings_) settings_->setValue(kLastFolderKey, folder);
}

std::optional<QString> FileCommands::chooseFile(const FileRequest& request) {
  for (;;) {
    std::optional<QString> path = chooseFile_(request);
    // A name made only of blank characters, such as "   ", asks again; a cancel ends the loop.
    if (!path || !QFileInfo(*path).fileName().trimmed().isEmpty()) return path;
  }
}

// The file by its name; a reason from reading or writing gives its whole path.
void FileCommands::fail(const QString& doing, const QString& path, const char* reason) {
  // Only the file's name appears in the first line; the reason may carry the full path.
  showMessage_(
      QStringLiteral("\"%1\" could not be %2.\n\n%3").arg(QFileInfo(path).fileName(), doing, asSentence(reason)));
}

bool FileCommands::allowReplacingList() {
  if (!form_.modified()) return true;
  switch (askAboutUnsaved_(listName(form_))) {
    case UnsavedChoice::Save:
      // A save that was cancelled or failed returns false, so the replacement does not go on.
      return save();
    case UnsavedChoice::Discard:
      return true;
    case UnsavedChoice::Cancel:
      return false;
  }
  return false;
}

void FileCommands::load() {
  if (!allowReplacingList()) return;
  if (const auto path = chooseFile({FileCommand::Load, QStringLiteral("Load Supply and Demand File"), {}})) {
    openChosenFile(*path);
  }
}

bool FileCommands::open(const QString& path) { return allowReplacingList() && openChosenFile(path); }

bool FileCommands::openChosenFile(const QString& path) {
  // Stays false when reading or opening throws, which also skips adopting and remembering.
  bool done = false;
  try {
    const std::string bytes = readRegularFile(QFileInfo(path).filesystemFilePath());
    const std::span content(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    // Called only inside openFile, while the game it is given is alive; it passes the game's
    // player mask and civilization names to choosePlayer_.
    const PlayerChooser askWithCivs = [&](const SavedGame& game) {
      return choosePlayer_(game.playerMask, civNamesOf(game));
    };
    // The content, not the name or the filter chosen, says what the file is.
    OpenedFile opened = openFile(content, QFileInfo(path).fileName().toStdString(),
                                 {.choosePlayer = askWithCivs, .mapSizeBefore = form_.controls().mapSizePosition});
    if (opened.savedGame()) {
      form_.adoptSavedGame(std::move(opened.store), opened.title, std::move(opened.world),
                           std::move(opened.planProblem), opened.shownCity);
    } else {
      form_.adoptCityListFile(std::move(opened.store), opened.title);
    }
    // Loading a city list clears any notice still due from an earlier saved game.
    savedGameNoticeDue_ = opened.savedGame();
    remember(path);
    done = true;
  } catch (const std::exception& e) {
    // A recent entry whose file is gone is dropped; a file that exists but fails to load stays
    // listed.
    if (!QFileInfo::exists(path)) recent_->remove(path);
    fail(QStringLiteral("loaded"), path, e.what());
  }
  // Runs after both success and failure, so the window refreshes from whatever the form now holds.
  formChanged_();
  return done;
}

bool FileCommands::save() {
  const auto& cities = form_.store().cities;
  // With no cities, the suggested name is just ".KVT".
  const QString firstCity = cities.empty() ? QString() : QString::fromStdString(cities.front().name);
  const auto path = chooseFile({FileCommand::Save, QStringLiteral("Save Supply and Demand File"), firstCity + ".KVT"});
  if (!path) return false;
  try {
    // Checked first, so a saved game at the chosen path is never opened for writing.
    refuseSavedGame(*path);
    writeWholeFile(*path, writeCityListFile(form_.store()));
  } catch (const std::exception& e) {
    fail(QStringLiteral("saved"), *path, e.what());
    return false;
  }
  // The form is marked saved only after the whole file was committed.
  form_.markSaved(QFileInfo(*path).fileName().toStdString());
  remember(*path);
  // Shown once per imported saved game: the flag is cleared before the notice appears.
  if (savedGameNoticeDue_) {
    savedGameNoticeDue_ = false;
    showNotice_(QStringLiteral("The cities of the saved game were saved as a city list, \"%1\".\n\n%2")
                    .arg(QFileInfo(*path).fileName(), QString::fromLatin1(kSavedGameNotice)));
  }
  formChanged_();
  return true;
}

}  // namespace ledgerwick::ui
