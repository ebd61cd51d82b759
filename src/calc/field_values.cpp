#include "field_values.h"

#include <string>

#include "core/number_text.h"
#include "core/utf8_text.h"

namespace ledgerwick {
namespace {

std::string_view textOrZero(const std::string& text) {
  return trimSpaces(text).empty() ? std::string_view("0") : std::string_view(text);
}

[[noreturn]] void throwNotANumber(NumericField f, std::string_view text) {
  throw LedgerwickError(std::string(fieldInfo(f).description) + ": " + quotedForMessage(text) +
                        " is not a whole number in the 32-bit range");
}

// Beads and Coal read Ocean and Jungle as floating-point numbers; that
// differs from the whole value only when the text holds a fraction.
double readDouble(const CityInputs& inputs, TerrainType t, Int32 whole) {
  const std::string_view text = inputs[tileField(t)];
  if (text.find('.') == std::string_view::npos) return whole.value();
  return textToDouble(text).value_or(whole.value());  // the text is a valid decimal by now
}

}  // namespace

FieldValues readFieldValues(const CityInputs& inputs) {
  FieldValues values;
  for (int i = 0; i < kNumericFieldCount; ++i) {
    const std::string_view text = textOrZero(inputs.text[i]);
    const auto value = textToWhole(text);
    if (!value) throwNotANumber(static_cast<NumericField>(i), text);
    values.whole[i] = *value;
  }
  values.oceanAsDouble = readDouble(inputs, TerrainType::Ocean, values[TerrainType::Ocean]);
  values.jungleAsDouble = readDouble(inputs, TerrainType::Jungle, values[TerrainType::Jungle]);
  for (int i = 0; i < kTechFlagCount; ++i) values.techs[i] = inputs.techs[i] != 0;
  for (int i = 0; i < kImprovementFlagCount; ++i) values.improvements[i] = inputs.improvements[i] != 0;
  values.civ = inputs.civ;
  return values;
}

}  // namespace ledgerwick
