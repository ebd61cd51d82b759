// Dye, Gems, Gold and Hides.
#include "calc/rules.h"
#include "rule_cases.h"

namespace ledgerwick {
namespace {

using TF = TechFlag;
using IF = ImprovementFlag;

// Dye demand reads the Cloth supply already in the score table.
TEST(scoreDye, Table) {
  // Dye goes through this hand-written loop rather than RuleTable because each case must seed a
  // Cloth supply before scoreDye runs.
  struct Case {
    const char* what;
    City city;
    std::int32_t clothSupply;
    std::int32_t supply;
    std::int32_t demand;
  };
  // With roads 2 and Cloth supply 12 the second case expects demand 14. The first case has the
  // same roads and Cloth, and the two advances leave demand at 3.
  const Case cases[] = {
      {"continent 8 doubles supply; chemistry and mass production halve demand",
       {.continent = 8,
        .river = 1,
        .roads = 2,
        .terrain = {.plains = 3, .grassland = 2},
        .advances = {TF::Chemistry, TF::MassProduction}},
       12,
       32,
       3},
      {"demand is roads plus Cloth supply", {.continent = 1, .roads = 2}, 12, 0, 14},
      {"more plains than the rest can weigh: negative, doubled on continent 0",
       {.continent = 0, .terrain = {.plains = 2}},
       0,
       -8,
       0},
      {"negative Cloth supply -7 halved is -3", {.continent = 1, .advances = {TF::Chemistry}}, -7, 0, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new Scores for each case, so nothing from an earlier case remains in the table; only the
    // Cloth slot is filled by hand.
    Scores scores;
    scores.supply[index(Commodity::Cloth)] = c.clothSupply;
    // scoreDye runs alone, so the Cloth supply it reads is the seeded value, not one computed by
    // scoreCloth.
    scoreDye(makeValues(c.city), scores);
    EXPECT_EQ(scores.supply[index(Commodity::Dye)], c.supply);
    EXPECT_EQ(scores.demand[index(Commodity::Dye)], c.demand);
  }
}

// (X + Y) mod 3 picks which of Silver (0), Gems (1) and Gold (2) gets the
// demand steps; the other two of Gems and Gold demand -999.
std::vector<RuleCase> gemsRows() {
  // X 10 plus Y 6 is 16, and 16 mod 3 is 1, so Gems gets the demand steps. The rows that move Y to
  // 5 and 7 make 15 and 17, residues 0 and 2, and expect -999.
  const City base{.x = 10,
                  .y = 6,
                  .citySize = 14,
                  .continent = 7,
                  .terrain = {.plains = 3, .mountains = 1, .swamp = 2},
                  .advances = {TF::Chemistry},
                  .civ = index(Civ::Persians)};
  auto with = [&](auto change) {
    City c = base;
    change(c);
    return c;
  };
  return {
      // S: 9, round(13.5) = 14 on continent 7, round(21.0) for size 14.
      // D: 112, 168 for chemistry, 336 for the Persians.
      {"continent 7, size 14, chemistry, Persians", base, 21, 336},
      {"X + Y = 15: no demand whatever the improvements", with([](City& c) {
         // Bank and Cathedral are added to show that improvements do not lift demand off -999.
         c.y = 5;
         c.improvements = {IF::Bank, IF::Cathedral};
       }),
       21, -999},
      {"X + Y = 17 is Gold's residue", with([](City& c) { c.y = 7; }), 21, -999},
      {"small city halves supply", with([](City& c) {
         // Continent 7, Chemistry and the Persians are all removed, so size 7 is the one input
         // still scaling the result.
         c.citySize = 7;
         c.continent = 1;
         c.advances = {};
         c.civ = kNoCiv;
       }),
       4, 56},
      {"size 18 doubles supply", with([](City& c) { c.citySize = 18; }), 28, kUnchecked},
      // 24, 36, 18, 9, 18, 27, 40.5 to 40: each step works on the one before.
      {"all six demand steps in order", with([](City& c) {
         // Each step scales the result of the one before, so reordering or dropping a step in
         // scoreGems changes the final 40.
         c.citySize = 3;
         c.advances = {TF::Chemistry, TF::Economics, TF::Computers};
         c.improvements = {IF::Bank, IF::Cathedral};
       }),
       7, 40},
  };
}

using ScoreGems = RuleTable<scoreGems, Commodity::Gems>;
TEST_P(ScoreGems, SupplyAndDemand) { checkRow(); }
INSTANTIATE_TEST_SUITE_P(, ScoreGems, namedRuleRows(gemsRows()), test::RowName{});

std::vector<RuleCase> goldRows() {
  // X 10 plus Y 7 is 17, residue 2, which is Gold's own. With two mountains, supply 14 is halved
  // to 7 and the size 10 factor makes 28; three mountains skip the halving.
  const City base{.x = 10, .y = 7, .citySize = 10, .terrain = {.hills = 1, .mountains = 2}};
  auto with = [&](auto change) {
    City c = base;
    change(c);
    return c;
  };
  return {
      {"14, halved for few mountains, times 4 for size 10", base, 28, 80},
      {"3 mountains are not halved", with([](City& c) { c.terrain.mountains = 3; }), 72, 80},
      {"size 5 doubles", with([](City& c) { c.citySize = 5; }), 14, 40},
      {"size 4 as is", with([](City& c) { c.citySize = 4; }), 7, 32},
      {"X + Y = 15: no demand", with([](City& c) { c.y = 5; }), 28, -999},
      {"X + Y = 16 is Gems' residue", with([](City& c) { c.y = 6; }), 28, -999},
      {"all six demand steps in order", with([](City& c) {
         // The Gold base has no civ, so the Persians are set here. The Gems six-step row gets them
         // from its base, and both rows expect supply 7 and demand 40.
         c.citySize = 3;
         c.advances = {TF::Chemistry, TF::Economics, TF::Computers};
         c.improvements = {IF::Bank, IF::Cathedral};
         c.civ = index(Civ::Persians);
       }),
       7, 40},
  };
}

using ScoreGold = RuleTable<scoreGold, Commodity::Gold>;
TEST_P(ScoreGold, SupplyAndDemand) { checkRow(); }
INSTANTIATE_TEST_SUITE_P(, ScoreGold, namedRuleRows(goldRows()), test::RowName{});

std::vector<RuleCase> hidesRows() {
  // Y 22 is 3 rows from the middle row of the 80 by 50 map.
  const City base{.y = 22,
                  .citySize = 9,
                  .techCount = 15,
                  .river = 1,
                  .terrain = {.forest = 2, .tundra = 1, .jungle = 1},
                  .advances = {TF::Industrialization}};
  auto with = [&](auto change) {
    City c = base;
    change(c);
    return c;
  };
  // The two big-city rows pin how halves round when dividing by 2: 3.5 goes up to 4 and 4.5 goes
  // down to 4, both to the even neighbour. Truncation would give 3 for the first.
  return {
      // S: 20, round(10.0), times 4.  D: round(4.5 + 7) = 12, doubled, / 3.
      {"industrialization divides demand by 3", base, 40, 8},
      {"mass production: no demand", with([](City& c) { c.advances.push_back(TF::MassProduction); }), 40, 0},
      {"big city: 7 / 2 rounds to 4, not 3",
       {.y = 25, .citySize = 8, .techCount = 30, .terrain = {.forest = 1, .jungle = 1}},
       4,
       1},
      {"big city: 9 / 2 rounds to even 4", {.y = 25, .citySize = 8, .techCount = 30, .terrain = {.jungle = 3}}, 4, 0},
      {"tiny city doubles both",
       {.y = 21, .citySize = 2, .techCount = 30, .terrain = {.forest = 1, .jungle = 1}},
       14,
       14},
      {"tiny city with 48 techs or more: no doubling, both halved",
       {.y = 21, .citySize = 2, .techCount = 50, .terrain = {.forest = 1, .jungle = 1}},
       3,
       3},
      {"fewer than 10 techs: both times 4",
       {.y = 21, .citySize = 5, .techCount = 5, .terrain = {.forest = 1, .jungle = 1}},
       28,
       28},
      {"glacier weighs 6 in supply, 5 in demand",
       {.y = 25, .citySize = 5, .techCount = 30, .terrain = {.glacier = 1}},
       6,
       5},
      {"20 techs: supply doubled, demand as is",
       {.y = 21, .citySize = 5, .techCount = 20, .terrain = {.forest = 1, .jungle = 1}},
       14,
       7},
  };
}

using ScoreHides = RuleTable<scoreHides, Commodity::Hides>;
TEST_P(ScoreHides, SupplyAndDemand) { checkRow(); }
INSTANTIATE_TEST_SUITE_P(, ScoreHides, namedRuleRows(hidesRows()), test::RowName{});

}  // namespace
}  // namespace ledgerwick
