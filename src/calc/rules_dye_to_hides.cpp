// Dye, Gems, Gold and Hides.
#include "rule_inputs.h"
#include "rules.h"

namespace ledgerwick {
using namespace rule_inputs;

// Each step works on the result of the one before: a Persian city with a Bank and demand 16 gets
// 32, then 48.
Int32 rule_inputs::preciousDemandSteps(const FieldValues& v, Int32 d) {
  if (v.has(TechFlag::Chemistry)) d = times1_5(d);
  if (v.has(TechFlag::Economics)) d = halve(d);
  if (v.has(TechFlag::Computers)) d = halve(d);
  if (v.isCiv(Civ::Persians)) d = twice(d);
  if (v.has(ImprovementFlag::Bank)) d = times1_5(d);
  if (v.has(ImprovementFlag::Cathedral)) d = times1_5(d);
  return d;
}

void scoreDye(const FieldValues& v, Scores& scores) {
  Int32 s = 2 * river(v) + 10 * grassland(v) - 2 * plains(v);
  // Dye demand adds the Cloth supply already stored in scores, after Cloth's advances and
  // Industrialization steps.
  Int32 d = roads(v) + scores.supply[index(Commodity::Cloth)];
  // Continent 0 counts as a multiple of 4 here.
  if (continent(v) % 4 == 0) s = twice(s);
  if (v.has(TechFlag::Chemistry)) d = halve(d);
  if (v.has(TechFlag::MassProduction)) d = halve(d);
  scores.set(Commodity::Dye, s, d);
}

void scoreGems(const FieldValues& v, Scores& scores) {
  Int32 s = (mountains(v) + 1) * (desert(v) + 1) * (swamp(v) + 1) + plains(v);
  if (continent(v) == 7) s = times1_5(s);
  const Int32 size = citySize(v);
  // Sizes 8 to 12 leave supply unchanged.
  if (size < 8) {
    s = halve(s);
  } else if (between(size, 13, 17)) {
    s = times1_5(s);
  } else if (size > 17) {
    s = twice(s);
  }
  Int32 d = 8 * size;
  // Only positions whose X + Y leaves remainder 1 on division by 3 get Gems demand; every other
  // position gets kImpossibleScore, and Gold does the same with remainder 2.
  d = (x(v) + y(v)) % 3 == 1 ? preciousDemandSteps(v, d) : Int32(kImpossibleScore);
  scores.set(Commodity::Gems, s, d);
}

void scoreGold(const FieldValues& v, Scores& scores) {
  Int32 s = (2 * mountains(v) + hills(v) + 2) * (river(v) + 2);
  // Example: 2 Mountains, 1 Hills and 1 River give (4 + 1 + 2) * 3 = 21, which this halves since
  // there are fewer than 3 Mountains; sizes below 5 then leave it.
  if (mountains(v) < 3) s = halve(s);
  const Int32 size = citySize(v);
  if (size > 9) {
    s = 4 * s;
  } else if (between(size, 5, 9)) {
    s = twice(s);
  }
  Int32 d = 8 * size;
  d = (x(v) + y(v)) % 3 == 2 ? preciousDemandSteps(v, d) : Int32(kImpossibleScore);
  scores.set(Commodity::Gold, s, d);
}

void scoreHides(const FieldValues& v, Scores& scores) {
  Int32 s = 6 * tundra(v) + 4 * forest(v) + 6 * glacier(v) + 3 * jungle(v) + 3 * river(v);
  Int32 d = roundHalfEven(1.5 * middleRowDistance(v).value() + roughLand(v).value());
  const Int32 advances = techs(v);
  if (advances < 10) {
    d = 4 * d;
  } else if (between(advances, 10, 19)) {
    d = twice(d);
  } else if (advances > 47) {
    d = halve(d);
  }
  const Int32 size = citySize(v);
  // A city under size 3 with 48 or more advances moves on to the next test, which fails, so
  // neither side changes here.
  if (size < 3 && advances < 48) {
    s = twice(s);
    d = twice(d);
  } else if (size > 7) {
    s = roundHalfEven(s.value() / 2.0);  // rounds, unlike halve: 7 gives 4
  }
  // This second advances bracket, for supply, runs after the size step, so a small city with few
  // advances has its supply doubled and then multiplied by 4.
  if (advances < 16) {
    s = 4 * s;
  } else if (between(advances, 16, 23)) {
    s = twice(s);
  } else if (advances > 47) {
    s = halve(s);
  }
  if (v.has(TechFlag::Industrialization)) d = d / 3;
  // Mass Production zeroes demand whether or not Industrialization divided it first.
  if (v.has(TechFlag::MassProduction)) d = 0;
  scores.set(Commodity::Hides, s, d);
}

}  // namespace ledgerwick
