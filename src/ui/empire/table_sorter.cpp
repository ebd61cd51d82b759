#include "ui/empire/table_sorter.h"

namespace ledgerwick::ui {

TableSorter::TableSorter(QObject* parent) : QSortFilterProxyModel(parent) {
  setSortRole(kSortRole);
  setSortCaseSensitivity(Qt::CaseInsensitive);
  setSortLocaleAware(true);
}

bool TableSorter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const bool leftLast = left.data(kSortsLastRole).toBool();
  const bool rightLast = right.data(kSortsLastRole).toBool();
  if (leftLast != rightLast) {
    // A descending sort asks lessThan(right, left): turn the answer so the
    // unrankable stay at the bottom.
    return sortOrder() == Qt::AscendingOrder ? rightLast : leftLast;
  }
  if (leftLast) return false;  // among themselves, in the model's order
  return QSortFilterProxyModel::lessThan(left, right);
}

}  // namespace ledgerwick::ui
