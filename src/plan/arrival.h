// What a delivery meets when it arrives: whether it comes before the
// destination's next recompute of its lists, and so which lists count, the
// stored ones or those the game's rule gives at that recompute.  Over 70
// pairs of consecutive real saves the stored lists held until the city's
// own recompute in 99 % of cities, while the forecast of the next lists
// grows less sure the further off the recompute lies: the arrival turn
// decides which to trust.
#pragma once

#include <cstdint>
#include <optional>

#include "plan_inputs.h"
#include "travel.h"

namespace ledgerwick {

struct Arrival {
  // Nothing where the source keeps no schedule or the unit cannot get there.
  std::optional<bool> beforeRecompute;
  const GameLists* lists = nullptr;  // the destination's lists on arrival
  bool forecast = false;             // it comes after the recompute: the lists are a forecast
  int turn = 0;                      // the game turn of the arrival
};

// The arrival at `destination` of a unit of `player` that sets out in the
// saved turn `savedTurn` and takes `travel` (nothing: it cannot get there,
// and the stored lists stand).  Turn 1 of the travel is the saved turn.
// Within a turn the players move in order 0 to 7 and a city's lists are
// recomputed at the start of its owner's move, so an arrival in the turn
// of the recompute comes first only when the player moves before the
// owner.
Arrival arrivalAt(const PlanCity& destination, int player, int savedTurn, const std::optional<TravelTime>& travel);

// Whether the good is still among the home's supplies after its next
// recompute; nothing where the rule's forecast is unknown.
std::optional<bool> stillSupplied(const PlanCity& home, Commodity commodity);

}  // namespace ledgerwick
