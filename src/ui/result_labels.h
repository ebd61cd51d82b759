// The result column: for supply and for demand the final list, the top
// three, the wildcard and the sixteen scores.
#pragma once

#include <array>

#include "calc/show_results.h"

class QLabel;
class QVBoxLayout;
class QWidget;

namespace ledgerwick::ui {

class ResultLabelWidgets {
 public:
  explicit ResultLabelWidgets(QWidget* parent);

  // The labels of one side under its heading, "Final:" first.
  void addSupplyTo(QVBoxLayout& column) const;
  void addDemandTo(QVBoxLayout& column) const;

  // Rewrites the labels whose text changed.
  void show(const ResultLabels& labels);

 private:
  struct Side {
    QLabel* final = nullptr;
    QLabel* top3 = nullptr;
    QLabel* wildcard = nullptr;
    std::array<QLabel*, kCommodityCount> scores{};
  };
  static void addSideTo(const Side& side, QVBoxLayout& column);

  Side supply_;
  Side demand_;
  ResultLabels shown_;  // what the labels show now
  bool drawn_ = false;  // before the first results they show their design captions
};

}  // namespace ledgerwick::ui
