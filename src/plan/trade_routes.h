// Trade routes as the game keeps them: what a route brings per turn, which
// route a city gives up for a new one when it already has three, and the
// good of the route back that a delivery creates.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "plan_inputs.h"

namespace ledgerwick {

// The trade per turn, before corruption, that a route in the holder's list
// brings it: (T + T' + 4) / 8, raised by the road check (Airports at both
// ends count as a road, the holder's Superhighways add one), none for
// food, halved between cities of one owner.
int routeValue(const PlanCity& holder, const PlanCity& partner, int connection, std::int8_t commodity);

// How much the holder values an existing route when it looks for one to
// give up: the partner's T raised by the road check (Airports at both ends
// count as a road), halved for a partner of the same owner.
int routeWeight(const PlanCity& holder, const PlanCity& partner, int connection);

// The slot of the smallest weight, the first of equal ones.
int weakestRoute(std::span<const int> weights);

enum class RouteChange : std::uint8_t {
  Added,         // a free slot takes the route
  Replaces,      // the route takes the slot of the weakest route
  AlreadyThere,  // the city already holds this route: nothing changes
  Refused,       // three routes, each worth more than the newcomer's base trade
  Unknown,       // the city's routes, or a partner of them, are not known
};

struct RouteAddition {
  RouteChange change = RouteChange::Unknown;
  std::int8_t slot = -1;  // the slot given up, for Replaces
};

// The weakest route of a city with three, or nothing when a weight rests
// on a partner the plan does not know.
struct WeakestRoute {
  int slot = -1;
  int weight = 0;
};

// Adding (partner, commodity) to the holder's list; `weakest` matters only
// when the holder has three routes.
RouteAddition addRoute(const PlanCity& holder, int partner, int partnerTrade, std::int8_t commodity,
                       const std::optional<WeakestRoute>& weakest);

// The good of the route back: of the destination's supplies other than the
// carried good, an unshipped one the home demands scores 20-27, any other
// unshipped one 10-17, a shipped one 0-7, the random part drawn per slot;
// the highest wins, on equal scores the later slot.  With no supply left
// the route back carries food.
struct ReverseGood {
  std::uint16_t candidates = 0;  // bit c: good c may be drawn
  // The later slot wins ties, so of a band's goods the last is likeliest.
  std::int8_t likeliest = kFoodSupplies;
  bool random = false;  // more than one good may be drawn
};
ReverseGood reverseGood(const std::array<std::int8_t, 3>& destinationSupply,
                        const std::array<std::int8_t, 3>& homeDemand, std::int8_t carried);

}  // namespace ledgerwick
