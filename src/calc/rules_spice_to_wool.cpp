// Spice, Uranium, Wine and Wool.
#include "rule_inputs.h"
#include "rules.h"

namespace ledgerwick {
using namespace rule_inputs;

void scoreSpice(const FieldValues& v, Scores& scores) {
  const Int32 dryLand = desert(v) + swamp(v);
  const Int32 water = river(v) + ocean(v);
  // Example: 3 Jungle, 2 Desert plus Swamp and 2 River plus Ocean give (4.5 + 2) * 2 = 13.
  Int32 s = roundHalfEven((1.5 * jungle(v).value() + dryLand.value()) * water.value());
  // Cities closer than 10 to the middle row are doubled first and lose that distance afterwards,
  // so the subtraction itself is never doubled.
  if (middleRowDistance(v) < 10) s = twice(s);
  s = s - middleRowDistance(v);
  if (continent(v) == 1) s = halve(s);
  const Int32 land = continentSize(v);
  if (land < 26) {
    s = twice(s);
  } else if (land > 300) {
    s = halve(s);
  }
  Int32 d = land / 10;
  const Int32 size = citySize(v);
  if (size < 4) {
    d = halve(d);
  } else if (size > 7) {
    d = twice(d);
  }
  // On a continent size over 400, positions whose halved X + Y is even lose all Spice demand.
  if (((x(v) + y(v)) / 2) % 2 == 0 && land > 400) d = 0;
  if (v.has(TechFlag::Refrigeration)) d = halve(d);
  scores.set(Commodity::Spice, s, d);
}

void scoreUranium(const FieldValues& v, Scores& scores) {
  Int32 s = (tundra(v) + desert(v) + glacier(v)) * (mountains(v) + 1) * (river(v) + hills(v) + 1);
  const double known = techs(v).value();
  Int32 d = roundHalfEven(known * known);
  const Int32 size = citySize(v);
  // Sizes 28 and above keep both values; example: size 10 with 40 advances gives demand 1600,
  // halved to 800.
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
  // Without Nuclear Fission, both sides become kImpossibleScore whatever the size steps gave.
  if (!v.has(TechFlag::NuclearFission)) {
    d = kImpossibleScore;
    s = kImpossibleScore;
  }
  if (v.has(ImprovementFlag::NuclearPlant)) d = twice(d);
  if (v.has(ImprovementFlag::SDI)) d = twice(d);
  scores.set(Commodity::Uranium, s, d);
}

void scoreWine(const FieldValues& v, Scores& scores) {
  const Int32 vineyards = 4 * plains(v);
  const Int32 wetLand = 5 * river(v) - grassland(v);
  // Supply takes the smaller of 4 Plains and 5 River - Grassland, so plenty of Grassland can make
  // it negative.
  Int32 s = vineyards < wetLand ? vineyards : wetLand;
  s = s + sideDistance(v) / 4;
  const Int32 size = citySize(v);
  if (size < 3) {
    s = halve(s);
  } else if (between(size, 8, 10)) {
    s = twice(s);
  }
  // Only cities whose Y lies below (height - 1) / 2 double their supply here.
  if (y(v) < (h(v) - 1) / 2) s = twice(s);
  if (continent(v) % 4 == 2) s = times1_5(s);
  if (v.isCiv(Civ::Aztecs)) s = twice(s);
  // Example: size 8 gives 4 * (15 / 5) = 12, added to the distance between X and Y.
  const Int32 d = absolute(x(v) - y(v)) + 4 * ((size + 7) / 5);
  scores.set(Commodity::Wine, s, d);
}

void scoreWool(const FieldValues& v, Scores& scores) {
  // No flag or size step changes supply; only Industrialization changes the result, by doubling
  // demand.
  const Int32 s = (2 * hills(v) + grassland(v) + river(v) / 2) * (glacier(v) + tundra(v) + 2 + inOuterSixth(v));
  Int32 d = 2 * plains(v) + forest(v) + 2 * quarterRowDistance(v);
  if (v.has(TechFlag::Industrialization)) d = twice(d);
  scores.set(Commodity::Wool, s, d);
}

}  // namespace ledgerwick
