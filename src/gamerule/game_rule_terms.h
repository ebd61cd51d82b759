// The values the game's rule derives from its inputs before scoring, named
// as the rule's formulas use them.  Private to the rule's sources.  All
// arithmetic is the game's: 32-bit, "/" truncating toward zero, ">>" an
// arithmetic shift rounding toward minus infinity.
#pragma once

#include <algorithm>
#include <cstdint>

#include "calc/scores.h"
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
  explicit Terms(const GameRuleInputs& in);

  const GameRuleInputs& in;
  std::int32_t des, pla, gra, forest, hil, mou, tun, swa, jun, oce;  // Glacier merged into Tundra
  std::int32_t river, roads;
  std::int32_t x, y, w, h;
  std::int32_t size, k;  // k = (size + 2) / 5
  std::int32_t n;        // the owner's advance count
  std::int32_t c, a;     // land body and its size
  std::int32_t dy, dx, east;
  bool south;

  bool has(TechFlag t) const { return in.has(t); }
  bool has(ImprovementFlag b) const { return in.has(b); }
  bool tribeIs(int tribe) const { return in.tribe == tribe; }
};

inline constexpr std::int32_t clampTo(std::int32_t v, std::int32_t lo, std::int32_t hi) {
  return std::min(std::max(v, lo), hi);
}

// v << s for s > 0, v >> -s for s < 0.
inline constexpr std::int32_t shiftBy(std::int32_t v, std::int32_t s) {
  return s > 0 ? v << s : s < 0 ? v >> -s : v;
}

// a x b in the game's 32-bit registers, which wrap.  Only Uranium's last
// product can leave 32 bits for values the inputs' types allow, and only
// for a negative size (a size byte above 127) with a census no map gives.
inline constexpr std::int32_t wrappedProduct(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// The game's "v +½": v + (v >> 1).
inline constexpr std::int32_t plusHalf(std::int32_t v) { return v + (v >> 1); }

void scoreSupply(const Terms& t, ScoreArray& s);
void scoreDemand(const Terms& t, const ScoreArray& s, ScoreArray& d);
// The lists from the raw scores: zeroing, ranking, position slots, blocked marks.
GameLists chooseLists(const Terms& t, ScoreArray s, ScoreArray d);

}  // namespace ledgerwick::game_rule
