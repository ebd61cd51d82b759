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
class ResultLabelWidgets;

struct WindowControls {
  CityNameBox* cboName = nullptr;
  QComboBox* cboCiv = nullptr;
  QComboBox* cboMapSize = nullptr;
  std::array<SpinFieldWidgets, kNumericFieldCount> fields{};  // indexed by NumericField
  std::array<QCheckBox*, kTechFlagCount> chkTech{};
  std::array<QCheckBox*, kImprovementFlagCount> chkImp{};
  std::unique_ptr<ResultLabelWidgets> results;
  QPushButton* Command1 = nullptr;  // "Remove City"
  QPushButton* cmdAdd = nullptr;    // hidden
  QPushButton* cmdCalc = nullptr;   // hidden
  QLabel* calculationError = nullptr;

  WindowControls();
  ~WindowControls();
  const SpinFieldWidgets& field(NumericField f) const { return fields[index(f)]; }
};

// Creates every control inside contents and arranges them.
void buildWindowContents(QWidget& contents, WindowControls& controls);

// The inputs in the order the Tab key visits them; the buttons come last.
void setFocusOrder(const WindowControls& controls);

}  // namespace ledgerwick::ui
