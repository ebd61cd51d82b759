// Dye, Gems, Gold and Hides.
#include "rule_inputs.h"
#include "rules.h"

namespace ledgerwick {
using namespace rule_inputs;

Int32 rule_inputs::preciousDemandSteps(const FieldValues& v, Int32 d) {
  if (v.has(TechFlag::Chemistry)) d = times1_5(d);
  if (v.has(TechFlag::Economics)) d = halve(d);
  if (v.has(TechFlag::Computers)) d = halve(d);
  if (v.isCiv(Civ::Persians)) d = twice(d);
  if (v.has(ImprovementFlag::Bank)) d = times1_5(d);
  if (v.has(ImprovementFlag::Cathedral)) d = times1_5(d);
  return d;
}

void ScoreDye(const FieldValues& v, Scores& scores) {
  Int32 s = 2 * River(v) + 10 * Grassland(v) - 2 * Plains(v);
  Int32 d = Roads(v) + scores.supply[index(Commodity::Cloth)];
  if (Continent(v) % 4 == 0) s = twice(s);
  if (v.has(TechFlag::Chemistry)) d = halve(d);
  if (v.has(TechFlag::MassProduction)) d = halve(d);
  scores.set(Commodity::Dye, s, d);
}

void ScoreGems(const FieldValues& v, Scores& scores) {
  Int32 s = (Mountains(v) + 1) * (Desert(v) + 1) * (Swamp(v) + 1) + Plains(v);
  if (Continent(v) == 7) s = times1_5(s);
  const Int32 size = CitySize(v);
  if (size < 8) {
    s = halve(s);
  } else if (between(size, 13, 17)) {
    s = times1_5(s);
  } else if (size > 17) {
    s = twice(s);
  }
  Int32 d = 8 * size;
  d = (X(v) + Y(v)) % 3 == 1 ? preciousDemandSteps(v, d) : Int32(kImpossibleScore);
  scores.set(Commodity::Gems, s, d);
}

void ScoreGold(const FieldValues& v, Scores& scores) {
  Int32 s = (2 * Mountains(v) + Hills(v) + 2) * (River(v) + 2);
  if (Mountains(v) < 3) s = halve(s);
  const Int32 size = CitySize(v);
  if (size > 9) {
    s = 4 * s;
  } else if (between(size, 5, 9)) {
    s = twice(s);
  }
  Int32 d = 8 * size;
  d = (X(v) + Y(v)) % 3 == 2 ? preciousDemandSteps(v, d) : Int32(kImpossibleScore);
  scores.set(Commodity::Gold, s, d);
}

void ScoreHides(const FieldValues& v, Scores& scores) {
  Int32 s = 6 * Tundra(v) + 4 * Forest(v) + 6 * Glacier(v) + 3 * Jungle(v) + 3 * River(v);
  Int32 d = roundHalfEven(1.5 * MiddleRowDistance(v).value() + RoughLand(v).value());
  const Int32 techs = Techs(v);
  if (techs < 10) {
    d = 4 * d;
  } else if (between(techs, 10, 19)) {
    d = twice(d);
  } else if (techs > 47) {
    d = halve(d);
  }
  const Int32 size = CitySize(v);
  if (size < 3 && techs < 48) {
    s = twice(s);
    d = twice(d);
  } else if (size > 7) {
    s = roundHalfEven(s.value() / 2.0);  // rounds, unlike halve: 7 gives 4
  }
  if (techs < 16) {
    s = 4 * s;
  } else if (between(techs, 16, 23)) {
    s = twice(s);
  } else if (techs > 47) {
    s = halve(s);
  }
  if (v.has(TechFlag::Industrialization)) d = d / 3;
  if (v.has(TechFlag::MassProduction)) d = 0;
  scores.set(Commodity::Hides, s, d);
}

}  // namespace ledgerwick
