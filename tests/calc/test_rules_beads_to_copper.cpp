// Beads, Cloth, Coal and Copper.  On the 80 by 50 map the middle row is 25,
// so y = 25 - e puts the city e rows from it (Eq = e).
#include "calc/rules.h"
#include "rule_cases.h"

namespace ledgerwick {
namespace {

using TF = TechFlag;
using IF = ImprovementFlag;

// Each row is a label, a city, the expected supply and the expected demand. The first three rows
// keep size 5 and move only y, so only Eq changes. y 24 gives 32.5, which must come out 32, not
// 33. A rule that rounds halves up would fail that row while Eq 0 and Eq 2 still pass.
std::vector<RuleCase> beadsRows() {
  // Three later rows share y 21, 10 techs and three ocean tiles and differ only in size: 5, 3 and
  // 10. So the size 5 row's supply of 20 falls to 10 at size 10, while its demand of 31 stays.
  return {
      // t = 21 with no ocean, so D = round(31.5 + Eq): the ties go to even.
      {"Eq 0: 31.5 rounds to 32", {.y = 25, .citySize = 5}, 0, 32},
      {"Eq 1: 32.5 rounds to 32", {.y = 24, .citySize = 5}, -1, 32},
      {"Eq 2: 33.5 rounds to 34", {.y = 23, .citySize = 5}, -2, 34},
      {"nothing adjusts", {.y = 21, .citySize = 5, .techCount = 10, .terrain = {.ocean = 3}}, 20, 31},
      {"negative supply halves toward zero", {.y = 20, .citySize = 5, .techCount = 40}, -2, 36},
      {"more than 47 techs and size 13 halve both twice",
       {.y = 21, .citySize = 13, .techCount = 48, .terrain = {.ocean = 3}},
       5,
       7},
      {"small city: demand x1.5 rounds 46.5 to 46",
       {.y = 21, .citySize = 3, .techCount = 10, .terrain = {.ocean = 3}},
       20,
       46},
      {"size 10 halves supply only", {.y = 21, .citySize = 10, .techCount = 10, .terrain = {.ocean = 3}}, 10, 31},
  };
}

using ScoreBeads = RuleTable<scoreBeads, Commodity::Beads>;
// The rule run and the commodity checked come from the RuleTable alias, so this body is the same
// in every commodity file and each row becomes its own test.
TEST_P(ScoreBeads, SupplyAndDemand) { checkRow(); }
INSTANTIATE_TEST_SUITE_P(, ScoreBeads, namedRuleRows(beadsRows()), test::RowName{});

// Most rows copy the base and change one field through with. The two -7 rows build their own city
// with river 7, so supply comes out negative before any scaling.
std::vector<RuleCase> clothRows() {
  const City base{.y = 21,
                  .techCount = 25,
                  .river = 3,
                  .terrain = {.desert = 1, .plains = 2, .forest = 2, .hills = 1, .mountains = 1},
                  .advances = {TF::Industrialization}};
  // Takes any callable, edits a copy and returns it by value, so base stays as declared and no row
  // sees another row's change.
  auto with = [&](auto change) {
    City c = base;
    change(c);
    return c;
  };
  // Tech counts 9, 5 and 17 step down from the base 25 to show supply halved, quartered or left
  // alone. The -7 rows pin that this scaling truncates toward zero, giving -3 and -1 where floor
  // division would give -4 and -2.
  return {
      // D = round(12 + (1.5 * 4 + 4) * 2 / 8) = round(14.5).
      {"many techs double, industry x1.5; demand 14.5 to 14", base, 12, 14},
      {"without industry", with([](City& c) { c.advances = {}; }), 8, 14},
      {"9 techs: no rough-land demand, supply halved", with([](City& c) { c.techCount = 9; }), 3, 12},
      {"5 techs: supply quartered", with([](City& c) { c.techCount = 5; }), 2, 12},
      {"17 techs: supply as is, demand 13.25", with([](City& c) { c.techCount = 17; }), 6, 13},
      {"-7 halved is -3",
       {.y = 21, .techCount = 10, .river = 7, .terrain = {.forest = 2, .hills = 1, .mountains = 1}},
       -3,
       13},
      {"-7 quartered is -1",
       {.y = 21, .techCount = 5, .river = 7, .terrain = {.forest = 2, .hills = 1, .mountains = 1}},
       -1,
       12},
  };
}

using ScoreCloth = RuleTable<scoreCloth, Commodity::Cloth>;
TEST_P(ScoreCloth, SupplyAndDemand) { checkRow(); }
INSTANTIATE_TEST_SUITE_P(, ScoreCloth, namedRuleRows(clothRows()), test::RowName{});

// Base demand goes 53, then 106 for the power plant, then 212 for electricity. Adding
// Industrialization doubles it once more to 424. With both plants present demand stays 212, so the
// Solar Plant's divide by 8 does not apply.
std::vector<RuleCase> coalRows() {
  const City base{.y = 21,
                  .citySize = 8,
                  .techCount = 25,
                  .terrain = {.plains = 2, .forest = 1, .hills = 2},
                  .advances = {TF::Electricity},
                  .improvements = {IF::PowerPlant}};
  auto with = [&](auto change) {
    City c = base;
    change(c);
    return c;
  };
  // Supply is 40 in the base and 0 with no hills. The size 5, size 18 and 10-tech rows give 20, 80
  // and 20, each a half or a double of 40.
  return {
      // D = 2 * (4 + 10) + 25 = 53, doubled for the power plant and for electricity.
      {"power plant and electricity", base, 40, 212},
      {"no hills, no supply", with([](City& c) { c.terrain.hills = 0; }), 0, 212},
      {"power plant wins over solar plant", with([](City& c) { c.improvements.push_back(IF::SolarPlant); }), 40, 212},
      {"solar plant alone divides by 8", with([](City& c) { c.improvements = {IF::SolarPlant}; }), 40, 12},
      {"industrialization doubles once more", with([](City& c) { c.advances.push_back(TF::Industrialization); }), 40,
       424},
      {"size 3: no demand whatever doubles it", with([](City& c) {
         // Industrialization is added as well, so the row shows that a zero demand stays zero
         // under doubling.
         c.citySize = 3;
         c.advances.push_back(TF::Industrialization);
       }),
       20, 0},
      {"size 5 halves both", with([](City& c) { c.citySize = 5; }), 20, 76},
      {"size 18 doubles supply", with([](City& c) { c.citySize = 18; }), 80, 324},
      {"fewer than 20 techs halve supply", with([](City& c) { c.techCount = 10; }), 20, 152},
  };
}

using ScoreCoal = RuleTable<scoreCoal, Commodity::Coal>;
TEST_P(ScoreCoal, SupplyAndDemand) { checkRow(); }
INSTANTIATE_TEST_SUITE_P(, ScoreCoal, namedRuleRows(coalRows()), test::RowName{});

// The rows try continents 0, 1 and 2 only; 0 and 2 both double supply from 10 to 20 while 1 leaves
// it.
std::vector<RuleCase> copperRows() {
  const City base{.citySize = 8, .continent = 1, .river = 2, .roads = 3, .terrain = {.hills = 1, .mountains = 1}};
  auto with = [&](auto change) {
    City c = base;
    change(c);
    return c;
  };
  return {
      {"odd continent", base, 10, 5},
      {"continent 0 doubles supply", with([](City& c) { c.continent = 0; }), 20, 5},
      {"continent 2 doubles supply", with([](City& c) { c.continent = 2; }), 20, 5},
      {"marketplace and bank: 5, 7.5 to 8, 12", with([](City& c) {
         c.improvements = {IF::MarketPlace, IF::Bank};
       }),
       10, 12},
      {"size 6 with 7 roads and rivers: 21 / 5", with([](City& c) {
         // Roads 4 plus river 3 make the 7 in the label, and 21 / 5 is 4.2, which comes out 4.
         c.citySize = 6;
         c.roads = 4;
         c.river = 3;
       }),
       10, 4},
      {"size 2: no demand", with([](City& c) { c.citySize = 2; }), 10, 0},
      {"size 3 halves", with([](City& c) { c.citySize = 3; }), 10, 2},
      {"size 4 halves", with([](City& c) { c.citySize = 4; }), 10, 2},
      {"electricity, computers, marketplace, bank: 8, 2, 3, 4.5 to 4", with([](City& c) {
         // The chain ends on 4.5, which comes out 4, the even neighbour, like the ties in
         // beadsRows.
         c.advances = {TF::Electricity, TF::Computers};
         c.improvements = {IF::MarketPlace, IF::Bank};
       }),
       10, 4},
  };
}

using ScoreCopper = RuleTable<scoreCopper, Commodity::Copper>;
TEST_P(ScoreCopper, SupplyAndDemand) { checkRow(); }
INSTANTIATE_TEST_SUITE_P(, ScoreCopper, namedRuleRows(copperRows()), test::RowName{});

}  // namespace
}  // namespace ledgerwick
