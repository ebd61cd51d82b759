// The 22 numeric fields: a text of digits paired with a spinner.  Both show
// the same value within 0..maximum; a change of either stores the value
// where it belongs and asks for a calculation.
#include <algorithm>
#include <cstdint>

#include "core/number_text.h"
#include "answer/city_fields.h"
#include "form/trade_form.h"

namespace ledgerwick {
namespace {

int maximumOf(NumericField field) { return fieldInfo(field).maximum; }

bool onlyDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool TradeForm::editField(NumericField field, std::string_view text) {
  if (!onlyDigits(text)) return false;
  userAction([&] { setFieldText(field, std::string(text)); }, index(field));
  return true;
}

void TradeForm::stepSpinner(NumericField field, int steps) {
  const int value = controls_.spinnerValues[index(field)] + steps;
  userAction([&] { setSpinner(field, std::clamp(value, 0, maximumOf(field))); }, index(field));
}

void TradeForm::moveSpinner(NumericField field, int value) {
  userAction([&] { setSpinner(field, std::clamp(value, 0, maximumOf(field))); }, index(field));
}

void TradeForm::setFieldText(NumericField field, std::string text) {
  if (controls_.inputs[field] == text) return;
  controls_.inputs[field] = std::move(text);
  onFieldTextChanged(field);
}

void TradeForm::setSpinner(NumericField field, int value) {
  int& shown = controls_.spinnerValues[index(field)];
  if (shown == value) return;
  shown = value;
  onSpinnerChanged(field);
}

void TradeForm::onSpinnerChanged(NumericField field) {
  setFieldText(field, std::to_string(controls_.spinnerValues[index(field)]));
}

void TradeForm::onFieldTextChanged(NumericField field) {
  const std::string& text = controls_.text(field);
  // A field the user emptied stays empty, and keeps its stored value, until
  // the next calculation makes it 0.
  if (trimSpaces(text).empty()) return;
  const int maximum = maximumOf(field);
  auto typed = textToWhole(text);
  if (!typed) {
    if (!onlyDigits(trimSpaces(text))) return;  // cannot come from the keyboard; nothing is stored
    typed = INT32_MAX;                          // more digits than 32 bits hold: above any maximum
  }
  const int value = std::clamp(*typed, 0, maximum);
  if (loadingCity_) {
    // While a city is being shown nothing is stored, but the spinner still
    // follows the text, so that its next click counts from the value shown.
    controls_.spinnerValues[index(field)] = value;
    return;
  }
  setSpinner(field, value);  // a move rewrites the text in canonical form
  const std::string canonical = std::to_string(value);
  if (value != *typed && controls_.text(field) != canonical) setFieldText(field, canonical);
  // The nested handling may have changed the text again (filling a blank
  // Continent Number shows another size): what is shown now is stored.
  const auto shownNow = textToWhole(controls_.text(field));
  storeFieldValue(field, shownNow ? std::clamp(*shownNow, 0, maximum) : value);
  if (field == NumericField::Continent) showContinentSize();
  requestCalculation();
}

void TradeForm::storeFieldValue(NumericField field, int value) {
  const auto stored = static_cast<std::int16_t>(value);
  if (std::int16_t* slot = city_fields::slotOf(shownCity(), field)) {
    *slot = stored;
    return;
  }
  switch (field) {
    case NumericField::Techs:
      if (controls_.inputs.civ >= 0) store_.civAdvances[controls_.inputs.civ].techCount = stored;
      return;
    case NumericField::ContinentSize: {
      // The size belongs to the continent whose number is shown; with no
      // number shown there is no continent to give it to.
      const auto continent = textToWhole(controls_.text(NumericField::Continent));
      if (continent && *continent >= 0 && *continent < kContinentCount) {
        store_.continentSizes[*continent] = stored;
      }
      return;
    }
    case NumericField::MapWidth:
      store_.mapWidth = stored;
      return;
    case NumericField::MapHeight:
      store_.mapHeight = stored;
      return;
    default:
      return;
  }
}

// Continent Size always shows the size stored for the continent shown.
void TradeForm::showContinentSize() {
  const auto continent = textToWhole(controls_.text(NumericField::Continent));
  if (!continent || *continent < 0 || *continent >= kContinentCount) return;
  setFieldText(NumericField::ContinentSize, std::to_string(store_.continentSizes[*continent]));
}

void TradeForm::clearCityFields() {
  for (const auto& [field, member] : city_fields::kScalarFields) setFieldText(field, "0");
  for (int t = 0; t < kTerrainCount; ++t) setFieldText(tileField(static_cast<TerrainType>(t)), "0");
  for (int i = 0; i < kImprovementFlagCount; ++i) setImprovementTick(i, false);
  // While a city loads the size would be shown without its handling, so a
  // stored size out of range would stay as it is; the city shown shows its
  // continent's size afterwards, with handling.
  if (!loadingCity_) showContinentSize();
}

}  // namespace ledgerwick
