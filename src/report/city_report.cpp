#include "report/city_report.h"

#include "calc/number_text.h"
#include "form/trade_form.h"

namespace ledgerwick {
namespace {

int shownNumber(const TradeForm& form, NumericField field) {
  return textToWhole(form.controls().text(field)).value_or(0);
}

CityReport reportShownCity(const TradeForm& form) {
  const FormControls& shown = form.controls();
  CityReport city;
  city.name = form.store().cities[static_cast<std::size_t>(shown.selectedCity)].name;
  city.civ = shown.inputs.civ;
  city.cityNumber = shownNumber(form, NumericField::CityNumber);
  city.citySize = shownNumber(form, NumericField::CitySize);
  city.x = shownNumber(form, NumericField::CityX);
  city.y = shownNumber(form, NumericField::CityY);
  city.continent = shownNumber(form, NumericField::Continent);
  city.continentSize = shownNumber(form, NumericField::ContinentSize);
  for (int t = 0; t < kTerrainCount; ++t) {
    city.terrain[t] = shownNumber(form, tileField(static_cast<TerrainType>(t)));
  }
  city.river = shownNumber(form, NumericField::River);
  city.roads = shownNumber(form, NumericField::Roads);
  for (int i = 0; i < kImprovementFlagCount; ++i) city.improvements[i] = shown.inputs.improvements[i] != 0;
  city.techs = shownNumber(form, NumericField::Techs);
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
  report.mapWidth = shownNumber(form, NumericField::MapWidth);
  report.mapHeight = shownNumber(form, NumericField::MapHeight);
  for (int k = 0; k < form.store().cityCount(); ++k) {
    form.chooseCity(k);
    report.cities.push_back(reportShownCity(form));
  }
  return report;
}

}  // namespace ledgerwick
