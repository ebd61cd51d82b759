#include "ui/recent_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace ledgerwick::ui {
namespace {

constexpr auto kKey = "recentFiles";

// One spelling per file, so that opening it again moves it up rather than
// listing it twice.
QString canonical(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

}  // namespace

RecentFiles::RecentFiles(QSettings* settings) : settings_(settings) {
  if (settings_) paths_ = settings_->value(kKey).toStringList().mid(0, kMost);
}

void RecentFiles::add(const QString& path) {
  const QString file = canonical(path);
  paths_.removeAll(file);
  paths_.prepend(file);
  while (paths_.size() > kMost) paths_.removeLast();
  keep();
}

void RecentFiles::remove(const QString& path) {
  paths_.removeAll(canonical(path));
  keep();
}

void RecentFiles::clear() {
  paths_.clear();
  keep();
}

void RecentFiles::keep() {
  if (settings_) settings_->setValue(kKey, paths_);
}

}  // namespace ledgerwick::ui
