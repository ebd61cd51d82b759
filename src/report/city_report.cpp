/*
 * Builds a CityReport for each city of a TradeStore from the same CityAnswer the window uses,
 * copying its shown field values, flag arrays and results. reportStore does this for every
 * position in order and adds the shown map size.
 */
#include "report/city_report.h"

#include "answer/city_answer.h"
#include "core/ledgerwick_error.h"

namespace ledgerwick {
namespace {

CityReport reportCity(const TradeStore& store, int position) {
  CityAnswer answer = cityAnswer(store, position);
  const ShownCity& shown = answer.shown;
  // A report has no last result to fall back on: a city whose fields cannot
  // be calculated ends it with the reason.
  if (!answer.results.trade) throw LedgerwickError(answer.results.calculationError);
  CityReport city;
  city.name = shown.city.name;
  city.civ = shown.inputs.civ;
  city.cityNumber = shown.value(NumericField::CityNumber);
  city.citySize = shown.value(NumericField::CitySize);
  city.x = shown.value(NumericField::CityX);
  city.y = shown.value(NumericField::CityY);
  city.continent = shown.value(NumericField::Continent);
  city.continentSize = shown.value(NumericField::ContinentSize);
  for (int t = 0; t < kTerrainCount; ++t) city.terrain[t] = shown.value(tileField(static_cast<TerrainType>(t)));
  city.river = shown.value(NumericField::River);
  city.roads = shown.value(NumericField::Roads);
  // Flags are stored as 0 or 1 ints, so the report formats can print them as numbers.
  for (int i = 0; i < kImprovementFlagCount; ++i) city.improvements[i] = shown.inputs.improvements[i] != 0;
  city.techs = shown.value(NumericField::Techs);
  for (int i = 0; i < kTechFlagCount; ++i) city.advances[i] = shown.inputs.techs[i] != 0;
  // The answer is local, so its trade result and game answer are moved rather than copied.
  city.result = std::move(*answer.results.trade);
  city.game = std::move(answer.results.game);
  return city;
}

}  // namespace

ListReport reportStore(const TradeStore& store) {
  ListReport report;
  // Read through shownFieldValue so the map size matches what the window displays.
  report.mapWidth = shownFieldValue(NumericField::MapWidth, store.mapWidth);
  report.mapHeight = shownFieldValue(NumericField::MapHeight, store.mapHeight);
  report.cities.reserve(store.cities.size());
  // One city that cannot be calculated throws out of the loop, so no partial report is returned.
  for (int k = 0; k < store.cityCount(); ++k) report.cities.push_back(reportCity(store, k));
  return report;
}

}  // namespace ledgerwick
