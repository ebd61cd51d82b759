#include "empire/plan_rows.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <queue>

#include "core/name_matching.h"

namespace ledgerwick {
namespace {

std::optional<int> replacedPartner(const Empire& empire, int holder, const RouteAddition& addition) {
  const PlanCity* city = empire.world.city(holder);
  if (addition.change != RouteChange::Replaces || !city) return std::nullopt;
  return city->routes.at(static_cast<std::size_t>(addition.slot)).partner;
}

// Gold per turn of travel; nothing where the unit cannot get there.
std::optional<int> perTurnOf(int paymentOnArrival, const std::optional<TravelTime>& travel) {
  if (!travel) return std::nullopt;
  return paymentOnArrival / std::max<int>(travel->turns, 1);
}

PlanRow rowOf(const Empire& empire, const Shipment& shipment, const Delivery& delivery) {
  const CaravanPlan& plan = empire.plan;
  const Trip& trip = plan.trips[static_cast<std::size_t>(delivery.trip)];
  PlanRow row;
  row.from = shipment.home;
  row.to = trip.destination;
  row.good = shipment.commodity;
  row.unit = shipment.unit;
  row.onItsWay = shipment.fieldUnit >= 0;
  row.fieldUnit = shipment.fieldUnit;
  row.distance = trip.distance;
  row.otherContinent = trip.otherLandmass;
  row.ownCity = trip.ownCity;
  row.connection = trip.connection;
  row.demanded = delivery.demanded;
  row.demandMet = delivery.demandMet;
  row.payment = delivery.payment;
  row.atLeast = delivery.atLeast;
  row.travel = travelOf(plan, shipment, delivery);
  row.arrivesBeforeRecompute = delivery.arrivesBeforeRecompute;
  row.forecastOnArrival = delivery.forecastOnArrival;
  row.demandedOnArrival = delivery.demandedOnArrival;
  row.paymentOnArrival = delivery.paymentOnArrival;
  row.atLeastOnArrival = delivery.atLeastOnArrival;
  row.paymentPerTurn = perTurnOf(row.paymentOnArrival, row.travel);
  row.homeStillSupplies = delivery.homeStillSupplies;
  row.estimates = paymentEstimates(plan, shipment, delivery);
  row.routeValue = trip.routeValue;
  if (delivery.reverseGood.likeliest != kFoodSupplies) row.reverseRouteValue = trip.reverseRouteValue;
  row.replaces = replacedPartner(empire, trip.destination, delivery.reverseRoute);
  row.homeReplaces = replacedPartner(empire, shipment.home, delivery.homeRoute);
  row.routeEstimates = routeEstimates(plan, delivery);
  return row;
}

bool wanted(const PlanQuery& query, const Shipment& shipment) {
  return (!query.from || shipment.home == *query.from) && (!query.good || shipment.commodity == *query.good);
}

// A delivery's place in the ranking of the whole empire, the smallest
// first: every figure that ranks higher when larger is held negated.
struct RankPlace {
  std::int32_t figure = 0;   // the payment on arrival, or the gold per turn (-1 where there is none)
  std::int32_t payment = 0;  // ranked by the gold per turn: then the payment on arrival
  std::int32_t turns = 0;    // the largest where the unit cannot get there
  std::int32_t route = 0;
  int home = 0;
  int destination = 0;
  Commodity good = Commodity::Hides;
  // Of a home's units of one good to one destination, the one to build
  // first, then those on their way in unit order.
  std::uint32_t shipment = 0;

  auto operator<=>(const RankPlace&) const = default;
};

RankPlace placeOf(const CaravanPlan& plan, PlanRanking rank, std::uint32_t shipmentIndex, std::uint32_t deliveryIndex) {
  const Shipment& shipment = plan.shipments[shipmentIndex];
  const Delivery& delivery = plan.deliveries[deliveryIndex];
  const Trip& trip = plan.trips[static_cast<std::size_t>(delivery.trip)];
  const std::optional<TravelTime> travel = travelOf(plan, shipment, delivery);
  const bool perTurn = rank == PlanRanking::PerTurn;
  return {.figure = -(perTurn ? perTurnOf(delivery.paymentOnArrival, travel).value_or(-1) : delivery.paymentOnArrival),
          .payment = perTurn ? -delivery.paymentOnArrival : 0,
          .turns = travel ? travel->turns : std::numeric_limits<std::int32_t>::max(),
          .route = -trip.routeValue,
          .home = shipment.home,
          .destination = trip.destination,
          .good = shipment.commodity,
          .shipment = shipmentIndex};
}

// The deliveries of one shipment the query takes, as indices into
// CaravanPlan::deliveries appended to `chosen`, in the order of the
// home's own ranking: its best `top`, or the one to `to`.
void choose(const CaravanPlan& plan, const PlanQuery& query, const Shipment& shipment,
            std::vector<std::uint32_t>& chosen) {
  const auto first = static_cast<std::uint32_t>(shipment.first);
  const auto count = static_cast<std::uint32_t>(shipment.count);
  if (query.to) {
    for (std::uint32_t d = first; d < first + count; ++d) {
      if (plan.trips[static_cast<std::size_t>(plan.deliveries[d].trip)].destination == *query.to) chosen.push_back(d);
    }
    return;
  }
  const auto shown = std::min<std::uint32_t>(count, static_cast<std::uint32_t>(std::max(query.top, 0)));
  if (query.rank == PlanRanking::Payment) {
    for (std::uint32_t d = first; d < first + shown; ++d) chosen.push_back(d);
    return;
  }
  const std::size_t start = chosen.size();
  for (std::uint32_t d = first; d < first + count; ++d) chosen.push_back(d);
  const auto perTurn = [&](std::uint32_t d) {
    const Delivery& delivery = plan.deliveries[d];
    return perTurnOf(delivery.paymentOnArrival, travelOf(plan, shipment, delivery)).value_or(-1);
  };
  std::stable_sort(
      chosen.begin() + static_cast<std::ptrdiff_t>(start), chosen.end(), [&](std::uint32_t a, std::uint32_t b) {
        const int perTurnA = perTurn(a);
        const int perTurnB = perTurn(b);
        return perTurnA != perTurnB ? perTurnA > perTurnB
                                    : plan.deliveries[a].paymentOnArrival > plan.deliveries[b].paymentOnArrival;
      });
  chosen.resize(start + shown);
}

void forEachRowByHome(const Empire& empire, const PlanQuery& query, const PlanRowVisitor& visit) {
  const CaravanPlan& plan = empire.plan;
  if (query.to) {
    for (const Sending& sending : sendersTo(plan, *query.to)) {
      const Shipment& shipment = plan.shipments[static_cast<std::size_t>(sending.shipment)];
      if (wanted(query, shipment)) visit(rowOf(empire, shipment, sending.delivery));
    }
    return;
  }
  std::vector<std::uint32_t> chosen;
  for (const Shipment& shipment : plan.shipments) {
    if (!wanted(query, shipment)) continue;
    chosen.clear();
    choose(plan, query, shipment, chosen);
    for (const std::uint32_t d : chosen) visit(rowOf(empire, shipment, plan.deliveries[d]));
  }
}

// Each shipment's chosen deliveries, best first, merged across the empire:
// a delivery index per row is all that is kept, so that a plan of every
// destination (hundreds of thousands of rows) costs a few megabytes.
void forEachRowBestFirst(const Empire& empire, const PlanQuery& query, const PlanRowVisitor& visit) {
  const CaravanPlan& plan = empire.plan;
  struct Run {
    std::uint32_t shipment = 0;
    std::size_t next = 0;  // into `chosen`
    std::size_t end = 0;
  };
  std::vector<std::uint32_t> chosen;
  std::vector<Run> runs;
  // Room for every row asked for at once, and for the one shipment whose
  // deliveries the gold per turn ranks in place before keeping its best.
  std::size_t asked = 0;
  std::size_t largest = 0;
  for (const Shipment& shipment : plan.shipments) {
    if (!wanted(query, shipment)) continue;
    asked += query.to ? 1 : std::min<std::size_t>(shipment.count, static_cast<std::size_t>(std::max(query.top, 0)));
    largest = std::max(largest, shipment.count);
  }
  chosen.reserve(asked + largest);
  for (std::uint32_t s = 0; s < plan.shipments.size(); ++s) {
    if (!wanted(query, plan.shipments[s])) continue;
    const std::size_t start = chosen.size();
    // Units on their way are ranked among the rest: their figures count
    // from where they stand, and where to send one is as much the
    // player's choice as where to send a unit still to build.
    choose(plan, query, plan.shipments[s], chosen);
    if (chosen.size() == start) continue;
    // A home ranks its own deliveries as the empire does, save that its
    // figures are held to what its ranking keys have room for: only then
    // is there anything to sort here.
    const auto before = [&](std::uint32_t a, std::uint32_t b) {
      return placeOf(plan, query.rank, s, a) < placeOf(plan, query.rank, s, b);
    };
    const auto begin = chosen.begin() + static_cast<std::ptrdiff_t>(start);
    if (!std::is_sorted(begin, chosen.end(), before)) std::sort(begin, chosen.end(), before);
    runs.push_back({s, start, chosen.size()});
  }
  struct Head {
    RankPlace place;
    std::size_t run = 0;
    bool operator>(const Head& other) const { return place > other.place; }
  };
  const auto headOf = [&](std::size_t r) {
    const Run& run = runs[r];
    return Head{placeOf(plan, query.rank, run.shipment, chosen[run.next]), r};
  };
  std::priority_queue<Head, std::vector<Head>, std::greater<>> heads;
  for (std::size_t r = 0; r < runs.size(); ++r) heads.push(headOf(r));
  while (!heads.empty()) {
    const std::size_t r = heads.top().run;
    heads.pop();
    Run& run = runs[r];
    visit(rowOf(empire, plan.shipments[run.shipment], plan.deliveries[chosen[run.next]]));
    if (++run.next < run.end) heads.push(headOf(r));
  }
}

}  // namespace

void forEachPlanRow(const Empire& empire, const PlanQuery& query, const PlanRowVisitor& visit) {
  if (query.order == PlanOrder::ByHome) {
    forEachRowByHome(empire, query, visit);
  } else {
    forEachRowBestFirst(empire, query, visit);
  }
}

std::vector<PlanRow> planRows(const Empire& empire, const PlanQuery& query) {
  std::vector<PlanRow> rows;
  forEachPlanRow(empire, query, [&](const PlanRow& row) { rows.push_back(row); });
  return rows;
}

std::optional<PlanRow> bestRow(const Empire& empire, const PlanQuery& query) {
  const CaravanPlan& plan = empire.plan;
  // Every delivery of a shipment, in any order: the best is the same.
  PlanQuery every = query;
  every.top = std::numeric_limits<int>::max();
  every.rank = PlanRanking::Payment;
  std::optional<RankPlace> best;
  std::optional<std::uint32_t> bestDelivery;
  std::vector<std::uint32_t> chosen;
  for (std::uint32_t s = 0; s < plan.shipments.size(); ++s) {
    if (!wanted(query, plan.shipments[s])) continue;
    chosen.clear();
    choose(plan, every, plan.shipments[s], chosen);
    for (const std::uint32_t d : chosen) {
      const RankPlace place = placeOf(plan, query.rank, s, d);
      if (best && !(place < *best)) continue;
      best = place;
      bestDelivery = d;
    }
  }
  if (!best) return std::nullopt;
  return rowOf(empire, plan.shipments[best->shipment], plan.deliveries[*bestDelivery]);
}

std::optional<int> findCity(const Empire& empire, std::string_view nameOrNumber) {
  int number = 0;
  const auto [end, error] = std::from_chars(nameOrNumber.data(), nameOrNumber.data() + nameOrNumber.size(), number);
  if (error == std::errc() && end == nameOrNumber.data() + nameOrNumber.size()) {
    if (empire.cityNumbered(number)) return number;
    return std::nullopt;
  }
  for (const EmpireCity& city : empire.cities) {
    if (sameNameIgnoringCase(city.name, nameOrNumber)) return city.cityNumber;
  }
  return std::nullopt;
}

std::optional<Commodity> findGood(std::string_view name) {
  for (int c = 0; c < kCommodityCount; ++c) {
    if (sameNameIgnoringCase(kCommodityNames[static_cast<std::size_t>(c)], name)) return static_cast<Commodity>(c);
  }
  return std::nullopt;
}

std::string estimateText(Estimates estimates) {
  std::string text;
  for (int e = 0; e < kEstimateCount; ++e) {
    if (!estimates.has(static_cast<Estimate>(e))) continue;
    if (!text.empty()) text += ", ";
    text += kEstimateNames[static_cast<std::size_t>(e)];
  }
  return text;
}

}  // namespace ledgerwick
