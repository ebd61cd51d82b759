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
  for (std::size_t d = 0; d < table_.destinations.size(); ++d) {
    const int trip = table_.tripIndex(homeIndex, d);
    if (trip < 0) continue;
    const Trip& t = table_.trips[static_cast<std::size_t>(trip)];
    const std::int32_t base = unit == facts_.unit ? t.basePayment : basePayment(world_, t, unit);
    const Payment payment = goodPayment(base, kUndemandedGood, noDemand, facts_.terms);
    const TripRoutes routes = tripRoutes(table_, world_, t);
    Ranked r{.plain = {},
             .unusual = static_cast<std::uint16_t>(routes.homeSends | goods_[d].supplies | goods_[d].metDemands),
             .homeSends = routes.homeSends,
             .base = base,
             .key = rankKey(payment.amount, t.routeValue),
             .destination = static_cast<int>(d)};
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
    for (std::int8_t entry : world_.city(cityOf(position))->lists.demand) {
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
    const Payment payment = goodPayment(r.base, commodity, world_.city(cityOf(position))->lists.demand, facts_.terms);
    const Trip& t = table_.trips[static_cast<std::size_t>(r.plain.trip)];
    demanding_.push_back({rankKey(payment.amount, t.routeValue), position, payment});
  }
  std::ranges::sort(demanding_, [&](const Demanding& a, const Demanding& b) {
    if (a.key != b.key) return a.key < b.key;
    return cityOf(a.position) < cityOf(b.position);
  });

  // Merge the two rankings; the demanding destinations leave the plain one.
  const auto deliverDemanding = [&](const Demanding& d) {
    Delivery delivery = deliver(order_[d.position], commodity);
    delivery.payment = d.payment.amount;
    delivery.atLeast = d.payment.atLeast;
    delivery.capped = d.payment.capped;
    delivery.demanded = true;
    out.push_back(delivery);
  };
  std::size_t next = 0;
  std::size_t skip = 0;
  for (std::uint32_t position = 0; position < order_.size(); ++position) {
    if (skip < demanded.size() && demanded[skip] == position) {
      ++skip;
      continue;
    }
    for (; next < demanding_.size() && ranksBefore(demanding_[next], position); ++next) deliverDemanding(demanding_[next]);
    out.push_back(deliver(order_[position], commodity));
  }
  for (; next < demanding_.size(); ++next) deliverDemanding(demanding_[next]);
}

int ShipmentBuilder::cityOf(std::uint32_t position) const {
  return table_.destinations[static_cast<std::size_t>(order_[position].destination)];
}

bool ShipmentBuilder::ranksBefore(const Demanding& d, std::uint32_t position) const {
  const std::uint32_t key = order_[position].key;
  return d.key != key ? d.key < key : cityOf(d.position) < cityOf(position);
}

Delivery ShipmentBuilder::deliver(const Ranked& to, std::int8_t commodity) const {
  Delivery delivery = to.plain;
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
