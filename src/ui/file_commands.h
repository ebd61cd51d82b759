// The file commands: File > Load, a file named elsewhere (the command line,
// a drop, the recent files), File > Save, and the question about unsaved
// changes that comes before anything replaces the list.
//
// What a file is, its content decides: a saved game of the game is
// imported, anything else is read as a city list.  A failure shows
// "Error'd!" with the file's name and the reason, and leaves the form as it
// was; a cancelled dialog ends the command silently.  Save writes city
// lists only, asks before replacing a file, and never writes over a saved
// game; the first save of an imported saved game says what a city list
// does not keep.
//
// The dialog, the message box and the two questions are replaceable so
// that tests can run the commands without a person.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "files/saved_game/human_player.h"

class QFileDialog;
class QSettings;
class QWidget;

namespace ledgerwick {
class TradeForm;
}

namespace ledgerwick::ui {

class FileFilterProxy;
class RecentFiles;

inline constexpr auto kErrorTitle = "Error'd!";

enum class FileCommand { Load, Save };

struct FileRequest {
  FileCommand command;
  QString title;          // "Load Supply and Demand File" / "Save Supply and Demand File"
  QString suggestedName;  // saving: the first city's name and ".KVT"
};

// The path chosen, or nothing when the dialog was cancelled.
using FileChooser = std::function<std::optional<QString>(const FileRequest&)>;
// Shows a failure: the message box's text (its title is kErrorTitle); also
// what shows a notice (under the program's name).
using MessageSink = std::function<void(const QString&)>;

enum class UnsavedChoice { Save, Discard, Cancel };
// Asked when the list has changes not yet saved; the argument is the name
// shown for the list ("Untitled" when it has none).
using UnsavedQuestion = std::function<UnsavedChoice(const QString& listName)>;

class FileCommands : public QObject {
 public:
  // formChanged runs after every command that got past the file choice.
  // The recent files and the last folder are kept in settings, when given.
  FileCommands(QWidget& window, TradeForm& form, std::function<void()> formChanged, QSettings* settings);
  ~FileCommands() override;

  void load();
  // Whether the file replaced the list: not when the user kept unsaved
  // changes, or the file could not be opened.
  bool open(const QString& path);
  // Whether the list was written.
  bool save();
  // Asks about unsaved changes (saving them when the user says so); false
  // when what was about to replace the list must not go on.
  bool allowReplacingList();

  RecentFiles& recentFiles() { return *recent_; }

  // An empty chooser brings back the dialog.
  void setFileChooser(FileChooser chooser);
  void setMessageSink(MessageSink sink) { showMessage_ = std::move(sink); }
  void setNoticeSink(MessageSink sink) { showNotice_ = std::move(sink); }
  // Asked for the human player when a saved game does not say, with each
  // player's civilization (empty where the game names none).  An empty
  // chooser brings back the colour dialog.
  using PlayerQuestion = std::function<std::optional<int>(std::uint8_t mask, const QStringList& civNames)>;
  void setPlayerChooser(PlayerQuestion chooser);
  void setUnsavedQuestion(UnsavedQuestion question) { askAboutUnsaved_ = std::move(question); }

  // The dialog both commands share; it keeps the filter last chosen for each.
  QFileDialog& dialog() { return *dialog_; }

 private:
  std::optional<QString> chooseWithDialog(const FileRequest& request);
  // Asks until the user names a file or cancels.
  std::optional<QString> chooseFile(const FileRequest& request);
  bool openChosenFile(const QString& path);
  void remember(const QString& path);
  void fail(const QString& doing, const QString& path, const char* reason);

  QWidget& window_;
  TradeForm& form_;
  std::function<void()> formChanged_;
  QSettings* settings_;
  QFileDialog* dialog_;
  FileFilterProxy* proxy_;
  RecentFiles* recent_;
  QString loadFilter_;
  QString saveFilter_;
  FileChooser chooseFile_;
  MessageSink showMessage_;
  MessageSink showNotice_;
  PlayerQuestion choosePlayer_;
  UnsavedQuestion askAboutUnsaved_;
  // The list came from a saved game, and saving it has not yet said what
  // a city list leaves out.
  bool savedGameNoticeDue_ = false;
};

// The name the title shows for the form's list: its file's name, or
// "Untitled".
QString listName(const TradeForm& form);

}  // namespace ledgerwick::ui
