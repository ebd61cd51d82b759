#include "ui/file_commands.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <cstdint>
#include <exception>
#include <span>
#include <string_view>

#include "calc/ledgerwick_error.h"
#include "files/city_list/city_list_file.h"
#include "files/regular_file.h"
#include "files/saved_game/import_saved_game.h"
#include "form/trade_form.h"
#include "ui/file_filter_proxy.h"
#include "ui/pick_civ_dialog.h"

namespace ledgerwick::ui {
namespace {

// Written beside the target and renamed over it, so that a failure leaves
// the old file as it was.
void writeWholeFile(const QString& path, const std::string& bytes) {
  QSaveFile file(path);
  const auto size = static_cast<qint64>(bytes.size());
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), size) != size || !file.commit()) {
    throw LedgerwickError("cannot write the file");
  }
}

}  // namespace

FileCommands::FileCommands(QWidget& window, TradeForm& form, std::function<void()> formChanged)
    : QObject(&window),
      window_(window),
      form_(form),
      formChanged_(std::move(formChanged)),
      dialog_(new QFileDialog(&window)) {
  dialog_->setObjectName(QStringLiteral("cdl"));
  // The same dialog on every system, and the same matching of names.
  dialog_->setOption(QFileDialog::DontUseNativeDialog);
  dialog_->setOption(QFileDialog::DontConfirmOverwrite);
  dialog_->setNameFilters(fileFilterCaptions());
  dialog_->selectNameFilter(fileFilterCaptions().first());
  proxy_ = new FileFilterProxy(*dialog_);

  setFileChooser({});
  showMessage_ = [this](const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ledgerwick"), text, QMessageBox::Ok, &window_);
    box.exec();
  };
  choosePlayer_ = [this](std::uint8_t mask) { return PickCivDialog::choose(&window_, mask); };
}

FileCommands::~FileCommands() = default;

void FileCommands::setFileChooser(FileChooser chooser) {
  if (!chooser) chooser = [this](const FileRequest& request) { return chooseWithDialog(request); };
  chooseFile_ = std::move(chooser);
}

std::optional<FileChoice> FileCommands::chooseWithDialog(const FileRequest& request) {
  const bool saving = request.command == FileCommand::Save;
  dialog_->setWindowTitle(request.title);
  dialog_->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog_->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog_->selectFile(request.suggestedName);
  proxy_->followDialog();
  const int answer = dialog_->exec();
  // The dialog is kept for the next command; a completion list still open
  // when the user pressed Enter must not stay behind over the window.
  for (QCompleter* completer : dialog_->findChildren<QCompleter*>()) completer->popup()->hide();
  if (answer != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog_->selectedFiles();
  // The next dialog opens where this file was.
  if (!chosen.isEmpty()) dialog_->setDirectory(QFileInfo(chosen.front()).absolutePath());
  const auto filter = fileFilterCaptions().indexOf(dialog_->selectedNameFilter());
  return FileChoice{chosen.value(0), static_cast<int>(filter)};
}

std::optional<FileChoice> FileCommands::chooseFile(const FileRequest& request) {
  for (;;) {
    std::optional<FileChoice> choice = chooseFile_(request);
    if (!choice || !QFileInfo(choice->path).fileName().trimmed().isEmpty()) return choice;
  }
}

void FileCommands::fail() { showMessage_(QStringLiteral("Error'd!")); }

void FileCommands::load() {
  const auto choice = chooseFile({FileCommand::Load, QStringLiteral("Load Supply and Demand File"), {}});
  if (!choice) return;
  try {
    const std::string bytes = readRegularFile(QFileInfo(choice->path).filesystemFilePath());
    // The chosen filter, not the extension, says what the file is.
    if (choice->filterIndex == kCityListFilter) {
      TradeStore loaded = readCityListFile(bytes, form_.controls().mapSizePosition);
      form_.adoptCityListFile(std::move(loaded), QFileInfo(choice->path).fileName().toStdString());
    } else {
      const std::span<const std::uint8_t> game(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                               static_cast<std::size_t>(bytes.size()));
      form_.adoptSavedGame(importSavedGame(game, choosePlayer_));
    }
  } catch (const std::exception&) {
    fail();
  }
  formChanged_();
}

void FileCommands::save() {
  const auto& names = form_.store().cityNames;
  const QString firstCity = names.empty() ? QString() : QString::fromStdString(names.front());
  const auto choice =
      chooseFile({FileCommand::Save, QStringLiteral("Save Supply and Demand File"), firstCity + ".KVT"});
  if (!choice) return;
  try {
    writeWholeFile(choice->path, writeCityListFile(form_.store()));
  } catch (const std::exception&) {
    fail();
  }
}

}  // namespace ledgerwick::ui
