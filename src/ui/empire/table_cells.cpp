/*
 * Turns the shared cell and heading descriptions into the values a Qt model returns for each role,
 * including the sort value and the sorts-last flag that TableSorter reads.
 */
#include "ui/empire/table_cells.h"

#include "ui/empire/table_sorter.h"

namespace ledgerwick::ui {
namespace {

QVariant sortValue(const SortKey& key) {
  // Numbers stay doubles, so the sorter compares them as numbers and not as text.
  if (const double* number = std::get_if<double>(&key)) return *number;
  if (const std::string* text = std::get_if<std::string>(&key)) return QString::fromStdString(*text);
  // An empty key gives no sort value; kSortsLastRole then reports true.
  return {};
}

}  // namespace

QVariant cellData(const TableCell& cell, int role) {
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(cell.text);
    case Qt::ToolTipRole:
      return cell.tip.empty() ? QVariant() : QVariant(QString::fromStdString(cell.tip));
    case kSortRole:
      return sortValue(cell.sortKey);
    case kSortsLastRole:
      return std::holds_alternative<std::monostate>(cell.sortKey);
    default:
      return {};
  }
}

QVariant headingData(const ColumnHeading& heading, int role) {
  switch (role) {
    case Qt::DisplayRole:
      return qs(heading.title);
    case Qt::ToolTipRole:
      return QString::fromStdString(headingTip(heading));
    case Qt::InitialSortOrderRole:
      return descendingFirst(heading) ? Qt::DescendingOrder : Qt::AscendingOrder;
    default:
      return {};
  }
}

QVariant alignment(const ColumnHeading& heading) {
  // Other columns return nothing, which leaves the view's own alignment.
  return heading.numeric ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
}

}  // namespace ledgerwick::ui
