// The "In the game" block under the results: what the game itself keeps
// and computes for the city shown, beside the program's own results.
#pragma once

#include <array>

#include "answer/game_answer.h"
#include "answer/game_lines.h"

class QLabel;
class QVBoxLayout;
class QWidget;

namespace ledgerwick::ui {

class GameAnswerBlockWidgets {
 public:
  explicit GameAnswerBlockWidgets(QWidget* parent);

  void addTo(QVBoxLayout& column) const;
  // Shows the lines that apply to the answer and hides the others.
  void show(const GameAnswer& answer);

 private:
  std::array<QLabel*, kGameLineKinds.size()> labels_{};  // one per kind of line, in order
};

}  // namespace ledgerwick::ui
