// The "Caravans" table of the Empire window: the rows of the caravan plan
// the player asked for, one delivery each.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "empire/plan_rows.h"

namespace ledgerwick::ui {

class PlanModel : public QAbstractTableModel {
 public:
  enum Column { From, Good, Unit, To, Distance, Continent, Owner, Connection, Demanded, Payment, Route, RouteBack,
                Replaces, HomeReplaces, Estimate, kColumnCount };

  explicit PlanModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // The empire must outlive the rows shown.
  void setRows(const Empire& empire, std::vector<PlanRow> rows);
  const std::vector<PlanRow>& rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QString cityName(int number) const;

  const Empire* empire_ = nullptr;
  std::vector<PlanRow> rows_;
};

}  // namespace ledgerwick::ui
