// The city list: adding, switching, removing, and taking over a loaded list.
#include "form_test_helpers.h"
#include "store_helpers.h"

namespace ledgerwick::testing {
namespace {

TEST(CityList, EditsBeforeTheFirstCityGoToIt) {
  TradeForm form;
  type(form, NumericField::CitySize, "5");
  addCity(form, "A");
  EXPECT_EQ(cityNames(form.store()), std::vector<std::string>{"A"});
  EXPECT_EQ(currentCity(form).size, 5);
  EXPECT_EQ(shown(form, NumericField::CitySize), "5");
}

TEST(CityList, EachCityKeepsItsOwnValues) {
  TradeForm form;
  addCity(form, "A");
  type(form, NumericField::River, "4");
  addCity(form, "B");
  EXPECT_EQ(form.controls().selectedCity, 1);
  EXPECT_EQ(shown(form, NumericField::River), "0");
  type(form, NumericField::River, "9");
  form.chooseCity(0);
  EXPECT_EQ(shown(form, NumericField::River), "4");
  form.chooseCity(1);
  EXPECT_EQ(shown(form, NumericField::River), "9");
  EXPECT_EQ(form.controls().cityNameText, "B");
  expectConsistent(form);
}

TEST(CityList, EnterAndLeavingTheNameBoxAddCities) {
  TradeForm form;
  addCity(form, "A");
  form.typeCityName("D");
  form.leaveCityName();
  form.leaveCityName();         // nothing typed since: nothing added
  form.pressEnterInCityName();  // the selected city's own name: a second city of that name
  EXPECT_EQ(cityNames(form.store()), (std::vector<std::string>{"A", "D", "D"}));
  EXPECT_EQ(form.controls().selectedCity, 2);
}

TEST(CityList, RemovingSelectsTheNextCityOrThePreviousOne) {
  struct Case {
    int removed;
    std::vector<std::string> left;
    int selectedAfter;
  };
  const Case cases[] = {{1, {"A", "C"}, 1}, {2, {"A", "B"}, 1}, {0, {"B", "C"}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removed);
    TradeForm form;
    for (const char* name : {"A", "B", "C"}) {
      addCity(form, name);
      type(form, NumericField::CitySize, std::to_string(form.store().cityCount()));  // A 1, B 2, C 3
    }
    form.chooseCity(c.removed);
    form.removeCity();
    EXPECT_EQ(cityNames(form.store()), c.left);
    EXPECT_EQ(form.controls().selectedCity, c.selectedAfter);
    EXPECT_EQ(form.store().currentCity, c.selectedAfter);
    const std::string shownSize = std::string(1, c.left[c.selectedAfter][0] - 'A' + '1');
    EXPECT_EQ(shown(form, NumericField::CitySize), shownSize);
    expectConsistent(form);
  }
}

TEST(CityList, RemovingTheOnlyCityClearsTheInputs) {
  TradeForm form;
  addCity(form, "A");
  type(form, NumericField::Roads, "3");
  form.removeCity();
  EXPECT_TRUE(form.store().cities.empty());
  EXPECT_EQ(shown(form, NumericField::Roads), "0");
  EXPECT_EQ(form.store().unlisted, City{});  // the next city added starts from nothing
}

TEST(CityList, RemoveWithoutASelectedEntryAndA257thCityChangeNothing) {
  TradeForm form;
  addCity(form, "A");
  form.typeCityName("not a city");
  const TradeStore before = form.store();
  form.removeCity();
  EXPECT_EQ(form.store(), before);

  for (int i = 1; i < kMaxCities; ++i) addCity(form, "C" + std::to_string(i));
  ASSERT_EQ(form.store().cityCount(), kMaxCities);
  const TradeStore full = form.store();
  addCity(form, "one too many");
  EXPECT_EQ(form.store(), full);
}

TEST(CityList, StoredValuesOutsideAFieldsRangeAreShownAndStoredWithinIt) {
  TradeStore loaded = TradeStore{};
  setCities(loaded, {"Odd"});
  loaded.cities[0].river = 30;
  loaded.cities[0].size = -4;
  loaded.cities[0].continent = 300;
  loaded.civAdvances[0].techCount = 500;
  TradeForm form;
  form.adoptCityListFile(loaded, "odd.kvt");
  EXPECT_EQ(shown(form, NumericField::River), "21");
  EXPECT_EQ(shown(form, NumericField::CitySize), "0");
  EXPECT_EQ(shown(form, NumericField::Continent), "255");
  EXPECT_EQ(shown(form, NumericField::Techs), "361");
  EXPECT_EQ(currentCity(form).river, 21);
  EXPECT_EQ(currentCity(form).size, 0);
  expectConsistent(form);
}

// A field emptied on one city and left before any calculation must not
// reach the next city shown: the cascade of nested calculations would fill
// it with 0 in that city (whenever a field before it changes) and then show
// the 0 as its value.
TEST(CityList, AFieldEmptiedBeforeASwitchDoesNotReachTheCityShown) {
  for (const char* sizeOfB : {"2", "1"}) {  // City Size changes on the switch, or does not
    SCOPED_TRACE(sizeOfB);
    TradeForm form;
    addCity(form, "A");
    type(form, NumericField::CitySize, "1");
    type(form, NumericField::River, "4");
    addCity(form, "B");
    type(form, NumericField::CitySize, sizeOfB);
    type(form, NumericField::River, "9");
    form.chooseCity(0);
    type(form, NumericField::River, "");
    form.chooseCity(1);
    EXPECT_EQ(shown(form, NumericField::River), "9");
    EXPECT_EQ(currentCity(form).river, 9);
    EXPECT_EQ(form.store().cities[0].river, 4);
    expectConsistent(form);
  }
}

// Showing a city of another civilization clears the inputs while the city
// loads; a stored size out of range must still reach the field within it.
TEST(CityList, AStoredContinentSizeOutOfRangeIsBroughtInAlsoWhenTheCivilizationChanges) {
  for (const int civ : {index(Civ::Romans), index(Civ::Greeks)}) {
    SCOPED_TRACE(civ);
    TradeStore loaded = TradeStore{};
    setCities(loaded, {"Odd"});
    loaded.cities[0].civ = static_cast<std::int16_t>(civ);
    loaded.continentSizes[0] = -5;
    TradeForm form;
    form.adoptCityListFile(loaded, "odd.kvt");
    EXPECT_EQ(shown(form, NumericField::ContinentSize), "0");
    EXPECT_EQ(form.store().continentSizes[0], 0);
    expectConsistent(form);
  }
}

// After a switch every spinner stands where its text puts it, also those
// whose texts were written while the city was loading.
TEST(CityList, SpinnersFollowTheCityShown) {
  TradeForm form;
  addCity(form, "A");
  type(form, NumericField::Techs, "40");
  type(form, NumericField::Roads, "6");
  addCity(form, "G");
  form.chooseCiv(index(Civ::Greeks));
  type(form, NumericField::Techs, "10");
  form.chooseCity(0);
  expectConsistent(form);
  form.stepSpinner(NumericField::Techs, 1);
  EXPECT_EQ(shown(form, NumericField::Techs), "41");
  EXPECT_EQ(form.store().civAdvances[index(Civ::Romans)].techCount, 41);
}

TEST(CityList, ContinentSizeFollowsTheShownCitysContinentAfterALoad) {
  TradeStore loaded = TradeStore{};
  setCities(loaded, {"Rome"});
  loaded.cities[0].continent = 0;  // the number shown already after clearing
  loaded.continentSizes[0] = 50;
  TradeForm form;
  form.adoptCityListFile(loaded, "Rome.kvt");
  EXPECT_EQ(shown(form, NumericField::ContinentSize), "50");
  EXPECT_EQ(form.store().continentSizes[0], 50);
}

// An emptied Continent Size becomes 0 at the first calculation, and that
// calculation comes when the first field of the next city changes, while
// Continent Number still shows the continent whose size was emptied.
TEST(CityList, AnEmptiedContinentSizeIsZeroedForItsContinentBeforeAnotherIsShown) {
  struct Step {
    const char* what;
    void (*act)(TradeForm&);
  };
  const Step steps[] = {
      {"choosing another city", [](TradeForm& f) { f.chooseCity(1); }},
      {"choosing another civilization", [](TradeForm& f) { f.chooseCiv(index(Civ::Greeks)); }},
      {"adding a city", [](TradeForm& f) { addCity(f, "C"); }},
      {"removing the city", [](TradeForm& f) { f.removeCity(); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    TradeForm form;
    addCity(form, "A");
    type(form, NumericField::CitySize, "4");
    type(form, NumericField::Continent, "3");
    type(form, NumericField::ContinentSize, "120");
    addCity(form, "B");
    form.chooseCity(0);
    type(form, NumericField::ContinentSize, "");
    step.act(form);
    EXPECT_EQ(form.store().continentSizes[3], 0);
    EXPECT_EQ(shown(form, NumericField::ContinentSize), "0");
    expectConsistent(form);
  }
}

TEST(CityList, ALoadedListShowsTheCityNamedLikeTheFile) {
  struct Case {
    const char* title;
    int shownCity;
  };
  const Case cases[] = {
      {"rome.KVT", 1},   // ignoring case
      {"KÖLN.kvt", 2},   // also beyond ASCII
      {"Paris.kvt", 0},  // no such city: the first
      {"ab", 0},         // a title shorter than its extension is no failure
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TradeStore loaded = TradeStore{};
    setCities(loaded, {"Athens", "Rome", "Köln"});
    loaded.currentCity = 2;
    TradeForm form;
    form.adoptCityListFile(loaded, c.title);
    EXPECT_EQ(form.controls().selectedCity, c.shownCity);
    EXPECT_EQ(form.store().currentCity, c.shownCity);
  }
}

TEST(CityList, ALoadReplacesEverythingInOneCalculation) {
  TradeForm form;
  addCity(form, "Old");
  type(form, NumericField::CitySize, "9");
  TradeStore loaded = TradeStore{};
  loaded.mapSizePosition = index(MapSize::Custom);
  loaded.mapWidth = 70;
  loaded.mapHeight = 50;
  setCities(loaded, {"New"});
  loaded.cities[0].civ = index(Civ::Greeks);
  loaded.cities[0].size = 4;
  loaded.civAdvances[index(Civ::Greeks)] = {true, 12, {}};
  loaded.civAdvances[index(Civ::Greeks)].techs[index(TechFlag::Pottery)] = true;
  const int calculations = form.calculationCount();
  form.adoptCityListFile(loaded, "New.kvt");
  EXPECT_EQ(form.calculationCount(), calculations + 1);
  EXPECT_EQ(cityNames(form.store()), std::vector<std::string>{"New"});
  EXPECT_EQ(shown(form, NumericField::CitySize), "4");
  EXPECT_EQ(shown(form, NumericField::MapWidth), "70");
  EXPECT_TRUE(form.controls().mapFieldsVisible);
  EXPECT_EQ(form.controls().inputs.civ, index(Civ::Greeks));
  EXPECT_EQ(shown(form, NumericField::Techs), "12");
  EXPECT_TRUE(form.controls().inputs.has(TechFlag::Pottery));
  EXPECT_EQ(form.store().civAdvances[index(Civ::Greeks)].techCount, 12);
  expectConsistent(form);
}

TEST(CityList, ASavedGameShowsItsFirstCity) {
  TradeStore imported = TradeStore{};
  imported.mapSizePosition = index(MapSize::Custom);
  setCities(imported, {"Alpha", "Beta"});
  imported.cities[1].size = 7;
  imported.currentCity = 2;  // one past the last city: must not stay so
  TradeForm form;
  form.adoptSavedGame(imported, "game.sav");
  EXPECT_EQ(form.controls().selectedCity, 0);
  EXPECT_EQ(form.store().currentCity, 0);
  form.chooseCity(1);
  EXPECT_EQ(shown(form, NumericField::CitySize), "7");
}

}  // namespace
}  // namespace ledgerwick::testing
