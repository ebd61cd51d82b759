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
  int player = 0;
  int turn = 0;  // the saved turn
  OwnerTerms terms;
  Estimates termsEstimates;
  int researchCost = 0;
  Estimates researchEstimates;
  TradeUnit unit = TradeUnit::Caravan;
  Estimates unitEstimates;
};

class ShipmentBuilder {
 public:
  ShipmentBuilder(const TripTable& table, const PlayerFacts& facts);

  // Ranks the destinations of table.homes[homeIndex] for a unit of this
  // type: one still to build, or one on its way, with its own travel by
  // destination city number.
  void startHome(std::size_t homeIndex, TradeUnit unit,
                 const std::vector<std::optional<TravelTime>>* unitTravel = nullptr);

  // One good of that home: its deliveries, best first, appended to `out`,
  // one per destination but the home.
  void build(Commodity commodity, std::vector<Delivery>& out);

 private:
  // What a destination's lists mean for every good, read once per plan:
  // bit c of each.
  struct DestinationGoods {
    std::uint16_t demands = 0;     // it demands good c: the payment is multiplied
    std::uint16_t metDemands = 0;  // its demand for good c is met (Hides can never show it)
    std::uint16_t supplies = 0;    // it lists good c, shipped or not: the route back cannot carry it
    GameList supply{};             // its supplies as the game keeps them, for the route back
  };
  struct Ranked {
    // Ascending is the order of the plan: the payment on arrival of the
    // plain delivery, the turns and the route value (rankKey) above, the
    // city number below.
    std::uint64_t rank;
    // The delivery of a good the destination neither demands nor supplies,
    // that meets no demand and that home does not send there yet.  Each
    // good fills in its commodity and what differs for it.
    Delivery plain;
    std::int32_t base;
    DestinationGoods goods;
    // The destination's demands on arrival, and what the owner brings then.
    GameList arrivalDemand;
    std::uint16_t arrivalDemands;  // bit c: it demands good c on arrival
    OwnerTerms arrivalTerms;
    bool reachable;
    std::uint16_t homeSends;  // bit c: home already has a route to the destination with good c
    std::int16_t routeValue;
    int destination;  // index into table.destinations
  };
  struct Demanding {
    std::uint64_t rank;   // as Ranked::rank, for the good's own payment on arrival
    std::uint32_t index;  // in ranked_
    Payment payment;      // on arrival
  };

  // Fills in a destination of the home, with its delivery of most goods.
  void rank(Ranked& r, const PlanCity& home, int d, int trip, TradeUnit unit) const;
  void rankDemanding(Commodity commodity);
  // Makes a copy of a destination's plain delivery the delivery of a good:
  // its payment now, and on arrival that of a good not demanded then.
  Delivery& forGood(const Ranked& to, Commodity commodity, Delivery& delivery) const;
  void answerRouteBack(const Ranked& to, Commodity commodity, Delivery& delivery) const;

  // The travel of the home's unit to a trip's destination.
  const std::optional<TravelTime>& travelOf(const Trip& trip) const {
    return unitTravel_ ? (*unitTravel_)[static_cast<std::size_t>(trip.destination)] : trip.travel;
  }

  const TripTable& table_;
  const PlayerFacts& facts_;
  const std::vector<std::optional<TravelTime>>* unitTravel_ = nullptr;
  std::vector<DestinationGoods> goods_;  // by destination
  int homeNumber_ = 0;                   // of the home started
  const PlanCity* home_ = nullptr;
  DemandCounts homeDemand_{};   // of the home started
  std::vector<Ranked> ranked_;  // the home's destinations, in destination order
  // The same ranked by the payment of a good the destination does not
  // demand: Ranked::rank's upper half above, the index into ranked_ below.
  std::vector<std::uint64_t> order_;
  std::vector<std::uint64_t> sortScratch_;
  // demandedAt_[c]: of the destinations demanding good c, the indices into
  // ranked_ in the order of order_.
  std::array<std::vector<std::uint32_t>, 16> demandedAt_;
  std::vector<Demanding> demanding_;
};

}  // namespace ledgerwick::plan_detail
