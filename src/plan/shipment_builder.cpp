#include "shipment_builder.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "arrival.h"
#include "core/trade_types.h"

namespace ledgerwick::plan_detail {
namespace {

static_assert(kCommodityCount == 16, "demandedAt_ holds one list per good");

constexpr std::int32_t kField = 0xFFFF;

// A rank key stands above this many bits of a city number or a place.
constexpr int kPlaceBits = 24;

std::uint32_t placeOf(std::uint64_t ranked) {
  return static_cast<std::uint32_t>(ranked & ((std::uint64_t{1} << kPlaceBits) - 1));
}

// Payments lie in 0-30,000 and route values far below 65,536: the higher
// of each gives the smaller key, and between them the fewer turns.
std::uint64_t rankKey(std::int32_t payment, int turns, std::int32_t routeValue) {
  const auto field = [](std::int32_t v) { return static_cast<std::uint64_t>(kField - std::clamp(v, 0, kField)); };
  return ((field(payment) << 24 | static_cast<std::uint64_t>(turns) << 16 | field(routeValue)) << kPlaceBits);
}

// Sorts numbers whose high five bytes are a rank key and whose low three,
// the place in destination order, already ascend: a byte of the key at a
// time from the lowest, skipping bytes that all keys share, keeps that
// order among equal keys.  Far quicker than comparison sorts on the few hundred
// destinations of a home, and quicker on these eight-byte numbers than on
// the destinations themselves.
void sortByKey(std::vector<std::uint64_t>& items, std::vector<std::uint64_t>& scratch) {
  constexpr int kKeyBytes = 5;
  const auto byteOf = [](std::uint64_t item, int b) {
    return static_cast<std::size_t>((item >> (kPlaceBits + 8 * b)) & 0xFF);
  };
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

ShipmentBuilder::ShipmentBuilder(const TripTable& table, const PlayerFacts& facts) : table_(table), facts_(facts) {
  const auto bit = [](Commodity commodity) { return static_cast<std::uint16_t>(1u << index(commodity)); };
  goods_.reserve(table.destinations.size());
  for (const PlanCity* destination : table.destinationCities) {
    DestinationGoods goods;
    goods.supply = destination->lists.supply;
    for (const ListedGood entry : destination->lists.supply) goods.supplies |= bit(entry.good);
    for (const ListedGood entry : destination->lists.demand) {
      if (entry.blocked) {
        goods.metDemands |= bit(entry.good);
      } else {
        goods.demands |= bit(entry.good);
      }
    }
    goods_.push_back(goods);
  }
}

void ShipmentBuilder::startHome(std::size_t homeIndex, TradeUnit unit,
                                const std::vector<std::optional<TravelTime>>* unitTravel) {
  unitTravel_ = unitTravel;
  homeNumber_ = table_.homes[homeIndex];
  home_ = table_.homeCities[homeIndex];
  homeDemand_ = demandCounts(home_->lists.demand);
  const int self = table_.selfAt[homeIndex];
  const int destinations = static_cast<int>(table_.destinations.size());
  const auto count = static_cast<std::size_t>(destinations - (self >= 0 ? 1 : 0));
  ranked_.resize(count);
  order_.resize(count);
  // The home's trips follow one another, one per destination but itself.
  const int firstTrip = table_.firstTrip[homeIndex];
  for (std::uint32_t r = 0; r < count; ++r) {
    const int d = static_cast<int>(r) + (self >= 0 && static_cast<int>(r) >= self ? 1 : 0);
    rank(ranked_[r], *home_, d, firstTrip + static_cast<int>(r), unit);
    // The destinations come in city-number order, which equal keys keep.
    order_[r] = (ranked_[r].rank >> kPlaceBits << kPlaceBits) | r;
  }
  sortByKey(order_, sortScratch_);

  for (auto& indices : demandedAt_) indices.clear();
  for (const std::uint64_t item : order_) {
    const std::uint32_t r = placeOf(item);
    for (std::uint16_t demands = ranked_[r].arrivalDemands; demands != 0; demands &= demands - 1) {
      demandedAt_[static_cast<std::size_t>(std::countr_zero(demands))].push_back(r);
    }
  }
}

void ShipmentBuilder::rank(Ranked& r, const PlanCity& home, int d, int trip, TradeUnit unit) const {
  const Trip& t = table_.trips[static_cast<std::size_t>(trip)];
  const PlanCity& destination = *table_.destinationCities[static_cast<std::size_t>(d)];
  const std::int32_t base = unit == facts_.unit ? t.basePayment : basePayment(t, home, destination, unit);
  const Payment payment = goodPayment(base, std::nullopt, {}, facts_.terms);
  const std::optional<TravelTime>& travel = travelOf(t);
  const Arrival arrival = arrivalAt(destination, facts_.player, facts_.turn, travel);
  r.reachable = travel.has_value();
  r.arrivalTerms = facts_.terms;
  r.arrivalTerms.earlyDoubling = facts_.terms.earlyDoubling && arrival.turn < kEarlyDoublingEnds;
  r.arrivalDemand = arrival.lists->demand;
  r.arrivalDemands = 0;
  for (const ListedGood entry : r.arrivalDemand) {
    if (r.reachable && !entry.blocked) r.arrivalDemands |= static_cast<std::uint16_t>(1u << index(entry.good));
  }
  const Payment plainOnArrival = r.reachable ? goodPayment(base, std::nullopt, {}, r.arrivalTerms) : Payment{};
  std::uint16_t homeSends = 0;
  if (!home.estimated.has(Estimate::Routes)) {
    for (const PlanRoute& route : home.routes) {
      if (route.partner == t.destination && route.commodity != kFoodSupplies) {
        homeSends = static_cast<std::uint16_t>(homeSends | (1u << index(*route.commodity)));
      }
    }
  }
  r.rank = rankKey(plainOnArrival.amount, travelRank(travel), t.routeValue) | static_cast<std::uint32_t>(t.destination);
  r.base = base;
  r.goods = goods_[static_cast<std::size_t>(d)];
  r.homeSends = homeSends;
  r.routeValue = t.routeValue;
  r.destination = d;
  Delivery& plain = r.plain;
  plain = {};
  plain.trip = trip;
  plain.payment = payment.amount;
  plain.atLeast = payment.atLeast;
  plain.capped = payment.capped;
  plain.paymentOnArrival = plainOnArrival.amount;
  plain.atLeastOnArrival = plainOnArrival.atLeast;
  plain.arrivesBeforeRecompute = arrival.beforeRecompute;
  plain.forecastOnArrival = arrival.forecast;
  // A good home does not send there yet: forGood marks the goods it does.
  plain.homeRoute = addNewRoute(home, destination.baseTrade, false, table_.weakest[static_cast<std::size_t>(t.home)]);
  plain.reverseGood = reverseGood(destination.lists.supply, homeDemand_, std::nullopt);
  plain.reverseRoute = addRoute(destination, t.home, home.baseTrade, plain.reverseGood.likeliest,
                                table_.weakest[static_cast<std::size_t>(t.destination)]);
}

void ShipmentBuilder::build(Commodity commodity, std::vector<Delivery>& out) {
  rankDemanding(commodity);
  const auto bit = static_cast<std::uint16_t>(1u << index(commodity));

  // Merge the two rankings, one delivery per destination.
  const Demanding* demanding = demanding_.data();
  const Demanding* const demandingEnd = demanding + demanding_.size();
  const auto deliverDemanding = [&](const Demanding& d) {
    Delivery& delivery = forGood(ranked_[d.index], commodity, out.emplace_back(ranked_[d.index].plain));
    delivery.paymentOnArrival = d.payment.amount;
    delivery.atLeastOnArrival = d.payment.atLeast;
    delivery.demandedOnArrival = true;
  };
  // The others keep their plain order.
  for (const std::uint64_t item : order_) {
    const Ranked& r = ranked_[placeOf(item)];
    if (r.arrivalDemands & bit) continue;
    for (; demanding != demandingEnd && demanding->rank < r.rank; ++demanding) deliverDemanding(*demanding);
    forGood(r, commodity, out.emplace_back(r.plain));
  }
  for (; demanding != demandingEnd; ++demanding) deliverDemanding(*demanding);
}

// The destinations demanding the good on arrival, ranked by what they pay for it then.
void ShipmentBuilder::rankDemanding(Commodity commodity) {
  demanding_.clear();
  for (const std::uint32_t index : demandedAt_[static_cast<std::size_t>(ledgerwick::index(commodity))]) {
    const Ranked& r = ranked_[index];
    const Payment payment = goodPayment(r.base, commodity, r.arrivalDemand, r.arrivalTerms);
    const Trip& t = table_.trips[static_cast<std::size_t>(r.plain.trip)];
    const std::uint32_t city = placeOf(r.rank);
    demanding_.push_back({rankKey(payment.amount, travelRank(travelOf(t)), r.routeValue) | city, index, payment});
  }
  std::sort(demanding_.begin(), demanding_.end(),
            [](const Demanding& a, const Demanding& b) { return a.rank < b.rank; });
}

Delivery& ShipmentBuilder::forGood(const Ranked& to, Commodity commodity, Delivery& delivery) const {
  const int bit = index(commodity);
  delivery.commodity = commodity;
  delivery.demandMet = (to.goods.metDemands >> bit) & 1;
  // What the game would pay were the unit there now, as the lists stand.
  if ((to.goods.demands >> bit) & 1) {
    const PlanCity& destination = *table_.destinationCities[static_cast<std::size_t>(to.destination)];
    const Payment payment = goodPayment(to.base, commodity, destination.lists.demand, facts_.terms);
    delivery.payment = payment.amount;
    delivery.atLeast = payment.atLeast;
    delivery.capped = payment.capped;
    delivery.demanded = true;
  }
  delivery.homeStillSupplies = stillSupplied(*home_, commodity);
  if ((to.homeSends >> bit) & 1) delivery.homeRoute = {RouteChange::AlreadyThere};
  if ((to.goods.supplies >> bit) & 1) answerRouteBack(to, commodity, delivery);
  return delivery;
}

// One of the destination's own goods: the route back cannot carry it.
void ShipmentBuilder::answerRouteBack(const Ranked& to, Commodity commodity, Delivery& delivery) const {
  const PlanCity& destination = *table_.destinationCities[static_cast<std::size_t>(to.destination)];
  const std::size_t city = placeOf(to.rank);
  delivery.reverseGood = reverseGood(to.goods.supply, homeDemand_, commodity);
  delivery.reverseRoute =
      addRoute(destination, homeNumber_, home_->baseTrade, delivery.reverseGood.likeliest, table_.weakest[city]);
}

}  // namespace ledgerwick::plan_detail
