// The values the game's rule derives from its inputs before scoring: the
// city's tile census, its size and land body, the owner's advances and where
// the city lies on the map.  Private to the rule's sources.  All
// arithmetic is the game's: 32-bit, "/" truncating toward zero, ">>" an
// arithmetic shift rounding toward minus infinity.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/trade_types.h"
#include "game_rule.h"

namespace ledgerwick::game_rule {

// The game adds the road count to a local it never clears; on its normal
// path that local holds a large value.  On real saves every value from
// 14,000 to 2^28 - 1 gives the same lists; this one leaves the products of
// Copper and Dye demand inside 32 bits.  (A city founded or given a route
// is scored at once with a small, unknowable value there; such lists stay
// out of reach until the city's next recompute.)
inline constexpr std::int32_t kStaleAccumulator = 1'000'000;

struct Terms {
  explicit Terms(const GameRuleInputs& ruleInputs);

  const GameRuleInputs& inputs;
  // The census of the city's 21 tiles; Glacier counts as Tundra.
  std::int32_t desertTiles, plainsTiles, grasslandTiles, forestTiles, hillsTiles, mountainTiles, tundraTiles,
      swampTiles, jungleTiles, oceanTiles;
  std::int32_t riverTiles, roadTiles;
  std::int32_t x, y, mapWidth, mapHeight;  // doubled x and width
  std::int32_t size;
  std::int32_t sizeStep;                // the size in steps of five, rounded: (size + 2) / 5
  std::int32_t advanceCount;            // the owner's
  std::int32_t landBody, landBodySize;  // the body of the city's tile and its land tiles
  // How far the city lies from the map's middle row and middle column, and
  // on which side.
  std::int32_t distanceFromEquator, distanceFromMiddleColumn, eastOfMiddleColumn;
  bool southOfEquator;

  bool has(TechFlag advance) const { return inputs.has(advance); }
  bool has(ImprovementFlag building) const { return inputs.has(building); }
  bool tribeIs(int tribe) const { return inputs.tribe == tribe; }
};

inline constexpr std::int32_t clampTo(std::int32_t value, std::int32_t low, std::int32_t high) {
  return std::min(std::max(value, low), high);
}

// value << places for places > 0, value >> -places for places < 0.
inline constexpr std::int32_t shiftBy(std::int32_t value, std::int32_t places) {
  return places > 0 ? value << places : places < 0 ? value >> -places : value;
}

// left x right in the game's 32-bit registers, which wrap.  Only Uranium's last
// product can leave 32 bits for values the inputs' types allow, and only
// for a negative size (a size byte above 127) with a census no map gives.
inline constexpr std::int32_t wrappedProduct(std::int32_t left, std::int32_t right) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(left) * static_cast<std::uint32_t>(right));
}

// The game's "value +½": value + (value >> 1).
inline constexpr std::int32_t plusHalf(std::int32_t value) { return value + (value >> 1); }

void scoreSupply(const Terms& city, ScoreArray& supply);
void scoreDemand(const Terms& city, const ScoreArray& supply, ScoreArray& demand);
// The lists from the raw scores: zeroing, ranking, position slots, blocked marks.
GameLists chooseLists(const Terms& city, ScoreArray supply, ScoreArray demand);

}  // namespace ledgerwick::game_rule
