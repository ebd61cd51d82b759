#include "empire/plan_rows.h"

#include <algorithm>
#include <charconv>

#include "form/name_matching.h"

namespace ledgerwick {
namespace {

std::optional<int> replacedPartner(const Empire& empire, int holder, const RouteAddition& addition) {
  const PlanCity* city = empire.world.city(holder);
  if (addition.change != RouteChange::Replaces || !city) return std::nullopt;
  return city->routes.at(static_cast<std::size_t>(addition.slot)).partner;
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
  if (row.travel) row.paymentPerTurn = row.paymentOnArrival / std::max<int>(row.travel->turns, 1);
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

}  // namespace

void forEachPlanRow(const Empire& empire, const PlanQuery& query, const PlanRowVisitor& visit) {
  const CaravanPlan& plan = empire.plan;
  if (query.to) {
    for (const Sending& sending : sendersTo(plan, *query.to)) {
      const Shipment& shipment = plan.shipments[static_cast<std::size_t>(sending.shipment)];
      if (wanted(query, shipment)) visit(rowOf(empire, shipment, sending.delivery));
    }
    return;
  }
  std::vector<PlanRow> ranked;
  for (const Shipment& shipment : plan.shipments) {
    if (!wanted(query, shipment)) continue;
    const auto deliveries = deliveriesOf(plan, shipment);
    const auto shown = std::min<std::size_t>(deliveries.size(), static_cast<std::size_t>(std::max(query.top, 0)));
    if (query.rank == PlanRanking::Payment) {
      for (std::size_t i = 0; i < shown; ++i) visit(rowOf(empire, shipment, deliveries[i]));
      continue;
    }
    ranked.clear();
    for (const Delivery& delivery : deliveries) ranked.push_back(rowOf(empire, shipment, delivery));
    std::stable_sort(ranked.begin(), ranked.end(), [](const PlanRow& a, const PlanRow& b) {
      const int perTurnA = a.paymentPerTurn.value_or(-1);
      const int perTurnB = b.paymentPerTurn.value_or(-1);
      return perTurnA != perTurnB ? perTurnA > perTurnB : a.paymentOnArrival > b.paymentOnArrival;
    });
    for (std::size_t i = 0; i < shown; ++i) visit(ranked[i]);
  }
}

std::vector<PlanRow> planRows(const Empire& empire, const PlanQuery& query) {
  std::vector<PlanRow> rows;
  forEachPlanRow(empire, query, [&](const PlanRow& row) { rows.push_back(row); });
  return rows;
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

std::optional<int> findGood(std::string_view name) {
  for (int c = 0; c < kCommodityCount; ++c) {
    if (sameNameIgnoringCase(kCommodityNames[static_cast<std::size_t>(c)], name)) return c;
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
