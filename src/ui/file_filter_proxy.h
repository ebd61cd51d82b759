// Which files the load and save dialogs list.  The file dialog would read
// "*.SAV,*.NET,*.HOT" in a filter caption as one pattern and, on systems
// whose file names are case-sensitive, miss "game.sav"; so the dialog's own
// name filtering is switched off and this proxy lists, besides folders,
// the files whose extension belongs to the chosen filter, in any case.
#pragma once

#include <QSortFilterProxyModel>
#include <QStringList>
#include <span>

class QFileDialog;

namespace ledgerwick::ui {

struct FileFilter {
  const char* caption;                      // shown in the dialog's list of filters
  std::span<const char* const> extensions;  // without the dot; none lists every file
};

inline constexpr const char* kCityListExtensions[] = {"KVT"};
inline constexpr const char* kSavedGameExtensions[] = {"SAV", "NET", "HOT"};
inline constexpr FileFilter kCityListFiles{"Supply and Demand Files (*.KVT)", kCityListExtensions};
inline constexpr FileFilter kSavedGameFiles{"Civ 2 Sav Files(*.SAV,*.NET,*.HOT)", kSavedGameExtensions};
inline constexpr FileFilter kAllFiles{"All Files (*)", {}};

// Loading reads either kind of file; saving writes city lists only.
inline constexpr const FileFilter* kLoadFilters[] = {&kCityListFiles, &kSavedGameFiles, &kAllFiles};
inline constexpr const FileFilter* kSaveFilters[] = {&kCityListFiles, &kAllFiles};

QStringList filterCaptions(std::span<const FileFilter* const> filters);
// Whether a file name belongs to a filter: its extension, ignoring case.
bool matchesFileFilter(const QString& fileName, const FileFilter& filter);

class FileFilterProxy : public QSortFilterProxyModel {
 public:
  // Installs itself in the dialog and follows the filter chosen there.
  explicit FileFilterProxy(QFileDialog& dialog);

  // The dialog's chosen filter changed from code.
  void followDialog();

  Qt::ItemFlags flags(const QModelIndex& index) const override;

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  bool isListedFile(const QModelIndex& sourceIndex) const;

  QFileDialog& dialog_;
  const FileFilter* filter_ = &kCityListFiles;
};

}  // namespace ledgerwick::ui
