// The result column: for supply and for demand the final list, the top
// three, the wildcard and the sixteen scores.
#pragma once

#include <QtGlobal>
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
  // The labels keep a fixed size, so that a new text does not make the
  // whole window lay itself out again.  Each is sized for the texts it
  // usually shows; a longer text widens it.
  struct Label {
    QLabel* label = nullptr;
    qsizetype fitsUpTo = 0;  // any text of this many characters or fewer fits
    std::string shown;       // what it shows now
  };
  struct Side {
    Label final;
    Label top3;
    Label wildcard;
    std::array<Label, kCommodityCount> scores;
  };
  static void addSideTo(const Side& side, QVBoxLayout& column);
  void setIfChanged(Label& label, const std::string& text) const;

  Side supply_;
  Side demand_;
  bool drawn_ = false;  // before the first results the labels show their design captions
};

}  // namespace ledgerwick::ui
