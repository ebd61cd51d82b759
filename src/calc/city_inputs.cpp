/*
 * Replaces field texts that hold only spaces with "0" in place, reporting whether any changed.
 */
#include "city_inputs.h"

#include "core/number_text.h"

namespace ledgerwick {

bool fillBlankNumbers(CityInputs& inputs) {
  bool changed = false;
  for (auto& text : inputs.text) {
    if (trimSpaces(text).empty()) {
      text = "0";
      changed = true;
    }
  }
  return changed;
}

}  // namespace ledgerwick
