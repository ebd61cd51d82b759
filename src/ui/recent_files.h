// The files opened or saved last, newest first, for File > Open Recent.
// Kept in the settings when there are any, so that they outlive the run.
#pragma once

#include <QStringList>

class QSettings;

namespace ledgerwick::ui {

class RecentFiles {
 public:
  static constexpr int kMost = 8;

  // Without settings the list lasts as long as the window.
  explicit RecentFiles(QSettings* settings);

  const QStringList& paths() const { return paths_; }
  // Puts the file first; the oldest beyond kMost drops off.
  void add(const QString& path);
  void remove(const QString& path);
  void clear();

 private:
  void keep();

  QSettings* settings_;
  QStringList paths_;
};

}  // namespace ledgerwick::ui
