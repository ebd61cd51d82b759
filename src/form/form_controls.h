// What the window's input and result controls show.  The form keeps this
// and the view draws it; the calculation reads `inputs` exactly as shown.
#pragma once

#include <array>
#include <string>

#include "calc/city_inputs.h"
#include "calc/ranking.h"
#include "answer/game_answer.h"

namespace ledgerwick {

struct FormControls {
  // The texts of the 22 numeric fields, the tick of every check box and the
  // position selected in the civilization list (cboCiv).
  CityInputs inputs;
  // The value each field's spinner stands at (0 to the field's maximum);
  // the view turns it upside down, the top end showing the maximum.
  std::array<int, kNumericFieldCount> spinnerValues{};
  int mapSizePosition = -1;      // cboMapSize, -1 before start-up
  bool mapFieldsVisible = true;  // the map width and height with their captions
  int selectedCity = -1;         // the selected entry of the city list (cboName)
  std::string cityNameText;      // the text in the city list's edit box
  ResultLabels labels;           // the result labels
  std::string calculationError;  // why the last calculation failed, empty when it did not
  GameAnswer game;               // the game's own lists for the city shown

  const std::string& text(NumericField f) const { return inputs[f]; }
};

}  // namespace ledgerwick
