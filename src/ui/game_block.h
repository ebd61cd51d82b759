// The "In the game" block under the results: what the game itself keeps
// and computes for the city shown, beside the program's own results.
#pragma once

#include <QString>

#include "form/game_answer.h"

class QLabel;
class QVBoxLayout;
class QWidget;

namespace ledgerwick::ui {

class GameBlockWidgets {
 public:
  explicit GameBlockWidgets(QWidget* parent);

  void addTo(QVBoxLayout& column) const;
  // Shows the lines that apply to the answer and hides the others.
  void show(const GameAnswer& answer);

 private:
  QLabel* storedSupply_;
  QLabel* storedDemand_;
  QLabel* schedule_;
  QLabel* nextSupply_;
  QLabel* nextDemand_;
  QLabel* estimatedSupply_;
  QLabel* estimatedDemand_;
  QLabel* note_;
};

}  // namespace ledgerwick::ui
