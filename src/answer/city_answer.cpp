/*
 * Prepares one city of a store the way the city window shows it, then computes its results.
 * cityAsShown copies the city, clamps each numeric field into its field's range and records each
 * clamped number both as a value and as input text. cityResults runs the trade calculation on
 * those inputs and keeps any LedgerwickError message instead of failing, then asks for the game's
 * answer. cityAnswer chains the two steps for one store position.
 */
#include "answer/city_answer.h"

#include <algorithm>
#include <string>

#include "answer/city_fields.h"
#include "core/ledgerwick_error.h"

namespace ledgerwick {
namespace {

// Sets the numeric slot and the text input together, so the two always agree for that field.
void show(ShownCity& shown, NumericField field, int value) {
  shown.values[static_cast<std::size_t>(index(field))] = value;
  shown.inputs[field] = std::to_string(value);
}

}  // namespace

// A value below 0 becomes 0 and one above the field's maximum becomes the maximum; for example, -3
// is shown as 0.
int shownFieldValue(NumericField field, int stored) { return std::clamp(stored, 0, fieldInfo(field).maximum); }

ShownCity cityAsShown(const TradeStore& store, int position) {
  ShownCity shown;
  // at() throws std::out_of_range when the position lies outside the city list.
  shown.city = store.cities.at(static_cast<std::size_t>(position));
  City& city = shown.city;
  // A civilization outside 0 to kCivCount - 1 falls back to the store's current civilization,
  // which is itself clamped; for example, civ -1 with currentCiv 30 uses kCivCount - 1.
  const int civ = city.civ >= 0 && city.civ < kCivCount ? city.civ : std::clamp(store.currentCiv, 0, kCivCount - 1);
  shown.inputs.civ = civ;

  for (const auto& [field, member] : city_fields::kScalarFields) {
    // The copied city is overwritten with the clamped value, so the game's answer later sees the
    // same numbers as the inputs.
    city.*member = static_cast<std::int16_t>(shownFieldValue(field, city.*member));
    show(shown, field, city.*member);
  }
  for (int t = 0; t < kTerrainCount; ++t) {
    const NumericField field = tileField(static_cast<TerrainType>(t));
    city.terrain[t] = static_cast<std::int16_t>(shownFieldValue(field, city.terrain[t]));
    show(shown, field, city.terrain[t]);
  }
  for (int i = 0; i < kImprovementFlagCount; ++i) shown.inputs.improvements[i] = city.improvements[i] ? 1 : 0;

  shown.continentSize = static_cast<std::int16_t>(
      shownFieldValue(NumericField::ContinentSize, store.continentSizes[static_cast<std::size_t>(city.continent)]));
  show(shown, NumericField::ContinentSize, shown.continentSize);

  // The advances are read for the civilization chosen above, not for the city's raw civ field.
  const CivAdvances& advances = store.civAdvances[static_cast<std::size_t>(civ)];
  show(shown, NumericField::Techs, shownFieldValue(NumericField::Techs, advances.techCount));
  for (int i = 0; i < kTechFlagCount; ++i) shown.inputs.techs[i] = advances.techs[i] ? 1 : 0;

  show(shown, NumericField::MapWidth, shownFieldValue(NumericField::MapWidth, store.mapWidth));
  show(shown, NumericField::MapHeight, shownFieldValue(NumericField::MapHeight, store.mapHeight));
  return shown;
}

CityResults cityResults(const City& city, const CityInputs& fields) {
  CityResults results;
  try {
    results.trade = calculateTrade(fields);
  } catch (const LedgerwickError& e) {
    // A calculation failure is kept as text, so the game's answer is still produced.
    results.calculationError = e.what();
  }
  results.game = gameAnswerFor(city, fields);
  return results;
}

CityAnswer cityAnswer(const TradeStore& store, int position) {
  CityAnswer answer;
  answer.shown = cityAsShown(store, position);
  answer.results = cityResults(answer.shown.city, answer.shown.inputs);
  return answer;
}

}  // namespace ledgerwick
