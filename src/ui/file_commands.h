// File > Load and File > Save: choosing a file in the one file dialog both
// commands share, reading a city-list file or importing a saved game, and
// writing the city list.  Any failure shows "Error'd!" and leaves the form
// as it was; a cancelled dialog ends the command silently.
//
// The dialog, the message box and the colour question are replaceable so
// that tests can run the commands without a person.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "files/saved_game/human_player.h"

class QFileDialog;
class QWidget;

namespace ledgerwick {
class TradeForm;
}

namespace ledgerwick::ui {

class FileFilterProxy;

enum class FileCommand { Load, Save };

struct FileRequest {
  FileCommand command;
  QString title;          // "Load Supply and Demand File" / "Save Supply and Demand File"
  QString suggestedName;  // saving: the first city's name and ".KVT"
};

struct FileChoice {
  QString path;
  int filterIndex = 0;  // position of the chosen filter (kFileFilters)
};

// The file the user chose, or nothing when the dialog was cancelled.
using FileChooser = std::function<std::optional<FileChoice>(const FileRequest&)>;
using MessageSink = std::function<void(const QString&)>;

class FileCommands : public QObject {
 public:
  // formChanged runs after every command that got past the file choice.
  FileCommands(QWidget& window, TradeForm& form, std::function<void()> formChanged);
  ~FileCommands() override;

  void load();
  void save();

  // An empty chooser brings back the dialog.
  void setFileChooser(FileChooser chooser);
  void setMessageSink(MessageSink sink) { showMessage_ = std::move(sink); }
  void setPlayerChooser(PlayerChooser chooser) { choosePlayer_ = std::move(chooser); }

  // The dialog both commands share; it keeps the filter last chosen.
  QFileDialog& dialog() { return *dialog_; }

 private:
  std::optional<FileChoice> chooseWithDialog(const FileRequest& request);
  // Asks until the user names a file or cancels.
  std::optional<FileChoice> chooseFile(const FileRequest& request);
  void fail();

  QWidget& window_;
  TradeForm& form_;
  std::function<void()> formChanged_;
  QFileDialog* dialog_;
  FileFilterProxy* proxy_;
  FileChooser chooseFile_;
  MessageSink showMessage_;
  PlayerChooser choosePlayer_;
};

}  // namespace ledgerwick::ui
