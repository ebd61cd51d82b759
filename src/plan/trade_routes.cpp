/*
 * Weighs a city's existing routes and finds the slot it would give up.
 */
#include "trade_routes.h"

namespace ledgerwick {

int routeWeight(const PlanCity& holder, const PlanCity& partner, int connection) {
  int weight = partner.baseTrade;
  // A road check of 1 turns base trade 10 into 15; a same-owner partner then halves it to 7.
  weight += withAirports(holder, partner, connection) * weight / 2;
  if (partner.owner == holder.owner) weight /= 2;
  return weight;
}

int weakestRoute(std::span<const int> weights) {
  if (weights.empty()) return -1;
  return static_cast<int>(std::min_element(weights.begin(), weights.end()) - weights.begin());
}

}  // namespace ledgerwick
