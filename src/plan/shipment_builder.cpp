#include "shipment_builder.h"

#include <algorithm>
#include <utility>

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

// Sorts numbers whose high half is a rank key and whose low half, the
// place in destination order, already ascends: a byte of the key at a time
// from the lowest, skipping bytes that all keys share, keeps that order
// among equal keys.  Far quicker than comparison sorts on the few hundred
// destinations of a home, and quicker on these eight-byte numbers than on
// the destinations themselves.
void sortByKey(std::vector<std::uint64_t>& items, std::vector<std::uint64_t>& scratch) {
  constexpr int kKeyBytes = 4;
  const auto byteOf = [](std::uint64_t item, int b) { return static_cast<std::size_t>((item >> (32 + 8 * b)) & 0xFF); };
  if (items.empty()) return;
  std::array<std::array<std::uint32_t, 256>, kKeyBytes> counts{};
  for (const std::uint64_t item : items) {
    for (int b = 0; b < kKeyBytes; ++b) ++counts[static_cast<std::size_t>(b)][byteOf(item, b)];
  }
  scratch.resize(items.size());
  for (int b = 0; b < kKeyBytes; ++b) {
    auto& start = counts[static_cast<std::size_t>(b)];
    if (start[byteOf(items.front(), b)] == items.size()) continue;  // one byte value only
    std::uint32_t sum = 0;
    for (std::uint32_t& count : start) sum += std::exchange(count, sum);
    for (const std::uint64_t item : items) scratch[start[byteOf(item, b)]++] = item;
    items.swap(scratch);
  }
}

}  // namespace

ShipmentBuilder::ShipmentBuilder(const PlanWorld& world, const TripTable& table, const PlayerFacts& facts)
    : world_(world), table_(table), facts_(facts) {
  goods_.reserve(table.destinations.size());
  for (const int number : table.destinations) {
    const GameLists& lists = world.city(number)->lists;
    DestinationGoods goods;
    for (const std::int8_t entry : lists.supply) {
      const int commodity = entry < 0 ? -entry : entry;
      if (commodity < kCommodityCount) goods.supplies = static_cast<std::uint16_t>(goods.supplies | (1u << commodity));
    }
    for (const std::int8_t entry : lists.demand) {
      if (entry < 0 && -entry < kCommodityCount) {
        goods.metDemands = static_cast<std::uint16_t>(goods.metDemands | (1u << -entry));
      }
    }
    goods_.push_back(goods);
  }
}

void ShipmentBuilder::startHome(std::size_t homeIndex, TradeUnit unit) {
  unsorted_.clear();
  sortKeys_.clear();
  const std::array<std::int8_t, 3> noDemand{};
  const PlanCity& home = *table_.homeCities[homeIndex];
  for (std::size_t d = 0; d < table_.destinations.size(); ++d) {
    const int trip = table_.tripIndex(homeIndex, d);
    if (trip < 0) continue;
    const Trip& t = table_.trips[static_cast<std::size_t>(trip)];
    const PlanCity& destination = *table_.destinationCities[d];
    const std::int32_t base = unit == facts_.unit ? t.basePayment : basePayment(t, home, destination, unit);
    const Payment payment = goodPayment(base, kUndemandedGood, noDemand, facts_.terms);
    const TripRoutes routes = tripRoutes(table_, t, home, destination);
    Ranked r{.plain = {},
             .unusual = static_cast<std::uint16_t>(routes.homeSends | goods_[d].supplies | goods_[d].metDemands),
             .homeSends = routes.homeSends,
             .base = base,
             .key = rankKey(payment.amount, t.routeValue),
             .routeValue = t.routeValue,
             .destination = static_cast<int>(d),
             .city = t.destination};
    r.plain.trip = trip;
    r.plain.payment = payment.amount;
    r.plain.atLeast = payment.atLeast;
    r.plain.capped = payment.capped;
    r.plain.reverseGood = routes.reverseGood;
    r.plain.homeRoute = routes.homeRoute;
    r.plain.reverseRoute = routes.reverseRoute;
    sortKeys_.push_back((std::uint64_t{r.key} << 32) | unsorted_.size());
    unsorted_.push_back(r);
  }
  // The destinations come in city-number order, which equal keys keep.
  sortByKey(sortKeys_, sortScratch_);
  order_.clear();
  for (const std::uint64_t item : sortKeys_) order_.push_back(unsorted_[static_cast<std::uint32_t>(item)]);

  for (auto& positions : demandedAt_) positions.clear();
  for (std::uint32_t position = 0; position < order_.size(); ++position) {
    for (std::int8_t entry : world_.city(order_[position].city)->lists.demand) {
      if (entry < 0 || entry >= kCommodityCount) continue;
      auto& positions = demandedAt_[static_cast<std::size_t>(entry)];
      if (positions.empty() || positions.back() != position) positions.push_back(position);
    }
  }
}

void ShipmentBuilder::build(std::int8_t commodity, std::vector<Delivery>& out) {
  rankDemanding(commodity);
  // Merge the two rankings; the demanding destinations leave the plain one.
  const std::vector<std::uint32_t>& demanded = demandedAt_[static_cast<std::size_t>(commodity)];
  std::size_t skip = 0;
  std::uint32_t position = 0;
  const auto end = static_cast<std::uint32_t>(order_.size());
  for (const Demanding& d : demanding_) {
    std::uint32_t before = position;
    while (before < end && !ranksBefore(d, order_[before])) ++before;
    deliverPlain(position, before, commodity, demanded, skip, out);
    position = before;

    Delivery& delivery = deliver(order_[d.position], commodity, out);
    delivery.payment = d.payment.amount;
    delivery.atLeast = d.payment.atLeast;
    delivery.capped = d.payment.capped;
    delivery.demanded = true;
  }
  deliverPlain(position, end, commodity, demanded, skip, out);
}

// The destinations demanding the good, ranked by what they pay for it.
void ShipmentBuilder::rankDemanding(std::int8_t commodity) {
  demanding_.clear();
  for (const std::uint32_t position : demandedAt_[static_cast<std::size_t>(commodity)]) {
    const Ranked& r = order_[position];
    const Payment payment = goodPayment(r.base, commodity, world_.city(r.city)->lists.demand, facts_.terms);
    demanding_.push_back({rankKey(payment.amount, r.routeValue), position, r.city, payment});
  }
  std::ranges::sort(demanding_, [](const Demanding& a, const Demanding& b) {
    return a.key != b.key ? a.key < b.key : a.city < b.city;
  });
}

// The deliveries to the destinations at positions [from, to) of order_,
// leaving out those that demand the good; `skip` walks along `demanded`.
void ShipmentBuilder::deliverPlain(std::uint32_t from, std::uint32_t to, std::int8_t commodity,
                                   const std::vector<std::uint32_t>& demanded, std::size_t& skip,
                                   std::vector<Delivery>& out) const {
  for (std::uint32_t position = from; position < to; ++position) {
    if (skip < demanded.size() && demanded[skip] == position) {
      ++skip;
      continue;
    }
    deliver(order_[position], commodity, out);
  }
}

bool ShipmentBuilder::ranksBefore(const Demanding& d, const Ranked& r) {
  return d.key != r.key ? d.key < r.key : d.city < r.city;
}

Delivery& ShipmentBuilder::deliver(const Ranked& to, std::int8_t commodity, std::vector<Delivery>& out) const {
  Delivery& delivery = out.emplace_back(to.plain);
  delivery.commodity = commodity;
  if ((to.unusual >> commodity) & 1) changeForGood(to, commodity, delivery);
  return delivery;
}

void ShipmentBuilder::changeForGood(const Ranked& to, std::int8_t commodity, Delivery& delivery) const {
  const DestinationGoods& goods = goods_[static_cast<std::size_t>(to.destination)];
  delivery.demandMet = (goods.metDemands >> commodity) & 1;
  if ((to.homeSends >> commodity) & 1) delivery.homeRoute = {RouteChange::AlreadyThere};
  if ((goods.supplies >> commodity) & 1) {
    // One of the destination's own goods: the route back cannot carry it.
    const Trip& trip = table_.trips[static_cast<std::size_t>(to.plain.trip)];
    const PlanCity& home = *world_.city(trip.home);
    const PlanCity& destination = *world_.city(trip.destination);
    delivery.reverseGood = reverseGood(destination.lists.supply, home.lists.demand, commodity);
    delivery.reverseRoute = addRoute(destination, trip.home, home.baseTrade, delivery.reverseGood.likeliest,
                                     table_.weakest[static_cast<std::size_t>(trip.destination)]);
  }
}

}  // namespace ledgerwick::plan_detail
