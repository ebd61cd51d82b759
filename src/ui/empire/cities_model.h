// The "Cities" table of the Empire window: every city of the list in the
// columns of city_columns.h.  The player's own cities come first; a proxy
// sorts and filters.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "empire/empire.h"
#include "empire/table_columns.h"
#include "ui/empire/table_sorter.h"

namespace ledgerwick::ui {

class CitiesModel : public QAbstractTableModel {
 public:
  static constexpr int kOwnRole = Qt::UserRole;           // bool: the planning player's city
  static constexpr int kPositionRole = Qt::UserRole + 1;  // int: its position in the window's list

  explicit CitiesModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  void setEmpire(const Empire& empire);
  // Whether a column holds anything for this empire (a city list has no
  // stored lists, no schedule and no forecast).
  bool columnUsed(int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  struct Row {
    bool own = false;
    int position = 0;
    std::vector<TableCell> cells;  // one per column
  };

  std::vector<Row> rows_;  // own cities first, then by city number
  bool savedGame_ = false;
};

// Keeps the rows whose text holds the filter; optionally only the player's
// own cities.
class CitiesFilter : public TableSorter {
 public:
  explicit CitiesFilter(QObject* parent = nullptr);
  void setOwnOnly(bool ownOnly);

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  bool ownOnly_ = false;
};

}  // namespace ledgerwick::ui
