// From the 32 scores to the two lists the game stores.
#include <algorithm>

#include "game_rule_terms.h"

namespace ledgerwick::game_rule {
namespace {

using List = GameList;

// Of each commodity only the side with the larger score keeps it.
void zeroLesserSides(ScoreArray& supply, ScoreArray& demand) {
  for (std::size_t i = 0; i < supply.size(); ++i) {
    if (supply[i] < demand[i] && supply[i] > 0) {
      supply[i] = 0;
    } else if (supply[i] >= demand[i] && demand[i] > 0) {
      demand[i] = 0;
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
  for (ListedGood& entry : list) {
    int best = -1;
    for (int i = kCommodityCount - 1; i >= 0; --i) {
      const std::int32_t score = scores[static_cast<std::size_t>(i)];
      if (score < 0 || (taken >> i) & 1) continue;
      if (best < 0 || score > scores[static_cast<std::size_t>(best)]) best = i;
    }
    entry = {static_cast<Commodity>(best), false};
    taken = static_cast<std::uint16_t>(taken | (1u << best));
  }
  return list;
}

bool contains(const List& list, int value) {
  return std::any_of(list.begin(), list.end(), [&](ListedGood entry) { return index(entry.good) == value; });
}
bool holdsOilOrUranium(const List& list) {
  return std::any_of(list.begin(), list.end(), [](ListedGood entry) { return entry.good > Commodity::Gold; });
}

// The middle entry of each list may be replaced by a commodity picked from
// the city's position, or by Oil or Uranium.  Both decisions look at the
// lists as ranked.
void placePositionSlots(const Terms& city, List& supply, List& demand) {
  const bool early = city.advanceCount < 32;
  const std::int32_t demandPick = early ? (5 * city.y + 3 * city.x) % 14 : (5 * city.y + 3 * city.x) % 9 + 5;
  const std::int32_t supplyPick = early ? (7 * city.y + 13 * city.x) % 14 : (7 * city.y + 13 * city.x) % 9 + 5;
  const auto listed = [&](std::int32_t commodity) {
    return contains(supply, commodity) || contains(demand, commodity);
  };
  const bool demandPickListed = listed(demandPick);
  const bool supplyPickListed = supplyPick == demandPick || listed(supplyPick);
  const bool oilOrUraniumSupplied = holdsOilOrUranium(supply);
  const bool oilOrUraniumDemanded = holdsOilOrUranium(demand);

  if (!demandPickListed) {
    demand[1] = {static_cast<Commodity>(demandPick), false};
  } else if (!oilOrUraniumDemanded && city.has(TechFlag::NuclearFission)) {
    demand[1] = {Commodity::Uranium, false};
  }
  if (!supplyPickListed) {
    supply[1] = {static_cast<Commodity>(supplyPick), false};
  } else if (!oilOrUraniumSupplied && city.has(TechFlag::Industrialization)) {
    supply[1] = {Commodity::Oil, false};
  }
}

// The game marks a good by negating its number, which leaves Hides unmarked.
void markCarried(List& list, std::uint16_t carried) {
  for (ListedGood& entry : list) {
    if (entry.good != Commodity::Hides && (carried >> index(entry.good)) & 1) entry.blocked = true;
  }
}

}  // namespace

GameLists chooseLists(const Terms& city, ScoreArray supply, ScoreArray demand) {
  zeroLesserSides(supply, demand);
  GameLists lists{topThree(supply), topThree(demand)};
  placePositionSlots(city, lists.supply, lists.demand);
  markCarried(lists.supply, city.inputs.carriedOut);
  markCarried(lists.demand, city.inputs.carriedIn);
  return lists;
}

}  // namespace ledgerwick::game_rule
