// Spice, Uranium, Wine and Wool, mostly as changes to the example city.
#include "calc/rules.h"
#include "rule_cases.h"

namespace ledgerwick {
namespace {

using TF = TechFlag;
using IF = ImprovementFlag;

// Continent sizes 300 and 301 bracket the supply halving. At size 401 the labels' 65 and 67 move
// with Y: 65 / 2 is 32, even, and gives demand 0, while Y 27 makes 67 / 2 = 33, odd, and gives 80.
// The jungle rows round 4.5 down and 1.5 up, each to the even neighbour.
std::vector<RuleCase> spiceRows() {
  return {
      // S: round(6 * 8) = 48, doubled near the middle row, halved on continent 1.
      {"example, on the middle row", exampleCity(), 48, 24},
      {"12 rows off the middle: (48 - 12) halved", example([](City& c) { c.y = 37; }), 18, 24},
      {"continent 2", example([](City& c) { c.continent = 2; }), 96, 24},
      {"small continent doubles", example([](City& c) { c.continentSize = 25; }), 96, 4},
      {"continent of 300", example([](City& c) { c.continentSize = 300; }), 48, 60},
      {"continent of 301 halves", example([](City& c) { c.continentSize = 301; }), 24, 60},
      {"big continent, (65 / 2) even: no demand", example([](City& c) { c.continentSize = 401; }), 24, 0},
      {"big continent, (67 / 2) odd", example([](City& c) {
         c.continentSize = 401;
         c.y = 27;
       }),
       23, 80},
      {"refrigeration halves demand", example([](City& c) { c.advances.push_back(TF::Refrigeration); }), 48, 12},
      {"size 3", example([](City& c) { c.citySize = 3; }), 48, 6},
      {"size 4", example([](City& c) { c.citySize = 4; }), 48, 12},
      {"size 7", example([](City& c) { c.citySize = 7; }), 48, 12},
      {"one jungle, river 3: round(4.5) = 4", example([](City& c) { c.terrain = {.jungle = 1}; }), 4, 24},
      {"one jungle, river 1: round(1.5) = 2", example([](City& c) {
         c.terrain = {.jungle = 1};
         c.river = 1;
       }),
       2, 24},
  };
}

using ScoreSpice = RuleTable<scoreSpice, Commodity::Spice>;
TEST_P(ScoreSpice, SupplyAndDemand) { checkRow(); }
INSTANTIATE_TEST_SUITE_P(, ScoreSpice, namedRuleRows(spiceRows()), test::RowName{});

std::vector<RuleCase> uraniumRows() {
  // Adds Nuclear Fission, which the example lacks, and sets the size. Supply is 0 at size 2, then
  // steps to 3, 6, 10, 13, 16 and 20 at sizes 3, 8, 13, 18, 23 and 28. Demand is 900 over 8, 4, 2,
  // then full, so size 2's 112.5 comes out 112.
  auto fission = [](int citySize) {
    return example([=](City& c) {
      c.citySize = citySize;
      c.advances.push_back(TF::NuclearFission);
    });
  };
  // S = (0 + 2 + 0) * 2 * 5 = 20 and D = 30^2 = 900 before the size step.
  return {
      {"size 2", fission(2), 0, 112},
      {"size 3", fission(3), 3, 225},
      {"size 7", fission(7), 3, 225},
      {"size 8", fission(8), 6, 450},
      {"size 12", fission(12), 6, 450},
      {"size 13", fission(13), 10, 900},
      {"size 17", fission(17), 10, 900},
      {"size 18", fission(18), 13, 900},
      {"size 22", fission(22), 13, 900},
      {"size 23", fission(23), 16, 900},
      {"size 27", fission(27), 16, 900},
      {"size 28", fission(28), 20, 900},
      {"nuclear plant and SDI", example([](City& c) {
         // At size 8 demand is 450, and the plant and SDI together take it to 1800, four times as
         // much.
         c.advances.push_back(TF::NuclearFission);
         c.improvements = {IF::NuclearPlant, IF::SDI};
       }),
       6, 1800},
      {"without nuclear fission", exampleCity(), -999, -999},
      {"without nuclear fission the plant still doubles -999",
       example([](City& c) { c.improvements = {IF::NuclearPlant}; }), -999, -1998},
  };
}

using ScoreUranium = RuleTable<scoreUranium, Commodity::Uranium>;
TEST_P(ScoreUranium, SupplyAndDemand) { checkRow(); }
INSTANTIATE_TEST_SUITE_P(, ScoreUranium, namedRuleRows(uraniumRows()), test::RowName{});

// On a width of 40, X 40 is 0 from the side; on 43 it is 3; on 80 it is 40.
std::vector<RuleCase> wineRows() {
  auto narrow = [](auto change) {
    // change is held by reference, which is valid because example calls it before narrow returns.
    return example([&](City& c) {
      c.width = 40;
      change(c);
    });
  };
  // A change that does nothing, so the size 8 row is the narrow city as it stands.
  auto same = [](City&) {};
  // Supply is 42 on the full width against 22 on width 40, which puts the side-distance part at
  // 20, that is 40 / 4 doubled for size 8. In these rows demand is 27 at Y 25, 28 at Y 24 and 29
  // at Y 23.
  return {
      // 12 is not below 11, so 11; plus 40 / 4; doubled for size 8.
      {"example", exampleCity(), 42, 27},
      {"more river: 4 * plains is the smaller", narrow([](City& c) { c.river = 5; }), 24, 27},
      {"3 from the side adds nothing", example([](City& c) { c.width = 43; }), 22, 27},
      {"size 2", narrow([](City& c) { c.citySize = 2; }), 5, 19},
      {"size 3", narrow([](City& c) { c.citySize = 3; }), 11, 23},
      {"size 7", narrow([](City& c) { c.citySize = 7; }), 11, 23},
      {"size 8", narrow(same), 22, 27},
      {"size 10", narrow([](City& c) { c.citySize = 10; }), 22, 27},
      {"size 11", narrow([](City& c) { c.citySize = 11; }), 11, 27},
      {"size 13", narrow([](City& c) { c.citySize = 13; }), 11, 31},
      {"size 28", narrow([](City& c) { c.citySize = 28; }), 11, 43},
      {"north of row 24 doubles", narrow([](City& c) { c.y = 23; }), 44, 29},
      {"row 24 does not", narrow([](City& c) { c.y = 24; }), 22, 28},
      {"continent 2: x 1.5", narrow([](City& c) { c.continent = 2; }), 33, 27},
      {"continent 6: x 1.5", narrow([](City& c) { c.continent = 6; }), 33, 27},
      {"Aztecs double", narrow([](City& c) { c.civ = index(Civ::Aztecs); }), 44, 27},
  };
}

using ScoreWine = RuleTable<scoreWine, Commodity::Wine>;
TEST_P(ScoreWine, SupplyAndDemand) { checkRow(); }
INSTANTIATE_TEST_SUITE_P(, ScoreWine, namedRuleRows(wineRows()), test::RowName{});

std::vector<RuleCase> woolRows() {
  // Y 42 on height 50 falls in an outer sixth. Dropping Industrialization halves demand from 64 to
  // 32, and river 1 in place of 3 lowers supply from 14 to 12.
  return {
      // Y 25 on a height of 50: not in an outer sixth, 12 from row 37.
      {"example", exampleCity(), 14, 64},
      {"outer sixth, 5 from row 37", example([](City& c) { c.y = 42; }), 21, 36},
      {"without industrialization", example([](City& c) { std::erase(c.advances, TF::Industrialization); }), 14, 32},
      {"river / 2", example([](City& c) { c.river = 1; }), 12, 64},
  };
}

using ScoreWool = RuleTable<scoreWool, Commodity::Wool>;
TEST_P(ScoreWool, SupplyAndDemand) { checkRow(); }
INSTANTIATE_TEST_SUITE_P(, ScoreWool, namedRuleRows(woolRows()), test::RowName{});

}  // namespace
}  // namespace ledgerwick
