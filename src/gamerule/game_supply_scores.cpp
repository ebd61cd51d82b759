// The sixteen supply scores, in the game's order, each step as the game
// takes it.
#include "game_rule_terms.h"

namespace ledgerwick::game_rule {
namespace {

std::int32_t hides(const Terms& city) {
  // With 1 jungle, 2 tundra, 3 forest and 2 river tiles: 3 + 12 + 12 + 6 = 33.
  std::int32_t score = 3 * city.jungleTiles + 6 * city.tundraTiles + 4 * city.forestTiles + 3 * city.riverTiles;
  // Fewer than 16 advances quadruples the score through both shifts, and 16 to 23 doubles it. The
  // small-city doubling applies only below 49 advances; from 49 on the score is halved instead.
  if (city.advanceCount < 16) score <<= 1;
  if (city.advanceCount < 24) score <<= 1;
  if (city.advanceCount < 49) {
    if (city.size < 3) score <<= 1;
  } else {
    score /= 2;
  }
  if (city.size > 7) score /= 2;
  return score;
}

std::int32_t wool(const Terms& city) {
  // On a map 60 high the threshold is 20, so a city 25 rows from the equator uses tundraTiles + 3.
  const std::int32_t tundraFactor =
      city.distanceFromEquator > city.mapHeight / 3 ? city.tundraTiles + 3 : city.tundraTiles + 2;
  return (city.riverTiles / 2 + 2 * city.hillsTiles + city.grasslandTiles) * tundraFactor;
}

std::int32_t beads(const Terms& city) {
  std::int32_t score = 8 * city.oceanTiles - city.distanceFromEquator;
  if (city.size > 9) score >>= 1;
  if (city.advanceCount > 32) score >>= 1;
  return score;
}

std::int32_t cloth(const Terms& city) {
  std::int32_t score =
      (3 * city.plainsTiles + city.desertTiles - city.riverTiles) * clampTo(city.advanceCount / 10, 1, 2);
  if (city.has(TechFlag::Industrialization)) score = (score * 3) >> 1;
  if (city.advanceCount < 8) score >>= 1;
  if (city.advanceCount < 16) score >>= 1;
  return score;
}

std::int32_t salt(const Terms& city) {
  std::int32_t score = 3 * city.oceanTiles + 4 * city.desertTiles + 2 * city.swampTiles - city.advanceCount / 6;
  if (!city.has(TechFlag::Pottery)) score /= 3;
  if (city.has(ImprovementFlag::Aqueduct)) score = plusHalf(score);
  // Only land bodies 1, 3 and 5 pass this test.
  if (city.landBody % 2 == 1 && city.landBody < 6) score = plusHalf(score);
  return score;
}

std::int32_t coal(const Terms& city) {
  std::int32_t score =
      (city.jungleTiles + city.plainsTiles + city.forestTiles + city.swampTiles + 1) * city.hillsTiles * 5;
  // A size step of 0 or 1 halves the score, 2 or 3 leaves it, and 4 or more doubles it.
  score = shiftBy(score, std::min(city.sizeStep / 2, 2) - 1);
  if (city.landBody % 2 == 1 && city.landBody > 1) score = plusHalf(score);
  if (city.advanceCount < 20) score >>= 1;
  return score;
}

std::int32_t copper(const Terms& city) {
  const std::int32_t score = 5 * city.mountainTiles + 5 * city.hillsTiles;
  // Land body 0 is excluded before the parity test, so it never doubles.
  return city.landBody != 0 && city.landBody % 2 == 0 ? 2 * score : score;
}

std::int32_t dye(const Terms& city) {
  const std::int32_t base = 5 * city.grasslandTiles - city.plainsTiles + city.riverTiles;
  return city.landBody != 0 && city.landBody % 4 == 0 ? 4 * base : 2 * base;
}

std::int32_t wine(const Terms& city) {
  // The river term is capped at four times the plains count, so a city with no plains gets 0 here.
  const std::int32_t riverOverGrassland = clampTo(5 * city.riverTiles - city.grasslandTiles, 0, 4 * city.plainsTiles);
  std::int32_t score = 2 * riverOverGrassland + ((city.mapWidth >> 1) - city.distanceFromMiddleColumn) / 2;
  if (city.southOfEquator) score >>= 1;
  // A size step of 0 quarters the score, 1 leaves it, and 2 or more doubles it.
  score = shiftBy(score, clampTo(city.sizeStep - 1, -2, 1));
  // This holds for land bodies 2, 6, 10 and so on.
  if (((city.landBody - 2) & 3) == 0) score = plusHalf(score);
  if (city.tribeIs(index(Civ::French))) score <<= 1;
  if (city.size > 10) score >>= 1;
  return score;
}

std::int32_t silk(const Terms& city) {
  std::int32_t score =
      (2 * city.forestTiles + city.jungleTiles + 1) * (city.hillsTiles + 1) + 2 * city.eastOfMiddleColumn;
  if (city.landBody != 0 && city.landBody % 5 == 0) score *= 2;
  if (city.tribeIs(index(Civ::Chinese))) score <<= 1;
  if (city.tribeIs(index(Civ::Aztecs))) score <<= 1;
  return score;
}

std::int32_t silver(const Terms& city) {
  // Without mountains the score is 0, and the hills and column terms are never reached.
  if (city.mountainTiles == 0) return 0;
  std::int32_t score = 8 * city.mountainTiles + city.hillsTiles + city.distanceFromMiddleColumn;
  if (!city.has(TechFlag::IronWorking)) score >>= 1;
  if (city.landBody > 8) score = plusHalf(score);
  if (city.size < 5) score >>= 1;
  return score;
}

std::int32_t spice(const Terms& city) {
  std::int32_t score =
      (3 * city.jungleTiles + 2 * city.swampTiles + 2 * city.desertTiles) * ((city.oceanTiles + city.riverTiles) / 2);
  // A zero product returns at once, so the distance subtraction below cannot turn it negative.
  if (score == 0) return score;
  if (city.distanceFromEquator < 10) score *= 2;
  score -= city.distanceFromEquator;
  if (city.landBodySize < 26) score = plusHalf(score);
  if (city.landBodySize > 300) score >>= 1;
  if (city.landBody == 1) score >>= 1;
  return score;
}

std::int32_t gems(const Terms& city) {
  std::int32_t score = (city.mountainTiles + 1) * (city.swampTiles + 1) * (city.desertTiles + 1) + city.plainsTiles;
  // The multiplication comes before the division. A score of 7 with size step 3 gives 21 / 2 = 10.
  score = clampTo(city.sizeStep, 1, 4) * score / 2;
  if (city.landBody == 7) score = plusHalf(score);
  return score;
}

std::int32_t gold(const Terms& city) {
  std::int32_t score = (city.mountainTiles + city.hillsTiles / 2 + 1) * (city.riverTiles + 2);
  if (city.mountainTiles > 2) score *= 2;
  if (city.size > 4) score <<= 1;
  if (city.size > 9) score <<= 1;
  return score;
}

std::int32_t oil(const Terms& city) {
  std::int32_t score = 8 * city.tundraTiles + 10 * city.desertTiles + 6 * city.swampTiles;
  // A score that ends at 0 returns -1, so Oil is skipped when the supply list is ranked.
  if (!city.inputs.combustionInGame) score >>= 3;
  if (score == 0) return -1;
  // Land body 17 also has the form 8k + 1, so this test must come before the plusHalf branch.
  if (city.landBody == 17) {
    score *= 3;
  } else if (city.landBody > 1 && ((city.landBody - 1) & 7) == 0) {
    score = plusHalf(score);
  }
  // The multiplier is 1 up to size step 7 and 2 from step 8 on.
  return clampTo(city.sizeStep / 2 - 2, 1, 2) * score;
}

std::int32_t uranium(const Terms& city) {
  // Without Nuclear Fission the score is -1, and the entry is skipped in ranking.
  if (!city.has(TechFlag::NuclearFission)) return -1;
  std::int32_t score =
      (city.tundraTiles + city.desertTiles + 1) * (city.hillsTiles + city.riverTiles + 1) * (city.mountainTiles + 1);
  if (city.landBody != 0 && city.landBody % 10 == 0) score = plusHalf(score);
  // The size step is capped at 6, and the product is taken before the division by 6.
  // wrappedProduct keeps the game's 32-bit wrap.
  return wrappedProduct(score, std::min(city.sizeStep, 6)) / 6;
}

using SupplyRule = std::int32_t (*)(const Terms&);

// By commodity number.
constexpr SupplyRule kSupplyRules[kCommodityCount] = {
    hides, wool, beads, cloth, salt, coal, copper, dye, wine, silk, silver, spice, gems, gold, oil, uranium,
};

}  // namespace

void scoreSupply(const Terms& city, ScoreArray& supply) {
  // Each rule reads only the Terms, so the scores do not depend on each other. The i-th rule fills
  // commodity number i.
  for (int i = 0; i < kCommodityCount; ++i) supply[static_cast<std::size_t>(i)] = kSupplyRules[i](city);
}

}  // namespace ledgerwick::game_rule
