#include "trade_routes.h"

#include <algorithm>

#include "calc/trade_types.h"

namespace ledgerwick {
namespace {

// Airports at both ends count as a road; a railroad stays a railroad.
int withAirports(const PlanCity& holder, const PlanCity& partner, int connection) {
  return holder.airport && partner.airport ? std::max(connection, 1) : connection;
}

}  // namespace

int routeValue(const PlanCity& holder, const PlanCity& partner, int connection, std::int8_t commodity) {
  int value = (holder.baseTrade + partner.baseTrade + 4) / 8;
  int k = withAirports(holder, partner, connection);
  if (holder.superhighways) ++k;
  if (k > 0) value += k * value / 2;
  if (commodity < 0) value = 0;
  if (partner.owner == holder.owner) value /= 2;
  return value;
}

int routeWeight(const PlanCity& holder, const PlanCity& partner, int connection) {
  int weight = partner.baseTrade;
  weight += withAirports(holder, partner, connection) * weight / 2;
  if (partner.owner == holder.owner) weight /= 2;
  return weight;
}

int weakestRoute(std::span<const int> weights) {
  if (weights.empty()) return -1;
  return static_cast<int>(std::min_element(weights.begin(), weights.end()) - weights.begin());
}

RouteAddition addRoute(const PlanCity& holder, int partner, int partnerTrade, std::int8_t commodity,
                       const std::optional<WeakestRoute>& weakest) {
  if (holder.estimated.has(Estimate::Routes)) return {};
  const auto same = [&](const PlanRoute& r) { return r.partner == partner && r.commodity == commodity; };
  if (std::ranges::any_of(holder.routes, same)) return {RouteChange::AlreadyThere};
  if (holder.routes.size() < kRouteSlots) return {RouteChange::Added};
  const auto food = [](const PlanRoute& r) { return r.commodity < 0; };
  if (commodity < 0 && std::ranges::any_of(holder.routes, food)) return {RouteChange::Refused};
  if (!weakest) return {};
  // The newcomer's bare base trade against the old partner's weighed one.
  if (weakest->weight <= partnerTrade) return {RouteChange::Replaces, static_cast<std::int8_t>(weakest->slot)};
  return {RouteChange::Refused};
}

ReverseGood reverseGood(const std::array<std::int8_t, 3>& destinationSupply,
                        const std::array<std::int8_t, 3>& homeDemand, std::int8_t carried) {
  // One pass over the slots: a higher band starts the candidates afresh,
  // an equal one joins them and, being later, becomes the likeliest.
  ReverseGood good;
  int top = -1;
  for (const std::int8_t entry : destinationSupply) {
    const int commodity = entry < 0 ? -entry : entry;
    if (commodity == carried || commodity >= kCommodityCount) continue;
    // Each band is ten wide and the random part 0-7: bands never overlap.
    const int band = entry < 0 ? 0 : 1 + static_cast<int>(std::ranges::count(homeDemand, entry));
    if (band < top) continue;
    if (band > top) good.candidates = 0;
    top = band;
    good.likeliest = static_cast<std::int8_t>(commodity);
    good.candidates = static_cast<std::uint16_t>(good.candidates | (1u << commodity));
  }
  good.random = (good.candidates & (good.candidates - 1)) != 0;  // more than one bit
  return good;
}

}  // namespace ledgerwick
