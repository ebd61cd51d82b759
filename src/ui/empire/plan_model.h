// The "Caravans" table of the Empire window: the rows of the caravan plan
// the player asked for, one delivery each, the best first, in the columns
// of plan_columns.h.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "empire/plan_rows.h"

namespace ledgerwick::ui {

class DeliveryWays;

class PlanModel : public QAbstractTableModel {
 public:
  // The ways give the Turns cells' tooltips; they must outlive the model.
  explicit PlanModel(DeliveryWays& ways, QObject* parent = nullptr) : QAbstractTableModel(parent), ways_(ways) {}

  // Shows the rows in the order given (the plan's: best first); the empire
  // must outlive them.
  void setRows(const Empire& empire, std::vector<PlanRow> rows);
  const std::vector<PlanRow>& rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QVariant toolTip(const PlanRow& row, int rank, int column) const;

  DeliveryWays& ways_;
  const Empire* empire_ = nullptr;
  std::vector<PlanRow> rows_;
};

}  // namespace ledgerwick::ui
