#include "shipment_builder.h"

#include <algorithm>

#include "calc/trade_types.h"

namespace ledgerwick::plan_detail {
namespace {

static_assert(kCommodityCount == 16, "demandedAt_ holds one list per good");

// A good past every list: it meets no demand.
constexpr auto kUndemandedGood = static_cast<std::int8_t>(kCommodityCount);
constexpr std::int32_t kField = 0xFFFF;

// Payments lie in 0-30,000 and route values far below 65,536: the higher
// of each gives the smaller key.
std::uint32_t rankKey(std::int32_t payment, std::int32_t routeValue) {
  const auto field = [](std::int32_t v) { return static_cast<std::uint32_t>(kField - std::clamp(v, 0, kField)); };
  return (field(payment) << 16) | field(routeValue);
}

// A stable sort by 32-bit key, a byte at a time from the lowest; bytes all
// keys share are skipped.  Far quicker than comparison sorts on the few
// hundred destinations of a home.
template <typename Item>
void radixSort(std::vector<Item>& items, std::vector<Item>& scratch) {
  scratch.resize(items.size());
  for (int shift = 0; shift < 32; shift += 8) {
    std::array<std::uint32_t, 257> start{};
    for (const Item& item : items) ++start[((item.key >> shift) & 0xFF) + 1];
    if (std::ranges::find(start, items.size()) != start.end()) continue;  // one byte value only
    for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
    for (const Item& item : items) scratch[start[(item.key >> shift) & 0xFF]++] = item;
    items.swap(scratch);
  }
}

}  // namespace

void ShipmentBuilder::startHome(std::size_t homeIndex, TradeUnit unit) {
  order_.clear();
  const std::array<std::int8_t, 3> noDemand{};
  for (std::size_t d = 0; d < table_.destinations.size(); ++d) {
    const int trip = table_.tripIndex(homeIndex, d);
    if (trip < 0) continue;
    const Trip& t = table_.trips[static_cast<std::size_t>(trip)];
    const std::int32_t base = unit == facts_.unit ? t.basePayment : basePayment(world_, t, unit);
    const Payment payment = goodPayment(base, kUndemandedGood, noDemand, facts_.terms);
    order_.push_back({rankKey(payment.amount, t.routeValue), trip, base, payment, tripRoutes(table_, world_, t)});
  }
  // The destinations come in city-number order, which equal keys keep.
  radixSort(order_, sorting_);

  for (auto& positions : demandedAt_) positions.clear();
  for (std::uint32_t position = 0; position < order_.size(); ++position) {
    const Trip& t = table_.trips[static_cast<std::size_t>(order_[position].trip)];
    for (std::int8_t entry : world_.city(t.destination)->lists.demand) {
      if (entry < 0 || entry >= kCommodityCount) continue;
      auto& positions = demandedAt_[static_cast<std::size_t>(entry)];
      if (positions.empty() || positions.back() != position) positions.push_back(position);
    }
  }
}

void ShipmentBuilder::build(std::int8_t commodity, std::vector<Delivery>& out) {
  const auto& demanded = demandedAt_[static_cast<std::size_t>(commodity)];
  demanding_.clear();
  for (std::uint32_t position : demanded) {
    const Ranked& r = order_[position];
    const Trip& t = table_.trips[static_cast<std::size_t>(r.trip)];
    const Payment payment = goodPayment(r.base, commodity, world_.city(t.destination)->lists.demand, facts_.terms);
    demanding_.push_back({rankKey(payment.amount, t.routeValue), position, payment});
  }
  std::ranges::sort(demanding_, [&](const Demanding& a, const Demanding& b) {
    if (a.key != b.key) return a.key < b.key;
    return destinationOf(order_[a.position]) < destinationOf(order_[b.position]);
  });

  // Merge the two rankings; the demanding destinations leave the plain one.
  std::size_t next = 0;
  std::size_t skip = 0;
  for (std::uint32_t position = 0; position < order_.size(); ++position) {
    if (skip < demanded.size() && demanded[skip] == position) {
      ++skip;
      continue;
    }
    const Ranked& r = order_[position];
    for (; next < demanding_.size() && ranksBefore(demanding_[next], r); ++next) {
      out.push_back(deliver(order_[demanding_[next].position], commodity, demanding_[next].payment, true));
    }
    out.push_back(deliver(r, commodity, r.payment, false));
  }
  for (; next < demanding_.size(); ++next) {
    out.push_back(deliver(order_[demanding_[next].position], commodity, demanding_[next].payment, true));
  }
}

int ShipmentBuilder::destinationOf(const Ranked& r) const {
  return table_.trips[static_cast<std::size_t>(r.trip)].destination;
}

bool ShipmentBuilder::ranksBefore(const Demanding& d, const Ranked& r) const {
  return d.key != r.key ? d.key < r.key : destinationOf(order_[d.position]) < destinationOf(r);
}

Delivery ShipmentBuilder::deliver(const Ranked& to, std::int8_t commodity, const Payment& payment,
                                  bool demanded) const {
  const Trip& trip = table_.trips[static_cast<std::size_t>(to.trip)];
  const TripRoutes& routes = to.routes;
  const PlanCity& destination = *world_.city(trip.destination);

  Delivery delivery;
  delivery.trip = to.trip;
  delivery.commodity = commodity;
  delivery.payment = payment.amount;
  delivery.atLeast = payment.atLeast;
  delivery.capped = payment.capped;
  delivery.demanded = demanded;
  delivery.demandMet = commodity > 0 && std::ranges::find(destination.lists.demand, -commodity) !=
                                            destination.lists.demand.end();
  delivery.homeRoute = (routes.homeSends >> commodity) & 1 ? RouteAddition{RouteChange::AlreadyThere} : routes.homeRoute;
  if ((routes.destinationSupplies >> commodity) & 1) {
    // One of the destination's own goods: the route back cannot carry it.
    const PlanCity& home = *world_.city(trip.home);
    delivery.reverseGood = reverseGood(destination.lists.supply, home.lists.demand, commodity);
    delivery.reverseRoute = addRoute(destination, trip.home, home.baseTrade, delivery.reverseGood.likeliest,
                                     table_.weakest[static_cast<std::size_t>(trip.destination)]);
  } else {
    delivery.reverseGood = routes.reverseGood;
    delivery.reverseRoute = routes.reverseRoute;
  }
  return delivery;
}

}  // namespace ledgerwick::plan_detail
