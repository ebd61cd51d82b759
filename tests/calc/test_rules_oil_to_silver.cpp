// Oil, Salt, Silk and Silver, mostly as changes to the example city.
#include <string>

#include "calc/rules.h"
#include "rule_cases.h"

namespace ledgerwick {
namespace {

using TF = TechFlag;
using IF = ImprovementFlag;

// std::erase removes every copy of the tech from advances and leaves the city unchanged when the
// tech is absent.
void without(City& city, TechFlag tech) { std::erase(city.advances, tech); }

// The example city knows Combustion and Industrialization, and the rows take each away. Without
// Combustion supply drops from 26 to 3; without Industrialization demand becomes -999.
std::vector<RuleCase> oilRows() {
  return {
      {"example: 30 / 6 doubled for size 8", exampleCity(), 26, 10},
      {"without combustion supply / 8", example([](City& c) { without(c, TF::Combustion); }), 3, 10},
      {"continent 9 without combustion: 39 / 8", example([](City& c) {
         c.continent = 9;
         without(c, TF::Combustion);
       }),
       4, 10},
      {"size 38", example([](City& c) { c.citySize = 38; }), 52, 100},
      {"size 37", example([](City& c) { c.citySize = 37; }), 26, 90},
      {"size 2 halves", example([](City& c) { c.citySize = 2; }), 26, 2},
      {"automobile triples", example([](City& c) { c.advances.push_back(TF::Automobile); }), 26, 30},
      {"size 3: 6 x 0.75 = 4.5 rounds to 4", example([](City& c) {
         // Techs 36 and 18 are paired with sizes 3 and 6 so that both products land exactly on
         // 4.5. The expected 4 in each shows the tie goes down to the even neighbour.
         c.citySize = 3;
         c.techCount = 36;
       }),
       kUnchecked, 4},
      {"size 6: 3 x 1.5 = 4.5 rounds to 4", example([](City& c) {
         c.citySize = 6;
         c.techCount = 18;
       }),
       kUnchecked, 4},
      {"without industrialization", example([](City& c) { without(c, TF::Industrialization); }), 26, -999},
      {"-999 halved is -499", example([](City& c) {
         // The Mass Transit halving truncates toward zero, so -499.5 becomes -499.
         without(c, TF::Industrialization);
         c.improvements = {IF::MassTransit};
       }),
       kUnchecked, -499},
      // -999, round(-1498.5) = -1498, -2996, -1498, -749.
      {"the later steps still work on -999", example([](City& c) {
         // Each improvement keeps scaling the running value, -999 included. The -1498.5 tie goes
         // to -1498, the even neighbour, not away from zero.
         without(c, TF::Industrialization);
         c.improvements = {IF::Factory, IF::Superhighway, IF::MassTransit, IF::RecyclingCenter};
       }),
       kUnchecked, -749},
  };
}

using ScoreOil = RuleTable<scoreOil, Commodity::Oil>;
TEST_P(ScoreOil, SupplyAndDemand) { checkRow(); }
INSTANTIATE_TEST_SUITE_P(, ScoreOil, namedRuleRows(oilRows()), test::RowName{});

// Demand by size alone, where the bracket edges are what goes wrong.
struct SizeCase {
  int citySize;
  int demand;
};

// Rows are named by size, so a failure names the size at the broken edge.
std::string sizeName(const SizeCase& c) { return "size " + std::to_string(c.citySize); }

// 60 techs: 10 before the size factor.
constexpr SizeCase kOilDemandBySize[] = {{2, 5},    {3, 8},    {4, 8},    {5, 15},   {7, 15},   {8, 20},
                                         {9, 20},   {10, 40},  {12, 40},  {13, 50},  {17, 50},  {18, 60},
                                         {19, 60},  {20, 120}, {22, 120}, {23, 140}, {27, 140}, {28, 160},
                                         {32, 160}, {33, 180}, {37, 180}, {38, 200}, {100, 200}};

// Unlike RuleTable, the row holds no city; the test body builds one and picks the value to check.
class ScoreOilBySize : public test::TableTest<SizeCase> {};

// With 60 techs demand is 10 before the size factor, so each expected value is ten times that
// factor: size 9 gives 20 and size 10 gives 40. The table has a row on each side of every change,
// so moving an edge by one fails a row.
TEST_P(ScoreOilBySize, DemandFactor) {
  const Scores scores = runRule(scoreOil, example([](City& city) {
                                  city.citySize = row().citySize;
                                  city.techCount = 60;
                                }));
  EXPECT_EQ(scores.demand[index(Commodity::Oil)], row().demand);
}

INSTANTIATE_TEST_SUITE_P(, ScoreOilBySize, test::namedRows(kOilDemandBySize, sizeName), test::RowName{});

std::vector<RuleCase> saltRows() {
  // Continents 1, 2, 3 and 5 all give supply 30 and continent 4 gives 20, so among the continents
  // tried only 4 misses the 1.5 factor.
  return {
      {"example: 20 x 1.5 on continent 1; 52 - 15", exampleCity(), 30, 37},
      {"12 techs: 23 x 1.5 = 34.5 rounds to 34", example([](City& c) { c.techCount = 12; }), 34, 46},
      {"without pottery / 3", example([](City& c) { without(c, TF::Pottery); }), 10, 37},
      {"aqueduct on continent 2", example([](City& c) {
         // With the aqueduct on continent 2, supply and demand stay at the example's 30 and 37.
         c.continent = 2;
         c.improvements = {IF::Aqueduct};
       }),
       30, 37},
      {"continent 3 x 1.5", example([](City& c) { c.continent = 3; }), 30, kUnchecked},
      {"continent 5 x 1.5", example([](City& c) { c.continent = 5; }), 30, kUnchecked},
      {"continent 4 as is", example([](City& c) { c.continent = 4; }), 20, kUnchecked},
  };
}

using ScoreSalt = RuleTable<scoreSalt, Commodity::Salt>;
TEST_P(ScoreSalt, SupplyAndDemand) { checkRow(); }
INSTANTIATE_TEST_SUITE_P(, ScoreSalt, namedRuleRows(saltRows()), test::RowName{});

// Demand rises 8 per size to 40 at size 5, then 4 per size to 60 at 10, 2 per size to 70 at 15,
// and 1 per size to 75 at 20, then stays at 75. The rows sit at each change of slope.
constexpr SizeCase kSaltDemandBySize[] = {{1, 8},   {5, 40},  {6, 44},  {10, 60}, {11, 62},
                                          {15, 70}, {16, 71}, {19, 74}, {20, 75}, {60, 75}};

class ScoreSaltBySize : public test::TableTest<SizeCase> {};

// Techs are 0 in every row, so size is the only input that changes between rows.
TEST_P(ScoreSaltBySize, DemandCurve) {
  const Scores scores = runRule(scoreSalt, example([](City& city) {
                                  city.citySize = row().citySize;
                                  city.techCount = 0;
                                }));
  EXPECT_EQ(scores.demand[index(Commodity::Salt)], row().demand);
}

INSTANTIATE_TEST_SUITE_P(, ScoreSaltBySize, test::namedRows(kSaltDemandBySize, sizeName), test::RowName{});

// On a width of 83 the middle column is 41: X 40 is 40 from the side and
// not east of the middle.  Y 10 is 10 from the top.
City silkCity() {
  return example([](City& c) {
    c.width = 83;
    c.y = 10;
  });
}

// Calls silkCity afresh for each row instead of copying one captured base.
std::vector<RuleCase> silkRows() {
  auto with = [](auto change) {
    City c = silkCity();
    change(c);
    return c;
  };
  // City numbers 4 and 5 lose the 1.5 factor, so 79 doubled for size 8 gives 158, while 6 and 7
  // keep 236. Size 2 quarters 118 to 29.5 and expects 29, so that step drops the fraction. X 44 is
  // 3 east of the middle column 41 and lifts supply from 14 to 20.
  return {
      // D: 8 + 1 + 2 + 8 + 20 + 40 = 79, round(118.5) = 118 for city number 6
      // on continent 1, doubled for size 8.
      {"example", silkCity(), 14, 236},
      {"3 east of the middle", with([](City& c) { c.x = 44; }), 20, 234},
      {"English on continent 5", with([](City& c) {
         c.civ = index(Civ::English);
         c.continent = 5;
       }),
       56, 158},
      {"continent 0 doubles supply", with([](City& c) { c.continent = 0; }), 28, 158},
      {"city number 4", with([](City& c) { c.cityNumber = 4; }), kUnchecked, 158},
      {"city number 5", with([](City& c) { c.cityNumber = 5; }), kUnchecked, 158},
      {"city number 7", with([](City& c) { c.cityNumber = 7; }), kUnchecked, 236},
      {"size 2 quarters", with([](City& c) { c.citySize = 2; }), kUnchecked, 29},
      {"size 3 halves", with([](City& c) { c.citySize = 3; }), kUnchecked, 59},
      {"size 6 halves", with([](City& c) { c.citySize = 6; }), kUnchecked, 59},
      {"size 7 as is", with([](City& c) { c.citySize = 7; }), kUnchecked, 118},
  };
}

using ScoreSilk = RuleTable<scoreSilk, Commodity::Silk>;
TEST_P(ScoreSilk, SupplyAndDemand) { checkRow(); }
INSTANTIATE_TEST_SUITE_P(, ScoreSilk, namedRuleRows(silkRows()), test::RowName{});

// The example sits at X 40, Y 25, a sum of 65 with residue 2, so demand keeps 64. Y 26 makes 66,
// residue 0, which is Silver's own, and Chemistry lifts demand to 96, 1.5 times 64.
std::vector<RuleCase> silverRows() {
  return {
      {"one column off the middle; 65 mod 3 = 2 leaves demand alone",
       example([](City& c) { c.advances.push_back(TF::Chemistry); }), 10, 64},
      {"66 mod 3 = 0: chemistry", example([](City& c) {
         c.y = 26;
         c.advances.push_back(TF::Chemistry);
       }),
       10, 96},
      {"chemistry, economics, computers", example([](City& c) {
         c.y = 26;
         c.advances.insert(c.advances.end(), {TF::Chemistry, TF::Economics, TF::Computers});
       }),
       10, 24},
      {"Persians with bank and cathedral", example([](City& c) {
         c.y = 26;
         c.civ = index(Civ::Persians);
         c.improvements = {IF::Bank, IF::Cathedral};
       }),
       10, 288},
      {"no hills or mountains: the distance is not added", example([](City& c) {
         // X moves to 10 as well, and with no hills or mountains the larger distance from the
         // middle column still leaves supply at 0.
         c.x = 10;
         c.terrain.hills = 0;
         c.terrain.mountains = 0;
       }),
       0, 64},
      {"continent 9", example([](City& c) { c.continent = 9; }), 15, 64},
      {"size 4 without iron working: halved twice", example([](City& c) {
         // Size 4 and the missing Iron Working each halve supply: 10 to 5 to 2.5, expected as 2.
         c.citySize = 4;
         without(c, TF::IronWorking);
       }),
       2, 32},
  };
}

using ScoreSilver = RuleTable<scoreSilver, Commodity::Silver>;
TEST_P(ScoreSilver, SupplyAndDemand) { checkRow(); }
INSTANTIATE_TEST_SUITE_P(, ScoreSilver, namedRuleRows(silverRows()), test::RowName{});

}  // namespace
}  // namespace ledgerwick
