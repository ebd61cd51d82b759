// The city list: adding, choosing, showing and removing cities, and taking
// over a whole list read from a file.
#include <algorithm>

#include "files/city_list/city_list_file.h"
#include "answer/city_answer.h"
#include "answer/city_fields.h"
#include "core/name_matching.h"
#include "form/trade_form.h"

namespace ledgerwick {

void TradeForm::chooseCity(int position) {
  userAction([&] { selectCity(position); });
}

std::string TradeForm::typeCityName(std::string_view text) {
  if (std::string problem = cityNameProblem(text); !problem.empty()) return problem;
  userAction([&] {
    controls_.cityNameText = std::string(text);
    controls_.selectedCity = -1;  // typed text is no entry of the list
    nameTyped_ = true;
  });
  return {};
}

void TradeForm::pressEnterInCityName() {
  userAction([&] {
    appendCity(controls_.cityNameText);
    nameTyped_ = false;
  });
}

void TradeForm::leaveCityName() {
  if (nameTyped_) pressEnterInCityName();
}

std::string TradeForm::addCity(std::string_view name) {
  if (std::string problem = cityNameProblem(name); !problem.empty()) return problem;
  // The prompt asks again until the name holds more than blanks.
  if (name.find_first_not_of(' ') == std::string_view::npos) return {};
  userAction([&] { appendCity(std::string(name)); });
  return {};
}

void TradeForm::removeCity() {
  userAction([&] {
    const int removed = controls_.selectedCity;
    const int count = store_.cityCount();
    if (removed < 0 || removed >= count) return;  // typed text is no city to remove
    store_.cities.erase(store_.cities.begin() + removed);
    controls_.selectedCity = -1;
    if (store_.cities.empty()) {
      controls_.cityNameText.clear();
      clearCityFields();
      return;
    }
    selectCity(std::min(removed, store_.cityCount() - 1));
  });
}

void TradeForm::selectCity(int position) {
  if (position < 0 || position >= store_.cityCount() || controls_.selectedCity == position) return;
  controls_.selectedCity = position;
  controls_.cityNameText = store_.cities[static_cast<std::size_t>(position)].name;
  onCitySelected();
}

void TradeForm::onCitySelected() {
  store_.currentCity = controls_.selectedCity;
  nameTyped_ = false;
  loadingCity_ = true;
  showCity();
  requestCalculation();
}

void TradeForm::showCity() {
  // The city as the fields show it, taken before anything of this switch
  // runs: a field the user emptied on the city left behind becomes 0 at the
  // first calculation below, and that 0 must not overwrite this city's
  // values.  The list keeps the city as its fields show it: a value beyond
  // a field's range is stored back within it.
  const ShownCity shown = cityAsShown(store_, store_.currentCity);
  selectCiv(shown.inputs.civ);  // its clearing stores nothing while the city loads
  showCivAdvances();
  shownCity() = shown.city;
  store_.continentSizes[static_cast<std::size_t>(shown.city.continent)] = shown.continentSize;
  loadingCity_ = false;
  for (const auto& [field, member] : city_fields::kScalarFields) setFieldText(field, shown.inputs[field]);
  for (int t = 0; t < kTerrainCount; ++t) {
    const NumericField field = tileField(static_cast<TerrainType>(t));
    setFieldText(field, shown.inputs[field]);
  }
  for (int i = 0; i < kImprovementFlagCount; ++i) setImprovementTick(i, shown.inputs.improvements[i] != 0);
  showContinentSize();
}

void TradeForm::showCivAdvances() {
  const CivAdvances& advances = store_.civAdvances[store_.currentCiv];
  const int techs = std::clamp<int>(advances.techCount, 0, fieldInfo(NumericField::Techs).maximum);
  setFieldText(NumericField::Techs, std::to_string(techs));
  for (int i = 0; i < kTechFlagCount; ++i) setTechTick(i, advances.techs[i]);
}

// The new city takes over the values typed while no city of the list was
// shown; a full list changes nothing.
void TradeForm::appendCity(std::string name) {
  if (store_.full()) return;
  const int added = store_.cityCount();
  City& city = store_.cities.emplace_back(store_.currentCity == added ? store_.unlisted : City{});
  store_.unlisted = {};
  city.name = std::move(name);
  city.civ = static_cast<std::int16_t>(store_.currentCiv);
  selectCity(added);
}

void TradeForm::resetInputs() {
  constexpr NumericField kOrder[] = {
      NumericField::CityNumber, NumericField::CitySize,  NumericField::Continent, NumericField::ContinentSize,
      NumericField::CityX,      NumericField::MapWidth,  NumericField::River,     NumericField::Roads,
      NumericField::Techs,      NumericField::Tile0,     NumericField::Tile1,     NumericField::Tile2,
      NumericField::Tile3,      NumericField::Tile4,     NumericField::Tile5,     NumericField::Tile6,
      NumericField::Tile7,      NumericField::Tile8,     NumericField::Tile9,     NumericField::Tile10,
      NumericField::CityY,      NumericField::MapHeight,
  };
  for (const NumericField field : kOrder) setFieldText(field, "0");
  for (int i = 0; i < kTechFlagCount; ++i) setTechTick(i, false);
  for (int i = 0; i < kImprovementFlagCount; ++i) setImprovementTick(i, false);
  controls_.selectedCity = -1;
  controls_.cityNameText.clear();
}

// Takes over a store read from a file: the inputs are cleared, the map and
// the civilization shown are those the file chose, and the advances shown
// are that civilization's.
void TradeForm::adoptStore(TradeStore loaded) {
  resetInputs();
  store_ = std::move(loaded);
  store_.currentCity = std::clamp(store_.currentCity, 0, store_.cityCount());
  store_.currentCiv = std::clamp(store_.currentCiv, 0, kCivCount - 1);
  controls_.mapSizePosition = std::clamp(store_.mapSizePosition, 0, kMapSizeCount - 1);
  controls_.mapFieldsVisible = controls_.mapSizePosition == index(MapSize::Custom);
  setFieldText(NumericField::MapWidth, std::to_string(store_.mapWidth));
  setFieldText(NumericField::MapHeight, std::to_string(store_.mapHeight));
  store_.mapSizePosition = controls_.mapSizePosition;
  controls_.inputs.civ = store_.currentCiv;
  loadingCity_ = true;
  showCivAdvances();
  loadingCity_ = false;
  requestCalculation();
}

void TradeForm::adoptCityListFile(TradeStore loaded, std::string_view fileName) {
  // The file is named after one of its cities: show that one (".KVT" is
  // the last four characters of the name), else the first.
  int shown = loaded.cityCount() > 0 ? 0 : -1;
  if (const auto cityName = withoutLastCharacters(fileName, 4)) {
    const auto& cities = loaded.cities;
    const auto match = std::find_if(cities.begin(), cities.end(),
                                    [&](const City& city) { return sameNameIgnoringCase(city.name, *cityName); });
    if (match != cities.end()) shown = static_cast<int>(match - cities.begin());
  }
  adoptFile(std::move(loaded), fileName, shown, nullptr, {});
}

void TradeForm::adoptSavedGame(TradeStore imported, std::string_view fileName,
                               std::shared_ptr<const PlanWorld> savedWorld, std::string planProblem, int shownCity) {
  const int shown = shownCity >= 0 && shownCity < imported.cityCount() ? shownCity : 0;
  adoptFile(std::move(imported), fileName, shown, std::move(savedWorld), std::move(planProblem));
}

// The list now belongs to the file it came from, as it stands once shown.
void TradeForm::adoptFile(TradeStore loaded, std::string_view fileName, int shownCity,
                          std::shared_ptr<const PlanWorld> savedWorld, std::string planProblem) {
  userAction([&] {
    document_ =
        std::make_shared<Document>(Document{std::string(fileName), {}, std::move(savedWorld), std::move(planProblem)});
    adoptStore(std::move(loaded));
    selectCity(shownCity);
  });
  document_->savedList = store_;
}

}  // namespace ledgerwick
