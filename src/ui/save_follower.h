// Follows a folder the game saves into: whenever a saved game there has
// been written whole, says so with the game read from it.  A file counts as
// whole once its size and time are the same on two looks kStableCheckMs
// apart and it reads as a saved game; a file half written, or not a saved
// game, is never handed on.  Following reads files and writes nothing.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "files/saved_game/saved_game.h"

class QFileSystemWatcher;
class QTimer;

namespace ledgerwick::ui {

inline constexpr int kStableCheckMs = 250;

struct FollowedSave {
  QString path;
  QDateTime written;  // the file's last modification
  std::shared_ptr<const SavedGame> game;
};

class SaveFollower : public QObject {
 public:
  using SaveWritten = std::function<void(const FollowedSave&)>;

  SaveFollower(SaveWritten saveWritten, QObject* parent);

  // Starts over on `folder`: its newest saved game is handed on once it
  // reads whole, then each one the game writes.
  void start(const QString& folder);
  void stop();
  bool following() const { return !folder_.isEmpty(); }
  const QString& folder() const { return folder_; }

 private:
  struct Look {
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const Look&) const = default;
  };
  void look();
  void watchFiles();

  SaveWritten saveWritten_;
  QFileSystemWatcher* watcher_;
  QTimer* again_;  // the second look at files still being written
  QString folder_;
  QHash<QString, Look> lastLook_;  // each file as the latest look found it
  QHash<QString, Look> settled_;   // each file as it was read (or refused): not read again unchanged
  QDateTime newestHandedOn_;
};

}  // namespace ledgerwick::ui
