#include "arrival.h"

#include <algorithm>

namespace ledgerwick {

Arrival arrivalAt(const PlanCity& destination, int player, int savedTurn, const std::optional<TravelTime>& travel) {
  Arrival arrival;
  arrival.lists = &destination.lists;
  if (!travel) {
    arrival.turn = savedTurn;
    return arrival;
  }
  const int turnsFromNow = travel->turns - 1;
  arrival.turn = savedTurn + turnsFromNow;
  if (!destination.nextRecomputeIn) return arrival;
  const int recompute = *destination.nextRecomputeIn;
  const bool before = turnsFromNow < recompute || (turnsFromNow == recompute && player < destination.owner);
  arrival.beforeRecompute = before;
  // After the recompute the lists are a guess either way: the rule's, or
  // where it cannot be worked out, the stored ones.
  arrival.forecast = !before;
  if (!before && destination.nextLists) arrival.lists = &*destination.nextLists;
  return arrival;
}

std::optional<bool> stillSupplied(const PlanCity& home, Commodity commodity) {
  if (!home.nextLists) return std::nullopt;
  const auto& supply = home.nextLists->supply;
  // A supply already shipped is listed blocked; it stays the city's good.
  return std::any_of(supply.begin(), supply.end(), [&](ListedGood entry) { return entry.good == commodity; });
}

}  // namespace ledgerwick
