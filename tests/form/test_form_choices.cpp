// The civilization and map-size choices and the check boxes.
#include "form_test_helpers.h"
#include "store_helpers.h"

namespace ledgerwick::testing {
namespace {

TEST(FormChoices, AnotherCivilizationClearsTheShownCityAndKeepsItsName) {
  TradeForm form;
  addCity(form, "A");
  type(form, NumericField::CitySize, "6");
  type(form, NumericField::Tile4, "3");
  form.tickImprovement(ImprovementFlag::Bank, true);
  form.chooseCiv(index(Civ::Persians));
  EXPECT_EQ(currentCity(form).size, 0);
  EXPECT_EQ(currentCity(form).terrain[4], 0);
  EXPECT_EQ(currentCity(form).improvements, City{}.improvements);
  EXPECT_EQ(currentCity(form).civ, index(Civ::Persians));
  EXPECT_EQ(shown(form, NumericField::CitySize), "0");
  EXPECT_EQ(cityNames(form.store())[0], "A");
  EXPECT_TRUE(form.store().civAdvances[index(Civ::Persians)].inUse);
  expectConsistent(form);
}

// The results rest on the advances of the civilization the city now
// belongs to, never on what the boxes showed for the one before; and
// switching away and back gives the same results as before.
TEST(FormChoices, AnotherCivilizationShowsItsOwnAdvances) {
  TradeForm form;
  addCity(form, "A");
  type(form, NumericField::Techs, "40");
  form.tickTech(TechFlag::Industrialization, true);
  form.chooseCiv(index(Civ::Greeks));
  EXPECT_EQ(shown(form, NumericField::Techs), "0");
  EXPECT_FALSE(form.controls().inputs.has(TechFlag::Industrialization));
  // Showing them stored nothing: the Romans keep theirs.
  EXPECT_EQ(form.store().civAdvances[index(Civ::Romans)].techCount, 40);
  expectConsistent(form);

  type(form, NumericField::Techs, "7");
  const ResultLabels greekResults = form.controls().labels;
  form.chooseCiv(index(Civ::Romans));
  EXPECT_EQ(shown(form, NumericField::Techs), "40");
  EXPECT_TRUE(form.controls().inputs.has(TechFlag::Industrialization));
  form.chooseCiv(index(Civ::Greeks));
  EXPECT_EQ(shown(form, NumericField::Techs), "7");
  EXPECT_EQ(form.controls().labels, greekResults);
  expectConsistent(form);
}

TEST(FormChoices, TicksStoreUnderTheCivilizationLastChosenAndTheCurrentCity) {
  TradeForm form;
  addCity(form, "A");
  form.chooseCiv(index(Civ::Zulus));
  form.tickTech(TechFlag::Chemistry, true);
  form.tickImprovement(ImprovementFlag::SDI, true);
  EXPECT_EQ(form.store().civAdvances[index(Civ::Zulus)].techs[index(TechFlag::Chemistry)], true);
  EXPECT_EQ(form.store().civAdvances[index(Civ::Romans)].techs[index(TechFlag::Chemistry)], false);
  EXPECT_EQ(currentCity(form).improvements[index(ImprovementFlag::SDI)], true);
  form.tickTech(TechFlag::Chemistry, false);
  EXPECT_EQ(form.store().civAdvances[index(Civ::Zulus)].techs[index(TechFlag::Chemistry)], false);
}

TEST(FormChoices, MapSizesSetTheDimensionsAndCustomShowsThem) {
  TradeForm form;
  form.chooseMapSize(index(MapSize::Small));
  EXPECT_FALSE(form.controls().mapFieldsVisible);
  form.chooseMapSize(index(MapSize::Custom));
  EXPECT_TRUE(form.controls().mapFieldsVisible);
  EXPECT_EQ(shown(form, NumericField::MapWidth), "80");
  EXPECT_EQ(shown(form, NumericField::MapHeight), "50");
  form.chooseMapSize(index(MapSize::Large));
  EXPECT_EQ(form.store().mapWidth, 150);
  EXPECT_EQ(form.store().mapHeight, 120);
  EXPECT_EQ(form.store().mapSizePosition, index(MapSize::Large));
  expectConsistent(form);
}

TEST(FormChoices, ThePlainsFieldIsCountedAsPlains) {
  TradeForm form;
  type(form, tileField(TerrainType::Plains), "3");
  // Cloth supply is 3 Plains + Desert - River, quartered below 8 advances.
  EXPECT_EQ(form.controls().labels[Side::Supply].scores[index(Commodity::Cloth)], "Cloth: 2");
}

}  // namespace
}  // namespace ledgerwick::testing
