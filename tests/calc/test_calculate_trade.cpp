// The whole calculation: inputs to scores and labels, the order of the
// rules, and failures that name where they happened.
#include <string>

#include <gtest/gtest.h>

#include "calc/calculate_trade.h"
#include "city_builder.h"

namespace ledgerwick {
namespace {

TEST(calculateTrade, ExampleCityScoresAndLabels) {
  const TradeResult result = calculateTrade(makeInputs(exampleCity()));

  //                               Hid Wool Bead Clo Salt Coal Cop Dye Wine Silk Silv Spi Gems Gold Oil Ura
  const ScoreArray supply = {12, 14, 40, 24, 30, 45, 10, 40, 42, 16, 10, 48, 15, 24, 26, -999};
  const ScoreArray demand = {1, 64, 24, 14, 37, 100, 5, 26, 27, 328, 64, 24, -999, 64, 10, -999};
  EXPECT_EQ(result.scores.supply, supply);
  EXPECT_EQ(result.scores.demand, demand);

  const ResultLabels& labels = result.labels;
  EXPECT_EQ(labels[Side::Supply].scores[index(Commodity::Silk)], "Silk: 16");
  EXPECT_EQ(labels[Side::Demand].scores[index(Commodity::Silk)], "Silk: 328");
  EXPECT_EQ(labels[Side::Supply].top3, "Top 3: Spice, Wine, Dye");
  EXPECT_EQ(labels[Side::Demand].top3, "Top 3: Silk, Coal, Gold");
  // Silk and Dye are wild but already ranked, so industrialization's Oil
  // takes both second places.
  EXPECT_EQ(labels[Side::Supply].wildcard, "WildCard: Silk");
  EXPECT_EQ(labels[Side::Demand].wildcard, "WildCard: Dye");
  EXPECT_EQ(labels[Side::Supply].final, "Final: Spice, Oil, Dye");
  EXPECT_EQ(labels[Side::Demand].final, "Final: Silk, Oil, Gold");
}

// Dye demand is roads plus the Cloth supply of the same run, so Cloth must
// have run first: a desert tile, which no Dye formula uses, moves it.
TEST(calculateTrade, DyeDemandFollowsClothSupplyOfTheSameRun) {
  const int roads = exampleCity().roads;
  for (int desert : {2, 3}) {
    SCOPED_TRACE(desert);
    const Scores scores = calculateTrade(makeInputs(example([=](City& c) { c.terrain.desert = desert; }))).scores;
    EXPECT_NE(scores.supply[index(Commodity::Cloth)], 0);
    EXPECT_EQ(scores.demand[index(Commodity::Dye)], roads + scores.supply[index(Commodity::Cloth)]);
  }
  const auto dyeDemand = [](int desert) {
    return calculateTrade(makeInputs(example([=](City& c) { c.terrain.desert = desert; })))
        .scores.demand[index(Commodity::Dye)];
  };
  EXPECT_EQ(dyeDemand(2), 26);
  EXPECT_EQ(dyeDemand(3), 29);
}

// Beads reads Ocean and Coal reads Jungle as floating-point numbers; every
// other use rounds the text to a whole number first.
TEST(calculateTrade, BeadsAndCoalReadFractionalTilesAsWritten) {
  CityInputs inputs = makeInputs(exampleCity());
  inputs[tileField(TerrainType::Ocean)] = "4.5";   // whole: 4
  inputs[tileField(TerrainType::Jungle)] = "1.5";  // whole: 2
  const Scores scores = calculateTrade(inputs).scores;
  EXPECT_EQ(scores.supply[index(Commodity::Beads)], 32);  // 8 * 4
  EXPECT_EQ(scores.demand[index(Commodity::Beads)], 24);  // round(21 - 4.5) = 16, times 1.5
  EXPECT_EQ(scores.supply[index(Commodity::Coal)], 40);   // (round(2.5) + 2 + 3 + 1) * 5
}

// A check box counts as set for any non-zero value, as stored flags are -1.
TEST(calculateTrade, AnyNonZeroCheckBoxValueIsSet) {
  const CityInputs ones = makeInputs(example([](City& c) {
    c.advances.push_back(TechFlag::NuclearFission);
    c.improvements = {ImprovementFlag::Factory, ImprovementFlag::NuclearPlant};
  }));
  for (int value : {-1, 2}) {
    SCOPED_TRACE(value);
    CityInputs other = ones;
    for (int& flag : other.techs) flag = flag ? value : 0;
    for (int& flag : other.improvements) flag = flag ? value : 0;
    EXPECT_EQ(calculateTrade(other), calculateTrade(ones));
  }
}

// The terrain fields follow the game's numbering, not the alphabetical
// captions beside them.
TEST(calculateTrade, TerrainFieldsFollowTheGameNumbering) {
  EXPECT_EQ(fieldInfo(tileField(TerrainType::Ocean)).description, "Ocean tiles");
  EXPECT_EQ(fieldInfo(tileField(TerrainType::Tundra)).description, "Tundra tiles");
  EXPECT_EQ(fieldInfo(tileField(TerrainType::Desert)).description, "Desert tiles");
}

// An overflow names the rule it happened in, and no result comes back.
TEST(calculateTrade, OverflowNamesTheRule) {
  struct Case {
    const char* what;
    City city;
    const char* rule;
  };
  const Case cases[] = {
      {"32-bit product", example([](City& c) { c.terrain.ocean = 300000000; }), "Beads"},
      // On a map of height 0 the middle row is 0: Eq 32767, and Eq + 10 must fit 16 bits.
      {"16-bit sum", example([](City& c) {
         c.height = 0;
         c.y = 32767;
       }),
       "Coal"},
      {"rounded value beyond 32 bits", example([](City& c) { c.techCount = 50000; }), "Uranium"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      const TradeResult result = calculateTrade(makeInputs(c.city));
      ADD_FAILURE() << "no error; Hides supply " << result.scores.supply[0];
    } catch (const LedgerwickError& e) {
      EXPECT_NE(std::string(e.what()).find(c.rule), std::string::npos) << e.what();
    }
  }
}

// West of the map with y 0, the supply wildcard would be (13 * -1) mod 14 = -13.
TEST(calculateTrade, WildcardOutsideTheCommodityListFails) {
  EXPECT_THROW(calculateTrade(makeInputs(example([](City& c) {
                 c.x = -1;
                 c.y = 0;
               }))),
               LedgerwickError);
}

}  // namespace
}  // namespace ledgerwick
