// Spice, Uranium, Wine and Wool.
#include "rule_inputs.h"
#include "rules.h"

namespace ledgerwick {
using namespace rule_inputs;

void ScoreSpice(const FieldValues& v, Scores& scores) {
  const Int32 dryLand = Desert(v) + Swamp(v);
  const Int32 water = River(v) + Ocean(v);
  Int32 s = roundHalfEven((1.5 * Jungle(v).value() + dryLand.value()) * water.value());
  if (MiddleRowDistance(v) < 10) s = twice(s);
  s = s - MiddleRowDistance(v);
  if (Continent(v) == 1) s = halve(s);
  const Int32 continentSize = ContinentSize(v);
  if (continentSize < 26) {
    s = twice(s);
  } else if (continentSize > 300) {
    s = halve(s);
  }
  Int32 d = continentSize / 10;
  const Int32 size = CitySize(v);
  if (size < 4) {
    d = halve(d);
  } else if (size > 7) {
    d = twice(d);
  }
  if (((X(v) + Y(v)) / 2) % 2 == 0 && continentSize > 400) d = 0;
  if (v.has(TechFlag::Refrigeration)) d = halve(d);
  scores.set(Commodity::Spice, s, d);
}

void ScoreUranium(const FieldValues& v, Scores& scores) {
  Int32 s = (Tundra(v) + Desert(v) + Glacier(v)) * (Mountains(v) + 1) * (River(v) + Hills(v) + 1);
  const double techs = Techs(v).value();
  Int32 d = roundHalfEven(techs * techs);
  const Int32 size = CitySize(v);
  if (size < 3) {
    d = d / 8;
    s = 0;
  } else if (between(size, 3, 7)) {
    s = s / 6;
    d = d / 4;
  } else if (between(size, 8, 12)) {
    s = s / 3;
    d = halve(d);
  } else if (between(size, 13, 17)) {
    s = halve(s);
  } else if (between(size, 18, 22)) {
    s = (2 * s) / 3;
  } else if (between(size, 23, 27)) {
    s = (5 * s) / 6;
  }
  if (!v.has(TechFlag::NuclearFission)) {
    d = kImpossibleScore;
    s = kImpossibleScore;
  }
  if (v.has(ImprovementFlag::NuclearPlant)) d = twice(d);
  if (v.has(ImprovementFlag::SDI)) d = twice(d);
  scores.set(Commodity::Uranium, s, d);
}

void ScoreWine(const FieldValues& v, Scores& scores) {
  const Int32 vineyards = 4 * Plains(v);
  const Int32 wetLand = 5 * River(v) - Grassland(v);
  Int32 s = vineyards < wetLand ? vineyards : wetLand;
  s = s + SideDistance(v) / 4;
  const Int32 size = CitySize(v);
  if (size < 3) {
    s = halve(s);
  } else if (between(size, 8, 10)) {
    s = twice(s);
  }
  if (Y(v) < (H(v) - 1) / 2) s = twice(s);
  if (Continent(v) % 4 == 2) s = times1_5(s);
  if (v.isCiv(Civ::Aztecs)) s = twice(s);
  const Int32 d = absolute(X(v) - Y(v)) + 4 * ((size + 7) / 5);
  scores.set(Commodity::Wine, s, d);
}

void ScoreWool(const FieldValues& v, Scores& scores) {
  const Int32 s = (2 * Hills(v) + Grassland(v) + River(v) / 2) *
                  (Glacier(v) + Tundra(v) + 2 + InOuterSixth(v));
  Int32 d = 2 * Plains(v) + Forest(v) + 2 * QuarterRowDistance(v);
  if (v.has(TechFlag::Industrialization)) d = twice(d);
  scores.set(Commodity::Wool, s, d);
}

}  // namespace ledgerwick
