// Ranks every destination of one home for each good it can send, private
// to the plan's sources.  Most destinations do not demand a given good and
// pay alike for every such good, so the home's destinations are ranked
// once by that plain payment and each good only ranks the few that demand
// it and merges them in.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "caravan_plan.h"
#include "plan_trips.h"

namespace ledgerwick::plan_detail {

// What the player brings to every delivery of the plan.
struct PlayerFacts {
  OwnerTerms terms;
  Estimates termsEstimates;
  int researchCost = 0;
  Estimates researchEstimates;
  TradeUnit unit = TradeUnit::Caravan;
  Estimates unitEstimates;
};

class ShipmentBuilder {
 public:
  ShipmentBuilder(const PlanWorld& world, const TripTable& table, const PlayerFacts& facts)
      : world_(world), table_(table), facts_(facts) {}

  // Ranks the destinations of table.homes[homeIndex] for a unit of this type.
  void startHome(std::size_t homeIndex, TradeUnit unit);

  // One good of that home: its deliveries, best first, appended to `out`,
  // one per destination but the home.
  void build(std::int8_t commodity, std::vector<Delivery>& out);

 private:
  struct Ranked {
    // Ascending: the higher payment, then the better route; equal keys keep
    // the lower city number first.
    std::uint32_t key;
    int trip;
    std::int32_t base;
    Payment payment;
    TripRoutes routes;
  };
  struct Demanding {
    std::uint32_t key;
    std::uint32_t position;  // in order_
    Payment payment;
  };

  int destinationOf(const Ranked& r) const;
  // Of equal keys the lower city number first.
  bool ranksBefore(const Demanding& d, const Ranked& r) const;
  Delivery deliver(const Ranked& to, std::int8_t commodity, const Payment& payment, bool demanded) const;

  const PlanWorld& world_;
  const TripTable& table_;
  const PlayerFacts& facts_;
  std::vector<Ranked> order_;  // by the payment of a good the destination does not demand
  std::vector<Ranked> sorting_;
  // demandedAt_[c]: the positions in order_ of the destinations demanding good c, ascending.
  std::array<std::vector<std::uint32_t>, 16> demandedAt_;
  std::vector<Demanding> demanding_;
};

}  // namespace ledgerwick::plan_detail
