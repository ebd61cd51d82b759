// Trade routes as the game keeps them: what a route brings per turn, which
// route a city gives up for a new one when it already has three, and the
// good of the route back that a delivery creates.  What a plan asks of
// every trip and delivery is defined here, inline: there a call costs as
// much as the rule.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "core/trade_types.h"
#include "plan_inputs.h"

namespace ledgerwick {

// The road check between a route's cities as the route counts it: Airports
// at both ends count as a road; a railroad stays a railroad.
inline int withAirports(const PlanCity& holder, const PlanCity& partner, int connection) {
  return holder.airport && partner.airport ? std::max(connection, 1) : connection;
}

// The trade per turn, before corruption, that a route in the holder's list
// brings it: (the two cities' base trade + 4) / 8, raised by the road check (Airports at both
// ends count as a road, the holder's Superhighways add one), none for
// food, halved between cities of one owner.
inline int routeValue(const PlanCity& holder, const PlanCity& partner, int connection, Cargo commodity) {
  int value = (holder.baseTrade + partner.baseTrade + 4) / 8;
  int level = withAirports(holder, partner, connection);
  if (holder.superhighways) ++level;
  if (level > 0) value += level * value / 2;
  if (commodity == kFoodSupplies) value = 0;
  if (partner.owner == holder.owner) value /= 2;
  return value;
}

// How much the holder values an existing route when it looks for one to
// give up: the partner's base trade raised by the road check (Airports at both ends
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

// Adding a route the holder does not hold yet, food or a good; `weakest`
// matters only when the holder has three routes.
inline RouteAddition addNewRoute(const PlanCity& holder, int partnerTrade, bool food,
                                 const std::optional<WeakestRoute>& weakest) {
  if (holder.estimated.has(Estimate::Routes)) return {};
  if (holder.routes.size() < kRouteSlots) return {RouteChange::Added};
  const auto carriesFood = [](const PlanRoute& route) { return route.commodity == kFoodSupplies; };
  if (food && std::any_of(holder.routes.begin(), holder.routes.end(), carriesFood)) return {RouteChange::Refused};
  if (!weakest) return {};
  // The newcomer's bare base trade against the old partner's weighed one.
  if (weakest->weight <= partnerTrade) return {RouteChange::Replaces, static_cast<std::int8_t>(weakest->slot)};
  return {RouteChange::Refused};
}

// Adding (partner, commodity) to the holder's list.
inline RouteAddition addRoute(const PlanCity& holder, int partner, int partnerTrade, Cargo commodity,
                              const std::optional<WeakestRoute>& weakest) {
  if (holder.estimated.has(Estimate::Routes)) return {};
  const auto same = [&](const PlanRoute& route) { return route.partner == partner && route.commodity == commodity; };
  if (std::any_of(holder.routes.begin(), holder.routes.end(), same)) return {RouteChange::AlreadyThere};
  return addNewRoute(holder, partnerTrade, commodity == kFoodSupplies, weakest);
}

// The good of the route back: of the destination's supplies other than the
// carried good, an unshipped one the home demands scores 20-27, any other
// unshipped one 10-17, a shipped one 0-7, the random part drawn per slot;
// the highest wins, on equal scores the later slot.  With no supply left
// the route back carries food.
struct ReverseGood {
  std::uint16_t candidates = 0;  // bit c: good c may be drawn
  // The later slot wins ties, so of a band's goods the last is likeliest.
  Cargo likeliest = kFoodSupplies;
  bool random = false;  // more than one good may be drawn
};

// The band of an unshipped supply is 1 + how many of the home's demand
// bytes name it: for each good 0-15, that count, worked out once for a
// home that sends to many destinations.
using DemandCounts = std::array<std::uint8_t, kCommodityCount>;
inline DemandCounts demandCounts(const GameList& demand) {
  DemandCounts counts{};
  for (const ListedGood entry : demand) {
    if (!entry.blocked) ++counts[static_cast<std::size_t>(index(entry.good))];
  }
  return counts;
}

// `carried`: the good the unit brings, which the route back cannot carry;
// nothing when no good is chosen yet.
inline ReverseGood reverseGood(const GameList& destinationSupply, const DemandCounts& homeDemand,
                               std::optional<Commodity> carried) {
  // One pass over the slots: a higher band starts the candidates afresh,
  // an equal one joins them and, being later, becomes the likeliest.
  ReverseGood good;
  int top = -1;
  for (const ListedGood entry : destinationSupply) {
    if (entry.good == carried) continue;
    const int commodity = index(entry.good);
    // Each band is ten wide and the random part 0-7: bands never overlap.
    const int band = entry.blocked ? 0 : 1 + homeDemand[static_cast<std::size_t>(commodity)];
    if (band < top) continue;
    if (band > top) good.candidates = 0;
    top = band;
    good.likeliest = entry.good;
    good.candidates = static_cast<std::uint16_t>(good.candidates | (1u << commodity));
  }
  good.random = (good.candidates & (good.candidates - 1)) != 0;  // more than one bit
  return good;
}

inline ReverseGood reverseGood(const GameList& destinationSupply, const GameList& homeDemand,
                               std::optional<Commodity> carried) {
  return reverseGood(destinationSupply, demandCounts(homeDemand), carried);
}

}  // namespace ledgerwick
