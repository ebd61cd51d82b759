#include "report/city_report.h"

#include "form/trade_form.h"

namespace ledgerwick {
namespace {

// The value a field shows.  Once a city is chosen no field is blank, and
// each field's spinner stands at the number its text shows, within the
// field's range (a stored value beyond it is shown and stored back within).
int shownValue(const TradeForm& form, NumericField field) { return form.controls().spinnerValues[index(field)]; }

CityReport reportShownCity(const TradeForm& form) {
  const FormControls& shown = form.controls();
  CityReport city;
  city.name = form.store().cities[static_cast<std::size_t>(shown.selectedCity)].name;
  city.civ = shown.inputs.civ;
  city.cityNumber = shownValue(form, NumericField::CityNumber);
  city.citySize = shownValue(form, NumericField::CitySize);
  city.x = shownValue(form, NumericField::CityX);
  city.y = shownValue(form, NumericField::CityY);
  city.continent = shownValue(form, NumericField::Continent);
  city.continentSize = shownValue(form, NumericField::ContinentSize);
  for (int t = 0; t < kTerrainCount; ++t) {
    city.terrain[t] = shownValue(form, tileField(static_cast<TerrainType>(t)));
  }
  city.river = shownValue(form, NumericField::River);
  city.roads = shownValue(form, NumericField::Roads);
  for (int i = 0; i < kImprovementFlagCount; ++i) city.improvements[i] = shown.inputs.improvements[i] != 0;
  city.techs = shownValue(form, NumericField::Techs);
  for (int i = 0; i < kTechFlagCount; ++i) city.advances[i] = shown.inputs.techs[i] != 0;
  city.result = calculateTrade(shown.inputs);
  city.game = shown.game;
  return city;
}

}  // namespace

ListReport reportStore(TradeStore store, const std::string& fileTitle, ReportSource source) {
  TradeForm form;
  if (source == ReportSource::CityListFile) {
    form.adoptCityListFile(std::move(store), fileTitle);
  } else {
    form.adoptSavedGame(std::move(store), fileTitle);
  }
  ListReport report;
  report.mapWidth = shownValue(form, NumericField::MapWidth);
  report.mapHeight = shownValue(form, NumericField::MapHeight);
  for (int k = 0; k < form.store().cityCount(); ++k) {
    form.chooseCity(k);
    report.cities.push_back(reportShownCity(form));
  }
  return report;
}

}  // namespace ledgerwick
