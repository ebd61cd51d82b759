// The result column: for supply and for demand the lines of results (the
// final list first, then the top three and the wildcard) and the sixteen
// scores.
#pragma once

#include <QtGlobal>
#include <array>
#include <iterator>
#include <string>

#include "calc/ranking.h"

class QLabel;
class QVBoxLayout;
class QWidget;

namespace ledgerwick::ui {

class ResultLabelWidgets {
 public:
  explicit ResultLabelWidgets(QWidget* parent);

  // The labels of one side under its heading.
  void addSideTo(Side side, QVBoxLayout& column) const;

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
  struct SideWidgets {
    std::array<Label, std::size(kResultLines)> lines;  // as kResultLines
    std::array<Label, kCommodityCount> scores;
  };
  void setIfChanged(Label& label, const std::string& text) const;

  std::array<SideWidgets, kSideCount> sides_;
  bool drawn_ = false;  // before the first results the labels show their design captions
};

}  // namespace ledgerwick::ui
