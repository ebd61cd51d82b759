/*
 * Serves the plan's rows to Qt views. Each cell is built by the shared plan column from the empire
 * given with the rows and the row's rank, then turned into role values by cellData. The Turns
 * column's tooltip is the exception: the delivery ways describe it.
 */
#include "ui/empire/plan_model.h"

#include "empire/plan_columns.h"
#include "empire/plan_words.h"
#include "ui/empire/delivery_ways.h"
#include "ui/empire/table_cells.h"

namespace ledgerwick::ui {
namespace {

// Found once, by the column's heading name.
const int kTurnsColumn = planColumnIndex("turns");

}  // namespace

void PlanModel::setRows(const Empire& empire, std::vector<PlanRow> rows) {
  // The reset brackets tell attached views and the sorter to drop every old index before the rows
  // change.
  beginResetModel();
  empire_ = &empire;
  rows_ = std::move(rows);
  endResetModel();
}

int PlanModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PlanModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(planColumns().size());
}

QVariant PlanModel::toolTip(const PlanRow& row, int rank, int column) const {
  // The window searches the map for the way, tile by tile.
  if (column == kTurnsColumn) return QString::fromStdString(travelNotes(row, ways_.describe(row).toStdString()));
  return qs(planColumns()[static_cast<std::size_t>(column)].cell(*empire_, row, rank).tip);
}

QVariant PlanModel::data(const QModelIndex& index, int role) const {
  // Until setRows gives an empire, every cell is empty.
  if (!empire_ || !index.isValid() || index.row() >= rowCount()) return {};
  const PlanRow& row = rows_[static_cast<std::size_t>(index.row())];
  const PlanColumn& column = planColumns()[static_cast<std::size_t>(index.column())];
  const int rank = index.row() + 1;  // the rows come best first
  if (role == Qt::ToolTipRole) return toolTip(row, rank, index.column());
  if (role == Qt::TextAlignmentRole) return alignment(column.heading);
  return cellData(column.cell(*empire_, row, rank), role);
}

QVariant PlanModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Rows have no headings; only the columns do.
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  return headingData(planColumns()[static_cast<std::size_t>(section)].heading, role);
}

}  // namespace ledgerwick::ui
