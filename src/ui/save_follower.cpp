#include "ui/save_follower.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <exception>
#include <optional>
#include <span>
#include <string>

#include "files/regular_file.h"

namespace ledgerwick::ui {
namespace {

std::shared_ptr<const SavedGame> readWholeSave(const QFileInfo& file) {
  try {
    const std::string bytes = readRegularFile(file.filesystemFilePath());
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (!startsLikeSavedGame(data)) return nullptr;
    return std::make_shared<const SavedGame>(readSavedGame(data));
  } catch (const std::exception&) {
    return nullptr;  // still being written, or not a saved game: a later look tells
  }
}

}  // namespace

SaveFollower::SaveFollower(SaveWritten saveWritten, QObject* parent)
    : QObject(parent),
      saveWritten_(std::move(saveWritten)),
      watcher_(new QFileSystemWatcher(this)),
      again_(new QTimer(this)) {
  again_->setSingleShot(true);
  again_->setInterval(kStableCheckMs);
  connect(again_, &QTimer::timeout, this, [this] { look(); });
  // A write into a file the folder already holds changes the file, not the
  // folder: both are watched.  Each change starts a look, at most one a
  // check interval.
  const auto soon = [this] {
    if (!again_->isActive()) again_->start();
  };
  connect(watcher_, &QFileSystemWatcher::directoryChanged, this, soon);
  connect(watcher_, &QFileSystemWatcher::fileChanged, this, soon);
}

void SaveFollower::start(const QString& folder) {
  stop();
  folder_ = QDir(folder).absolutePath();
  watcher_->addPath(folder_);
  // Only the newest saved game already there is a candidate; the others are old news.
  const QFileInfoList files = QDir(folder_).entryInfoList(QDir::Files, QDir::Time);
  bool newestFound = false;
  for (const QFileInfo& file : files) {
    const Look now{file.size(), file.lastModified()};
    if (!newestFound && readWholeSave(file)) {
      newestFound = true;
      lastLook_.insert(file.absoluteFilePath(), now);
    } else {
      settled_.insert(file.absoluteFilePath(), now);
    }
  }
  watchFiles();
  again_->start();
}

void SaveFollower::stop() {
  again_->stop();
  if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
  if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
  folder_.clear();
  lastLook_.clear();
  settled_.clear();
  newestHandedOn_ = {};
}

void SaveFollower::watchFiles() {
  const QStringList watched = watcher_->files();
  QStringList added;
  for (const QFileInfo& file : QDir(folder_).entryInfoList(QDir::Files)) {
    if (!watched.contains(file.absoluteFilePath())) added << file.absoluteFilePath();
  }
  if (!added.isEmpty()) watcher_->addPaths(added);
}

void SaveFollower::look() {
  if (!following()) return;
  watchFiles();
  bool stillWriting = false;
  std::optional<FollowedSave> newest;
  for (const QFileInfo& file : QDir(folder_).entryInfoList(QDir::Files, QDir::Time)) {
    const QString path = file.absoluteFilePath();
    const Look now{file.size(), file.lastModified()};
    if (settled_.value(path) == now) continue;
    // Unchanged since the look before: the game has finished writing it.
    if (lastLook_.value(path) != now) {
      lastLook_.insert(path, now);
      stillWriting = true;
      continue;
    }
    settled_.insert(path, now);
    if (newest || (newestHandedOn_.isValid() && now.modified < newestHandedOn_)) continue;
    if (auto game = readWholeSave(file)) newest = FollowedSave{path, now.modified, std::move(game)};
  }
  if (stillWriting) again_->start();
  if (!newest) return;
  newestHandedOn_ = newest->written;
  saveWritten_(*newest);
}

}  // namespace ledgerwick::ui
