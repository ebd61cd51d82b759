// The sixteen demand scores, in the game's order (Cloth first, from the
// unmodified Hides base), each step as the game takes it.  Copper, Dye and
// Oil read the raw supply scores.
#include <cstdlib>

#include "game_rule_terms.h"

namespace ledgerwick::game_rule {
namespace {

constexpr std::size_t at(Commodity commodity) { return static_cast<std::size_t>(index(commodity)); }

// With 2 tundra tiles, distance 6, 1 mountain and 3 forest tiles: 10 + 18 / 2 + 2 + 3 = 24. Cloth
// and Hides both start from this value.
std::int32_t hidesBase(const Terms& city) {
  return 5 * city.tundraTiles + (3 * city.distanceFromEquator) / 2 + 2 * city.mountainTiles + city.forestTiles;
}

std::int32_t cloth(const Terms& city, std::int32_t hidesBaseScore) {
  // The Hides base only counts from 10 advances on. With 2 hills, 3 forests, 25 advances and base
  // 24: 8 + 12 + (2 * 24) / 8 = 26.
  return 4 * city.hillsTiles + 4 * city.forestTiles + ((city.advanceCount / 10) * hidesBaseScore) / 8;
}

// The steps run in order. With Mass Production the score becomes 1 whatever came before. The later
// advance tests still apply: fewer than 10 advances multiplies by 4, 10 to 19 multiplies by 2, and
// more than 47 halves.
std::int32_t hides(const Terms& city, std::int32_t hidesBaseScore) {
  std::int32_t score = hidesBaseScore;
  if (city.size < 3) score *= 2;
  if (city.has(TechFlag::Industrialization)) score /= 3;
  if (city.has(TechFlag::MassProduction)) score = 1;
  if (city.advanceCount < 10) score <<= 1;
  if (city.advanceCount < 20) score <<= 1;
  if (city.advanceCount > 47) score /= 2;
  return score;
}

std::int32_t wool(const Terms& city) {
  // This measures the distance from the quarter-height row rather than from the equator. On a map
  // 80 high with distance 12: 2 * |20 - 12| = 16 before the plains and forest terms.
  std::int32_t score =
      2 * std::abs((city.mapHeight >> 2) - city.distanceFromEquator) + 2 * city.plainsTiles + city.forestTiles;
  if (city.has(TechFlag::Industrialization)) score <<= 1;
  return score;
}

std::int32_t beads(const Terms& city) {
  // With distance 10 and 7 ocean tiles: 10 + 42 / 2 = 31. In a city of size 3, plusHalf then gives
  // 46.
  std::int32_t score = city.distanceFromEquator + (3 * (21 - city.oceanTiles)) / 2;
  if (city.size < 4) score = plusHalf(score);
  if (city.size > 11) score /= 2;
  if (city.advanceCount > 47) score /= 2;
  return score;
}

// 8 for each of the first five citizens, 4 for each of the next five, then
// 2 and 1; citizens beyond 20 add nothing.
std::int32_t salt(const Terms& city) {
  // Size 12 gives 40 + 20 + 4 = 64, and the loop stops once no citizens are left. Size 23 gives
  // 75, and the loop ends when perCitizen halves to 0. A size of 0 or less never enters the loop.
  // In every case half the advance count is subtracted at the end.
  std::int32_t score = 0;
  std::int32_t citizensLeft = city.size;
  for (std::int32_t perCitizen = 8; perCitizen != 0 && citizensLeft > 0; perCitizen /= 2) {
    const std::int32_t citizens = clampTo(citizensLeft, 0, 5);
    score += citizens * perCitizen;
    citizensLeft -= citizens;
  }
  return score - city.advanceCount / 2;
}

std::int32_t coal(const Terms& city) {
  std::int32_t score = (city.distanceFromEquator + 10) * city.sizeStep + city.advanceCount;
  // Below size 5 the score is 0, and every later shift keeps it 0.
  if (city.size < 5) score = 0;
  if (city.size < 8) score >>= 1;
  if (city.has(TechFlag::Industrialization)) score <<= 1;
  if (city.has(TechFlag::Electricity)) score <<= 1;
  if (city.has(ImprovementFlag::PowerPlant)) score <<= 1;
  if (city.has(ImprovementFlag::HydroPlant) || city.has(ImprovementFlag::NuclearPlant) ||
      city.has(ImprovementFlag::SolarPlant)) {
    score >>= 3;
  }
  return score;
}

std::int32_t copper(const Terms& city, const ScoreArray& supply) {
  // kStaleAccumulator dominates this sum. A size step of 0 (size 2 or less) makes the score 0.
  std::int32_t score = (city.riverTiles + city.roadTiles + kStaleAccumulator + 1) * city.sizeStep;
  // The comparison is against the raw Copper supply score, before the lesser side is zeroed.
  if (score <= supply[at(Commodity::Copper)]) score >>= 1;
  if (city.has(ImprovementFlag::MarketPlace)) score = plusHalf(score);
  if (city.has(ImprovementFlag::Bank)) score = plusHalf(score);
  if (city.has(TechFlag::Electricity)) score = plusHalf(score);
  if (city.has(TechFlag::Computers)) score /= 4;
  if (city.size < 5) score >>= 1;
  return score;
}

std::int32_t dye(const Terms& city, const ScoreArray& supply) {
  // This reads the raw Cloth supply score, not the Cloth demand computed above.
  std::int32_t score = supply[at(Commodity::Cloth)] + city.roadTiles + kStaleAccumulator;
  if (city.has(TechFlag::Chemistry)) score /= 2;
  if (city.has(TechFlag::MassProduction)) score /= 2;
  return score;
}

std::int32_t wine(const Terms& city) { return 4 * city.sizeStep + 4 + std::abs(city.x - city.y); }

std::int32_t silk(const Terms& city) {
  std::int32_t score = 2 * ((city.mapHeight >> 1) - city.distanceFromEquator) - city.distanceFromMiddleColumn +
                       (city.mapWidth >> 1) + 4 * city.jungleTiles + city.plainsTiles / 2 + 2 * city.swampTiles +
                       4 * city.desertTiles;
  // A size step of 0 halves the score, 1 leaves it, and 2 or more doubles it.
  score = shiftBy(score, clampTo(city.sizeStep - 1, -1, 1));
  if (city.landBody == 1 && (city.inputs.slot & 2) != 0) score = plusHalf(score);
  if (city.size < 7) score >>= 1;
  return score;
}

// Silver, Gems and Gold: the city's position picks which of them gets
// 8 x size and the modifiers; Silver keeps the plain 8 x size otherwise.
void precious(const Terms& city, ScoreArray& demand) {
  // Silver is set to 8 × size and the other two to 0 before the pick. When the pick lands on
  // Silver, its plain value is replaced by the modified one. For example, x 10 and y 5 give 15 % 3
  // = 0, which picks Silver; x + y = 16 would pick Gems.
  const std::int32_t base = city.size << 3;
  demand[at(Commodity::Silver)] = base;
  demand[at(Commodity::Gems)] = 0;
  demand[at(Commodity::Gold)] = 0;
  constexpr Commodity kByRemainder[3] = {Commodity::Silver, Commodity::Gems, Commodity::Gold};
  std::int32_t& score = demand[at(kByRemainder[(city.x + city.y) % 3])];
  score = base;
  if (city.has(ImprovementFlag::Cathedral) || city.inputs.michelangelo) score = (score * 3) >> 1;
  if (city.has(ImprovementFlag::Bank)) score = (score * 3) >> 1;
  if (city.has(TechFlag::Economics)) score >>= 1;
  if (city.has(TechFlag::Computers)) score >>= 1;
  if (city.tribeIs(index(Civ::Spanish))) score <<= 1;
}

std::int32_t spice(const Terms& city) {
  // Only advances beyond 12 count against the score. A land body of 250 tiles with 20 advances
  // gives 25 - 8 = 17.
  std::int32_t score = city.landBodySize / 10 - std::max(city.advanceCount - 12, 0);
  if (city.size < 4) score /= 2;
  if (city.landBodySize > 400) {
    if (city.size > 7) score <<= 1;
    // -x - y is a multiple of 4 exactly when x + y is, so on large land bodies every such position
    // gets 0.
    if (((-city.x - city.y) & 3) == 0) score = 0;
  }
  if (city.has(TechFlag::Refrigeration)) score >>= 1;
  return score;
}

std::int32_t oil(const Terms& city, const ScoreArray& supply) {
  // A negative score is skipped when the lists are ranked, so without Industrialization Oil cannot
  // be demanded from the scores.
  if (!city.has(TechFlag::Industrialization)) return -1;
  std::int32_t score = (city.advanceCount / 3) * (city.sizeStep + 2);
  if (score <= supply[at(Commodity::Oil)]) score >>= 1;
  if (!city.has(ImprovementFlag::Factory)) {
    // Without a Factory the shifts stack: below size 5 the score is divided by 8, from 5 to 9 by
    // 4, and from 10 to 19 by 2.
    if (city.size < 5) score >>= 1;
    if (city.size < 10) score >>= 1;
    if (city.size < 20) score >>= 1;
  } else {
    score = (score * 3) / 2;
  }
  if (city.has(TechFlag::Automobile)) score *= 3;
  if (city.has(ImprovementFlag::Superhighway)) score <<= 1;
  if (city.has(ImprovementFlag::MassTransit)) score >>= 1;
  if (city.has(ImprovementFlag::RecyclingCenter)) score >>= 1;
  return score;
}

std::int32_t uranium(const Terms& city) {
  if (!city.has(TechFlag::NuclearFission)) return -1;
  // A size step of 0 shifts the squared advance count right by 3, and a step of 1 by 2. A step of
  // 3 or more leaves it unshifted. With 60 advances and a step of 1: 3600 >> 2 = 900.
  std::int32_t score = shiftBy(city.advanceCount * city.advanceCount, clampTo(city.sizeStep - 3, -3, 0));
  if (city.has(ImprovementFlag::NuclearPlant) || city.has(ImprovementFlag::SDI)) score <<= 1;
  return score;
}

}  // namespace

void scoreDemand(const Terms& city, const ScoreArray& supply, ScoreArray& demand) {
  const std::int32_t hidesBaseScore = hidesBase(city);
  demand[at(Commodity::Cloth)] = cloth(city, hidesBaseScore);
  demand[at(Commodity::Hides)] = hides(city, hidesBaseScore);
  demand[at(Commodity::Wool)] = wool(city);
  demand[at(Commodity::Beads)] = beads(city);
  demand[at(Commodity::Salt)] = salt(city);
  demand[at(Commodity::Coal)] = coal(city);
  demand[at(Commodity::Copper)] = copper(city, supply);
  demand[at(Commodity::Dye)] = dye(city, supply);
  demand[at(Commodity::Wine)] = wine(city);
  demand[at(Commodity::Silk)] = silk(city);
  // precious writes the Silver, Gems and Gold entries itself.
  precious(city, demand);
  demand[at(Commodity::Spice)] = spice(city);
  demand[at(Commodity::Oil)] = oil(city, supply);
  demand[at(Commodity::Uranium)] = uranium(city);
}

}  // namespace ledgerwick::game_rule
