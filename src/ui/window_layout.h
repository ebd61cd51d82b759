// The window's controls and where they stand: four outlined columns (city,
// civilization, terrain and map, results) above a row of buttons.
#pragma once

#include <array>
#include <memory>

#include "calc/city_inputs.h"
#include "ui/spin_field_widgets.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace ledgerwick::ui {

class CityNameBox;
class GameAnswerBlockWidgets;
class ResultLabelWidgets;

struct WindowControls {
  CityNameBox* cityList = nullptr;
  QComboBox* civilizationList = nullptr;
  QComboBox* mapSizeList = nullptr;
  std::array<SpinFieldWidgets, kNumericFieldCount> fields{};  // indexed by NumericField
  std::array<QCheckBox*, kTechFlagCount> techBoxes{};
  std::array<QCheckBox*, kImprovementFlagCount> improvementBoxes{};
  std::unique_ptr<ResultLabelWidgets> results;
  std::unique_ptr<GameAnswerBlockWidgets> game;
  QPushButton* removeCityButton = nullptr;
  QPushButton* addCityButton = nullptr;     // hidden
  QPushButton* calculateButton = nullptr;   // hidden
  QLabel* calculationErrorLabel = nullptr;  // why the last calculation failed

  WindowControls();
  ~WindowControls();
  const SpinFieldWidgets& field(NumericField f) const { return fields[index(f)]; }
};

// Creates every control inside contents and arranges them.
void buildWindowContents(QWidget& contents, WindowControls& controls);

// The inputs in the order the Tab key visits them; the buttons come last.
void setFocusOrder(const WindowControls& controls);

}  // namespace ledgerwick::ui
