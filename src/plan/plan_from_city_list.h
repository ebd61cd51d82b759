// The plan's world from a city list, which holds much less than a saved
// game: every stand-in is marked as an estimate.
// - a city's base trade is unknown: its size stands in (BaseTrade);
// - its lists come from a rule, not from the game (Lists);
// - its routes and Airport are unknown: none (Routes, Airport);
// - a civilization's advances beyond the twelve a list keeps are unknown:
//   none, so Caravan and no reduction (Advances);
// - whether the map is flat is unknown: round, the usual game (MapShape);
// - the size flags follow the game's thresholds on the tile count (SizeFlags);
// - the turn is unknown: 200, past the early doubling (Turn);
// - difficulty and the research reference are unknown: the lowest
//   difficulty, and the player compared with itself (ResearchCost);
// - there are no tiles, so every road check is 0 (Connection).
// Owners are civilizations: cities of one civilization have one owner.
#pragma once

#include <span>

#include "store/city.h"
#include "plan_inputs.h"

namespace ledgerwick {

struct CityListSource {
  int doubledWidth = 0;  // the map width as the list keeps it, in doubled columns
  int height = 0;
  std::span<const City> cities;              // the city number is the position
  std::span<const GameLists> lists;          // one per city: the rule's lists or the Final lists
  std::span<const CivAdvances> civAdvances;  // by civilization
  int player = 0;                            // the civilization planning, taken as the human player
};

// Throws LedgerwickError when the lists do not match the cities one to one.
PlanWorld planWorldFromCityList(const CityListSource& source);

}  // namespace ledgerwick
