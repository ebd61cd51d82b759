// From the 32 scores to the two lists the game stores.
#include <algorithm>

#include "game_rule_terms.h"

namespace ledgerwick::game_rule {
namespace {

using List = std::array<std::int8_t, 3>;

// Of each commodity only the side with the larger score keeps it.
void zeroLesserSides(ScoreArray& s, ScoreArray& d) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] < d[i] && s[i] > 0) {
      s[i] = 0;
    } else if (s[i] >= d[i] && d[i] > 0) {
      d[i] = 0;
    }
  }
}

// The game bubble-sorts ascending, keeping ties in order, and reads from the
// top: the highest score first, of equal scores the higher commodity number.
// Negative scores are skipped; Wool, Gems and Gold supply and Hides, Wool
// and Cloth demand are never negative, so three entries are always found.
List topThree(const ScoreArray& scores) {
  List list{};
  std::uint16_t taken = 0;
  for (std::int8_t& entry : list) {
    int best = -1;
    for (int i = kCommodityCount - 1; i >= 0; --i) {
      const std::int32_t score = scores[static_cast<std::size_t>(i)];
      if (score < 0 || (taken >> i) & 1) continue;
      if (best < 0 || score > scores[static_cast<std::size_t>(best)]) best = i;
    }
    entry = static_cast<std::int8_t>(best);
    taken = static_cast<std::uint16_t>(taken | (1u << best));
  }
  return list;
}

bool contains(const List& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }
bool anyAbove13(const List& list) { return std::any_of(list.begin(), list.end(), [](std::int8_t e) { return e > 13; }); }

// The middle entry of each list may be replaced by a commodity picked from
// the city's position, or by Oil or Uranium.  Both decisions look at the
// lists as ranked.
void placePositionSlots(const Terms& t, List& supply, List& demand) {
  const bool early = t.n < 32;
  const std::int32_t a = early ? (5 * t.y + 3 * t.x) % 14 : (5 * t.y + 3 * t.x) % 9 + 5;
  const std::int32_t b = early ? (7 * t.y + 13 * t.x) % 14 : (7 * t.y + 13 * t.x) % 9 + 5;
  const auto used = [&](std::int32_t v) { return contains(supply, v) || contains(demand, v); };
  const bool aUsed = used(a);
  const bool bUsed = b == a || used(b);
  const bool oilSupplied = anyAbove13(supply);
  const bool oilDemanded = anyAbove13(demand);

  if (!aUsed) {
    demand[1] = static_cast<std::int8_t>(a);
  } else if (!oilDemanded && t.has(TechFlag::NuclearFission)) {
    demand[1] = static_cast<std::int8_t>(index(Commodity::Uranium));
  }
  if (!bUsed) {
    supply[1] = static_cast<std::int8_t>(b);
  } else if (!oilSupplied && t.has(TechFlag::Industrialization)) {
    supply[1] = static_cast<std::int8_t>(index(Commodity::Oil));
  }
}

void markCarried(List& list, std::uint16_t carried) {
  for (std::int8_t& entry : list) {
    if (entry >= 0 && (carried >> entry) & 1) entry = static_cast<std::int8_t>(-entry);
  }
}

}  // namespace

GameLists chooseLists(const Terms& t, ScoreArray s, ScoreArray d) {
  zeroLesserSides(s, d);
  GameLists lists{topThree(s), topThree(d)};
  placePositionSlots(t, lists.supply, lists.demand);
  markCarried(lists.supply, t.in.carriedOut);
  markCarried(lists.demand, t.in.carriedIn);
  return lists;
}

}  // namespace ledgerwick::game_rule
