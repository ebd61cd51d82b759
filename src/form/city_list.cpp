// The city list: adding, choosing, showing and removing cities, and taking
// over a whole list read from a file.
#include <algorithm>

#include "files/city_list/city_list_file.h"
#include "form/city_fields.h"
#include "form/name_matching.h"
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
    AddCity(controls_.cityNameText);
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
  userAction([&] { AddCity(std::string(name)); });
  return {};
}

void TradeForm::removeCity() {
  userAction([&] {
    const int removed = controls_.selectedCity;
    const int count = store_.cityCount();
    if (removed < 0 || removed >= count) return;  // typed text is no city to remove
    store_.cityNames.erase(store_.cityNames.begin() + removed);
    auto& cities = store_.cityStore;
    std::move(cities.begin() + removed + 1, cities.begin() + count, cities.begin() + removed);
    cities[count - 1] = CityRecord{};
    controls_.selectedCity = -1;
    if (store_.cityNames.empty()) {
      controls_.cityNameText.clear();
      ClearCityInputs();
      return;
    }
    selectCity(std::min(removed, store_.cityCount() - 1));
  });
}

void TradeForm::selectCity(int position) {
  if (position < 0 || position >= store_.cityCount() || controls_.selectedCity == position) return;
  controls_.selectedCity = position;
  controls_.cityNameText = store_.cityNames[position];
  onCitySelected();
}

void TradeForm::onCitySelected() {
  store_.currentCity = controls_.selectedCity;
  nameTyped_ = false;
  loadingCity_ = true;
  ShowCity();
  requestCalculation();
}

void TradeForm::ShowCity() {
  // The record as it stands before anything of this switch runs: a field
  // the user emptied on the city left behind becomes 0 at the first
  // calculation below, and that 0 must not overwrite this city's values.
  const CityRecord record = currentRecord();
  selectCiv(record.civ);  // its clearing stores nothing while the city loads
  ShowCivAdvances();
  loadingCity_ = false;
  // Each value passes through its field's handling, so one beyond the
  // field's range is shown and stored back within it.
  for (const auto& [field, member] : city_fields::kScalarFields) {
    setFieldText(field, std::to_string(record.*member));
  }
  for (int t = 0; t < kTerrainCount; ++t) {
    setFieldText(tileField(static_cast<TerrainType>(t)), std::to_string(record.terrain[t]));
  }
  for (int i = 0; i < kImprovementFlagCount; ++i) setImprovementTick(i, record.improvements[i] != 0);
  showContinentSize();
}

void TradeForm::ShowCivAdvances() {
  const CivAdvances& advances = store_.civAdvances[store_.currentCiv];
  const int techs = std::clamp<int>(advances.techCount, 0, fieldInfo(NumericField::Techs).maximum);
  setFieldText(NumericField::Techs, std::to_string(techs));
  for (int i = 0; i < kTechFlagCount; ++i) setTechTick(i, advances.techs[i] != 0);
}

void TradeForm::AddCity(std::string name) {
  const int added = store_.cityCount();
  if (added >= kMaxCities) return;  // the store is full: nothing changes
  store_.cityNames.push_back(std::move(name));
  store_.cityStore[added].civ = static_cast<std::int16_t>(store_.currentCiv);
  selectCity(added);
}

void TradeForm::ResetInputs() {
  constexpr NumericField kOrder[] = {
      NumericField::CityNumber, NumericField::CitySize,  NumericField::Continent,
      NumericField::ContinentSize, NumericField::CityX,  NumericField::MapWidth,
      NumericField::River,      NumericField::Roads,     NumericField::Techs,
      NumericField::Tile0,      NumericField::Tile1,     NumericField::Tile2,
      NumericField::Tile3,      NumericField::Tile4,     NumericField::Tile5,
      NumericField::Tile6,      NumericField::Tile7,     NumericField::Tile8,
      NumericField::Tile9,      NumericField::Tile10,    NumericField::CityY,
      NumericField::MapHeight,
  };
  for (const NumericField field : kOrder) setFieldText(field, "0");
  for (int i = 0; i < kTechFlagCount; ++i) setTechTick(i, false);
  for (int i = 0; i < kImprovementFlagCount; ++i) setImprovementTick(i, false);
  store_.cityNames.clear();
  controls_.selectedCity = -1;
  controls_.cityNameText.clear();
}

void TradeForm::ResetCityStore() {
  const TradeStore empty = emptyTradeStore();
  // The Barbarians' entry is left as it is.
  std::copy_n(empty.civAdvances.begin(), index(Civ::Barbarians), store_.civAdvances.begin());
  store_.cityStore = empty.cityStore;
  store_.continentSizes = empty.continentSizes;
  store_.currentCity = 0;
  store_.currentCiv = 0;
}

// Takes over a store read from a file: the inputs are cleared, the map and
// the civilization shown are those the file chose, and the advances shown
// are that civilization's.
void TradeForm::adoptStore(TradeStore loaded) {
  ResetInputs();
  ResetCityStore();
  store_ = std::move(loaded);
  store_.currentCity = std::clamp(store_.currentCity, 0, kMaxCities - 1);
  store_.currentCiv = std::clamp(store_.currentCiv, 0, kCivCount - 1);
  controls_.mapSizePosition = std::clamp(store_.mapSizePosition, 0, kMapSizeCount - 1);
  controls_.mapFieldsVisible = controls_.mapSizePosition == index(MapSize::Custom);
  setFieldText(NumericField::MapWidth, std::to_string(store_.mapWidth));
  setFieldText(NumericField::MapHeight, std::to_string(store_.mapHeight));
  store_.mapSizePosition = controls_.mapSizePosition;
  controls_.inputs.civ = store_.currentCiv;
  loadingCity_ = true;
  ShowCivAdvances();
  loadingCity_ = false;
  requestCalculation();
}

void TradeForm::adoptCityListFile(TradeStore loaded, std::string_view fileName) {
  // The file is named after one of its cities: show that one (".KVT" is
  // the last four characters of the name), else the first.
  int shown = loaded.cityCount() > 0 ? 0 : -1;
  if (const auto cityName = withoutLastCharacters(fileName, 4)) {
    const auto& names = loaded.cityNames;
    const auto match = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
      return sameNameIgnoringCase(name, *cityName);
    });
    if (match != names.end()) shown = static_cast<int>(match - names.begin());
  }
  adoptFile(std::move(loaded), fileName, shown);
}

void TradeForm::adoptSavedGame(TradeStore imported, std::string_view fileName) {
  adoptFile(std::move(imported), fileName, 0);
}

// The list now belongs to the file it came from, as it stands once shown.
void TradeForm::adoptFile(TradeStore loaded, std::string_view fileName, int shownCity) {
  userAction([&] {
    document_ = std::make_shared<Document>(Document{std::string(fileName), {}});
    adoptStore(std::move(loaded));
    selectCity(shownCity);
  });
  document_->savedList = store_;
}

}  // namespace ledgerwick
