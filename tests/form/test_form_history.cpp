// Undo and redo, the list's unsaved changes, and the names a list refuses.
#include <functional>

#include "form_test_helpers.h"
#include "store_helpers.h"

namespace ledgerwick::testing {
namespace {

// What an undo must bring back: every value, what every control shows and
// the results over it.
struct Seen {
  TradeStore store;
  CityInputs inputs;
  int selectedCity;
  std::string cityNameText;
  bool mapFieldsVisible;
  ResultLabels labels;
  std::string fileName;

  explicit Seen(const TradeForm& form)
      : store(form.store()),
        inputs(form.controls().inputs),
        selectedCity(form.controls().selectedCity),
        cityNameText(form.controls().cityNameText),
        mapFieldsVisible(form.controls().mapFieldsVisible),
        labels(form.controls().labels),
        fileName(form.fileName()) {}
  bool operator==(const Seen&) const = default;
};

// Two cities on one continent with values of their own; B is shown.
TradeForm twoCities() {
  TradeForm form;
  addCity(form, "A");
  type(form, NumericField::CitySize, "6");
  type(form, NumericField::Continent, "3");
  type(form, NumericField::ContinentSize, "40");
  type(form, NumericField::Techs, "33");
  form.tickTech(TechFlag::Industrialization, true);
  addCity(form, "B");
  type(form, NumericField::CitySize, "9");
  type(form, NumericField::CityX, "14");
  form.tickImprovement(ImprovementFlag::Factory, true);
  return form;
}

TradeStore loadedList() {
  TradeStore list = TradeStore{};
  list.mapSizePosition = index(MapSize::Small);
  list.mapWidth = 80;
  list.mapHeight = 50;
  setCities(list, {"Loaded"});
  list.cities[0].size = 12;
  list.civAdvances[index(Civ::Romans)].inUse = true;
  return list;
}

TEST(FormHistory, EveryChangeIsUndoneAndRedone) {
  struct Case {
    const char* what;
    std::function<void(TradeForm&)> act;
  };
  const Case cases[] = {
      {"typing in a field", [](TradeForm& f) { type(f, NumericField::Roads, "7"); }},
      {"a spinner arrow", [](TradeForm& f) { f.stepSpinner(NumericField::CitySize, -1); }},
      {"the size of the continent shown", [](TradeForm& f) { type(f, NumericField::ContinentSize, "99"); }},
      {"an advance", [](TradeForm& f) { f.tickTech(TechFlag::Pottery, true); }},
      {"an improvement", [](TradeForm& f) { f.tickImprovement(ImprovementFlag::Factory, false); }},
      {"another civilization, which clears the city", [](TradeForm& f) { f.chooseCiv(index(Civ::Greeks)); }},
      {"another map size", [](TradeForm& f) { f.chooseMapSize(index(MapSize::Custom)); }},
      {"adding a city", [](TradeForm& f) { f.addCity("C"); }},
      {"removing a city", [](TradeForm& f) { f.removeCity(); }},
      {"removing the city shown first",
       [](TradeForm& f) {
         f.chooseCity(0);
         f.removeCity();
       }},
      {"loading a city list", [](TradeForm& f) { f.adoptCityListFile(loadedList(), "list.KVT"); }},
      {"importing a saved game", [](TradeForm& f) { f.adoptSavedGame(loadedList(), "game.sav"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TradeForm form = twoCities();
    form.endEditRun();
    const Seen before(form);
    c.act(form);
    const Seen after(form);
    ASSERT_NE(after.store, before.store);
    ASSERT_TRUE(form.canUndo());

    form.undo();
    if (c.what == std::string("removing the city shown first")) {
      // Choosing a city is no change of its own: the undo shows A again,
      // as it was when it was removed.
      EXPECT_EQ(form.controls().selectedCity, 0);
      EXPECT_EQ(form.store().cities, before.store.cities);
    } else {
      EXPECT_EQ(Seen(form), before);
    }
    EXPECT_TRUE(form.canRedo());
    expectConsistent(form);

    form.redo();
    EXPECT_EQ(Seen(form), after);
    EXPECT_FALSE(form.canRedo());
    expectConsistent(form);
  }
}

TEST(FormHistory, EditsOfOneFieldInARowAreOneStep) {
  TradeForm form = twoCities();
  form.endEditRun();
  const Seen before(form);
  for (const char* text : {"1", "12", "", "120"}) type(form, NumericField::CitySize, text);
  form.stepSpinner(NumericField::CitySize, 1);
  EXPECT_EQ(shown(form, NumericField::CitySize), "121");
  form.undo();
  EXPECT_EQ(Seen(form), before);
  EXPECT_EQ(shown(form, NumericField::CitySize), "9");

  // Another field, or leaving the field, starts a new step.
  form.redo();
  type(form, NumericField::Roads, "3");
  type(form, NumericField::CitySize, "5");
  form.endEditRun();
  type(form, NumericField::CitySize, "4");
  form.undo();
  EXPECT_EQ(shown(form, NumericField::CitySize), "5");
  form.undo();
  EXPECT_EQ(shown(form, NumericField::CitySize), "121");
  EXPECT_EQ(shown(form, NumericField::Roads), "3");
  form.undo();
  EXPECT_EQ(shown(form, NumericField::Roads), "0");
  EXPECT_EQ(shown(form, NumericField::CitySize), "121");
}

TEST(FormHistory, WhatChangesNothingIsNoStep) {
  TradeForm form;
  EXPECT_FALSE(form.canUndo());  // start-up is no step
  addCity(form, "A");
  addCity(form, "B");
  form.endEditRun();
  const Seen beforeChoosing(form);
  form.chooseCity(0);
  form.typeCityName("half a na");
  form.calculate();
  form.undo();  // undoes adding B: choosing and typing were no steps
  EXPECT_EQ(cityNames(form.store()), std::vector<std::string>{"A"});
  EXPECT_NE(Seen(form), beforeChoosing);
}

TEST(FormHistory, AnUndoneEmptiedFieldStaysBlankAndCountsAsZero) {
  TradeForm form = twoCities();
  type(form, NumericField::CityX, "");                // no step: nothing is stored until a calculation
  form.tickImprovement(ImprovementFlag::Bank, true);  // fills the blank with 0
  form.undo();
  EXPECT_EQ(shown(form, NumericField::CityX), "");
  EXPECT_EQ(currentCity(form).x, 14);
  EXPECT_EQ(form.controls().labels, calculateTrade(form.controls().inputs).labels);
}

TEST(FormHistory, TheListIsModifiedUntilSavedOrUndoneToTheFile) {
  TradeForm form;
  EXPECT_FALSE(form.modified());
  EXPECT_EQ(form.fileName(), "");
  addCity(form, "A");
  EXPECT_TRUE(form.modified());
  form.undo();
  EXPECT_FALSE(form.modified());
  form.redo();
  type(form, NumericField::CitySize, "4");
  form.markSaved("a.KVT");
  EXPECT_FALSE(form.modified());
  EXPECT_EQ(form.fileName(), "a.KVT");
  addCity(form, "B");
  form.chooseCity(0);  // what is shown is not the list
  EXPECT_TRUE(form.modified());
  form.removeCity();
  form.chooseCity(0);
  EXPECT_TRUE(form.modified());  // A removed, B kept: another list
  form.undo();
  form.undo();
  EXPECT_FALSE(form.modified());

  // A loaded file is the list as loaded; undoing the load brings back the
  // list before it, still saved under its own name.
  form.adoptCityListFile(loadedList(), "loaded.kvt");
  EXPECT_FALSE(form.modified());
  EXPECT_EQ(form.fileName(), "loaded.kvt");
  form.undo();
  EXPECT_EQ(form.fileName(), "a.KVT");
  EXPECT_FALSE(form.modified());
  // Saving under a new name renames the list in every step of it.
  form.markSaved("b.KVT");
  form.redo();
  form.undo();
  EXPECT_EQ(form.fileName(), "b.KVT");
}

TEST(FormHistory, NamesTheCityListCannotHoldAreRefused) {
  struct Case {
    const char* name;
    const char* because;  // in the message; empty when the name is taken
  };
  const Case cases[] = {
      {"Foo;Bar", "\";\""},
      {"Foo:Bar", "\":\""},
      {"Two\nlines", "line break"},
      {"\xC5\x81\xC3\xB3\x64\xC5\xBA", "\"\xC5\x81\""},  // Łódź: Ł is not Windows-1252
      {"Tokyo \xE6\x9D\xB1\xE4\xBA\xAC", "\"\xE6\x9D\xB1\""},
      {"K\xC3\xB6ln", ""},  // Köln
      {"\xE2\x82\xAC"
       "uro",
       ""},  // € is byte 80 of Windows-1252
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TradeForm form;
    addCity(form, "A");
    const Seen before(form);
    const std::string typed = form.typeCityName(c.name);
    const std::string added = form.addCity(c.name);
    if (*c.because == '\0') {
      EXPECT_EQ(typed, "");
      EXPECT_EQ(added, "");
      continue;
    }
    EXPECT_NE(typed.find(c.because), std::string::npos) << typed;
    EXPECT_EQ(added, typed);
    EXPECT_EQ(Seen(form), before);
    EXPECT_FALSE(form.nameTyped());
  }
}

}  // namespace
}  // namespace ledgerwick::testing
