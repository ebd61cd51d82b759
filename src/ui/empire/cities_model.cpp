/*
 * Feeds the Empire window's Cities table. setEmpire copies each city into a row of precomputed
 * cells, one for each entry of cityColumns(), ordered with own cities first and then by city
 * number. data answers the custom own and position roles, bolds the names of own rows and passes
 * every other role to cellData. CitiesFilter, a TableSorter, hides rows whose text lacks the
 * filter string and, when own-only is set, every row whose kOwnRole is false.
 */
#include "ui/empire/cities_model.h"

#include <QFont>
#include <algorithm>

#include "empire/city_columns.h"
#include "ui/empire/table_cells.h"

namespace ledgerwick::ui {
namespace {

// Looked up once, by its key among cityColumns, for the bold check in data.
const int kNameColumn = cityColumnIndex("name");

}  // namespace

void CitiesModel::setEmpire(const Empire& empire) {
  // The reset brackets the whole rebuild, so attached views and the proxy never see rows and cells
  // out of step.
  beginResetModel();
  std::vector<const EmpireCity*> cities;
  for (const EmpireCity& city : empire.cities) cities.push_back(&city);
  std::stable_sort(cities.begin(), cities.end(), [](const EmpireCity* a, const EmpireCity* b) {
    // When the own flags differ, the comparator returns a's flag, so an own city sorts before a
    // foreign one; otherwise the lower city number comes first.
    if (a->own != b->own) return a->own;
    return a->cityNumber < b->cityNumber;
  });
  rows_.clear();
  rows_.reserve(cities.size());
  for (const EmpireCity* city : cities) {
    Row& row = rows_.emplace_back(Row{city->own, city->position, {}});
    // Cells are computed once here and kept in the row, so data reads only rows_ and cityColumns
    // and never goes back to the empire.
    for (const CityColumn& column : cityColumns()) row.cells.push_back(column.cell(empire, *city));
  }
  // Kept for columnUsed, which needs to know whether the source was a saved game.
  savedGame_ = empire.savedGame;
  endResetModel();
}

bool CitiesModel::columnUsed(int column) const {
  return cityColumnUsed(cityColumns()[static_cast<std::size_t>(column)], savedGame_);
}

int CitiesModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CitiesModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(cityColumns().size());
}

QVariant CitiesModel::data(const QModelIndex& index, int role) const {
  // rowCount() with its default empty parent is the row count; any row beyond it returns an empty
  // value.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Row& row = rows_[static_cast<std::size_t>(index.row())];
  const int column = index.column();
  switch (role) {
    case kOwnRole:
      return row.own;
    case kPositionRole:
      return row.position;
    case Qt::FontRole:
      // Only the name column of an own row is bold; every other cell keeps the view's font.
      if (row.own && column == kNameColumn) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    case Qt::TextAlignmentRole:
      return alignment(cityColumns()[static_cast<std::size_t>(column)].heading);
    default:
      return cellData(row.cells[static_cast<std::size_t>(column)], role);
  }
}

QVariant CitiesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  return headingData(cityColumns()[static_cast<std::size_t>(section)].heading, role);
}

CitiesFilter::CitiesFilter(QObject* parent) : TableSorter(parent) {
  setFilterCaseSensitivity(Qt::CaseInsensitive);
  // Matches the filter text against any column of the row.
  setFilterKeyColumn(-1);  // any column
}

void CitiesFilter::setOwnOnly(bool ownOnly) {
  // Setting the same value again skips a needless re-filter.
  if (ownOnly_ == ownOnly) return;
  ownOnly_ = ownOnly;
  invalidateFilter();
}

bool CitiesFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  // The own flag is read through column 0; data answers kOwnRole the same way in every column of a
  // row.
  if (ownOnly_ && !sourceModel()->index(sourceRow, 0, sourceParent).data(CitiesModel::kOwnRole).toBool()) {
    return false;
  }
  return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

}  // namespace ledgerwick::ui
