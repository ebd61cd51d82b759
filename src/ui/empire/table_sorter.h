// Sorts an Empire window table by the column clicked: numbers as numbers,
// a column's first click in the order a player wants (the model says which
// through Qt::InitialSortOrderRole), and what cannot be ranked (a city
// never seen, a destination the unit cannot reach) last in either order.
// Equal cells keep the model's own order.
#pragma once

#include <QSortFilterProxyModel>

namespace ledgerwick::ui {

// The role of a cell's value to sort by.
inline constexpr int kSortRole = Qt::UserRole + 8;
// The role of a bool: the cell sorts after every other in either order.
inline constexpr int kSortsLastRole = Qt::UserRole + 9;

class TableSorter : public QSortFilterProxyModel {
 public:
  explicit TableSorter(QObject* parent = nullptr);

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

}  // namespace ledgerwick::ui
