// The game's rule from a city's fields: what stands in for the inputs the
// fields lack, and values the game could not hold.
#include <gtest/gtest.h>

#include <string>

#include "core/ledgerwick_error.h"
#include "city_builder.h"
#include "game_rule_cities.h"
#include "answer/game_rule_from_fields.h"
#include "stored_lists.h"

namespace ledgerwick {
namespace {

using enum Commodity;

using test::advancesOf;
using test::buildingsOf;
using test::census;

TEST(GameRuleFromFields, FieldsStandInForTheGamesInputs) {
  City city = exampleCity();
  // Glacier is the eighth count of the expected census below, so setting it to 3 shows each
  // terrain field landing in its own slot.
  city.terrain.glacier = 3;
  city.improvements = {ImprovementFlag::Cathedral, ImprovementFlag::HydroPlant};
  const GameRuleInputs expected{
      .terrain = census({2, 3, 4, 2, 1, 1, 0, 3, 1, 2, 5}),
      .rivers = 3,
      .roads = 2,
      .x = 40,
      .y = 25,
      .width = 80,
      .height = 50,
      .size = 8,
      .slot = 6,
      .continent = 1,
      .continentSize = 120,
      .advanceCount = 30,
      .tribe = index(Civ::Romans),
      .advances =
          advancesOf({TechFlag::Combustion, TechFlag::Industrialization, TechFlag::IronWorking, TechFlag::Pottery}),
      .combustionInGame = true,  // the owner's Combustion stands in for everybody's
      .buildings = buildingsOf({ImprovementFlag::Cathedral, ImprovementFlag::HydroPlant}),
  };
  // The whole GameRuleInputs is compared at once, so any field read from the wrong input, or left
  // at its default, fails here.
  EXPECT_EQ(gameRuleInputsFromFields(makeInputs(city)), expected);

  // Only the civilization changes: the owner's advances are still in the fields, yet the
  // barbarian's inputs must come out with none, while the tribe still follows the civ.
  city.civ = index(Civ::Barbarians);
  const GameRuleInputs barbarian = gameRuleInputsFromFields(makeInputs(city));
  EXPECT_EQ(barbarian.advances, advancesOf({})) << "the game scores barbarian cities without advances";
  EXPECT_EQ(barbarian.tribe, index(Civ::Barbarians));
}

// Marseilles typed in by hand: the game's scores and lists, but no blocked
// mark, since the fields know no route.
TEST(GameRuleFromFields, EstimateOfMarseilles) {
  const City marseilles{.width = 100,
                        .height = 80,
                        .x = 17,
                        .y = 73,
                        .citySize = 5,
                        .cityNumber = 30,
                        .continent = 12,
                        .continentSize = 119,
                        .techCount = 23,
                        .river = 0,
                        .roads = 3,
                        .terrain = {.plains = 3, .forest = 2, .hills = 2, .tundra = 2, .glacier = 1, .ocean = 14},
                        .advances = {TechFlag::Pottery},
                        .improvements = {ImprovementFlag::MarketPlace},
                        .civ = index(Civ::French)};
  // These fields carry no route, so the result is an estimate; its scores must still equal the
  // first scored city's supply and demand.
  const GameRuleResult result = estimateGameRule(makeInputs(marseilles));
  EXPECT_TRUE(result.estimate);
  EXPECT_EQ(result.supplyScores, test::kScoredCities[0].supply);
  EXPECT_EQ(result.demandScores, test::kScoredCities[0].demand);
  EXPECT_EQ(result.lists,
            (GameLists{{listed(Beads), listed(Salt), listed(Gold)}, {listed(Copper), listed(Silver), listed(Hides)}}));
}

TEST(GameRuleFromFields, BlankFieldsCountAsZero) {
  // CityInputs{} leaves every field blank; blanks read as zero instead of failing, so the estimate
  // still yields two full lists of three goods.
  const GameRuleResult result = estimateGameRule(CityInputs{});
  EXPECT_EQ(result.lists,
            (GameLists{{listed(Gold), listed(Silk), listed(Gems)}, {listed(Dye), listed(Hides), listed(Wine)}}));
}

TEST(GameRuleFromFields, ValuesTheGameCannotHold) {
  // Each case puts one bad text into one field and gives the start of the message that must be
  // thrown, with the field's name first.
  const struct {
    NumericField field;
    const char* text;
    const char* message;
  } cases[] = {
      {NumericField::CitySize, "128", "City Size: 128 lies outside what the game holds (0 to 127)"},
      {NumericField::Techs, "256", "Number of Techs: 256 lies outside"},
      {NumericField::Tile0, "256", "Desert tiles: 256 lies outside"},
      {NumericField::CityX, "-1", "City Horizontal (X): -1 lies outside"},
      {NumericField::Continent, "256", "Continent Number: 256 lies outside"},
      {NumericField::ContinentSize, "40000", "Continent Size: 40000 lies outside"},
      {NumericField::CitySize, "abc", "City Size: \"abc\" is not a whole number"},
  };
  for (const auto& c : cases) {
    // Each case starts again from the example city, so only the one field under test holds a bad
    // value.
    CityInputs fields = makeInputs(exampleCity());
    fields[c.field] = c.text;
    try {
      estimateGameRule(fields);
      // Reached only when the estimate did not throw, so an accepted value fails the test.
      ADD_FAILURE() << c.text << " accepted";
    } catch (const LedgerwickError& error) {
      // rfind from position 0 matches only at the start, so the message need only begin with the
      // expected text; for instance, "Number of Techs: 256 lies outside" leaves the range
      // unchecked.
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
  }
  // 127 and 255 sit just below the rejected 128 and 256 above, so the highest values the game
  // holds must still be accepted.
  CityInputs largest = makeInputs(exampleCity());
  largest[NumericField::CitySize] = "127";
  largest[NumericField::Techs] = "255";
  EXPECT_NO_THROW(estimateGameRule(largest));
}

}  // namespace
}  // namespace ledgerwick
