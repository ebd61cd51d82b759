/*
 * Sits between the file dialog's QFileSystemModel and its view. It lists folders, plus the files
 * whose extension belongs to the chosen filter in any case, and it re-enables those files, which
 * the model greys out under the dialog's own patterns. followDialog maps the dialog's chosen
 * caption back to a FileFilter and refilters only when that filter changes.
 */
#include "ui/file_filter_proxy.h"

#include <QFileDialog>
#include <QFileSystemModel>

namespace ledgerwick::ui {

QStringList filterCaptions(std::span<const FileFilter* const> filters) {
  QStringList captions;
  for (const FileFilter* filter : filters) captions << QString::fromLatin1(filter->caption);
  return captions;
}

bool matchesFileFilter(const QString& fileName, const FileFilter& filter) {
  // An empty extension list, as in kAllFiles, accepts every name.
  if (filter.extensions.empty()) return true;
  for (const char* extension : filter.extensions) {
    const QString suffix = QLatin1Char('.') + QLatin1String(extension);
    // The name must be longer than the suffix: "a.kvt" matches, but ".KVT" alone does not.
    if (fileName.size() > suffix.size() && fileName.endsWith(suffix, Qt::CaseInsensitive)) return true;
  }
  return false;
}

FileFilterProxy::FileFilterProxy(QFileDialog& dialog) : QSortFilterProxyModel(&dialog), dialog_(dialog) {
  dialog.setProxyModel(this);
  // Files the dialog's own patterns miss stay in its model, only greyed out;
  // this proxy decides what is listed and makes those it lists choosable.
  if (auto* files = qobject_cast<QFileSystemModel*>(sourceModel())) files->setNameFilterDisables(true);
  QObject::connect(&dialog, &QFileDialog::filterSelected, this, [this] { followDialog(); });
  followDialog();
}

void FileFilterProxy::followDialog() {
  const QString chosen = dialog_.selectedNameFilter();
  // Only kLoadFilters is searched, and it holds every save filter too; an unknown caption keeps
  // the current filter.
  for (const FileFilter* filter : kLoadFilters) {
    if (chosen != QLatin1String(filter->caption)) continue;
    if (filter == filter_) return;
    filter_ = filter;
    invalidateFilter();
    return;
  }
}

bool FileFilterProxy::isListedFile(const QModelIndex& sourceIndex) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  return files && !files->isDir(sourceIndex) && matchesFileFilter(files->fileName(sourceIndex), *filter_);
}

bool FileFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  // Without a file system model as the source, every row is listed.
  if (!files) return true;
  const QModelIndex entry = files->index(sourceRow, 0, sourceParent);
  return files->isDir(entry) || isListedFile(entry);
}

Qt::ItemFlags FileFilterProxy::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QSortFilterProxyModel::flags(index);
  if (index.isValid() && isListedFile(mapToSource(index))) flags |= Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  return flags;
}

}  // namespace ledgerwick::ui
