/*
 * Plans caravan or freight deliveries for one player over a PlanWorld. planCaravans works out the
 * player's research cost, payment terms and unit kind, then collects home cities, known
 * destinations and units already carrying goods. buildTrips turns these into a trip table. Each
 * shipment, one per good a home offers plus one per field unit, reserves a contiguous run of
 * deliveries that ShipmentBuilder fills in order. sendersTo, travelOf, deliveriesOf and the
 * estimate functions then read a finished plan.
 */
#include "caravan_plan.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <tuple>

#include "core/trade_types.h"
#include "rules/advances.h"
#include "game_distance.h"
#include "share_out.h"
#include "shipment_builder.h"

namespace ledgerwick {
namespace {

using plan_detail::PlayerFacts;
using plan_detail::ShipmentBuilder;
using plan_detail::TripTable;

// A player missing from the world counts as a default PlanPlayer. Without a reference player, the
// owner's own advance total stands in for the reference's.
PlayerFacts playerFacts(const PlanWorld& world, int player) {
  const PlanGame& game = world.game;
  const PlanPlayer none;
  const PlanPlayer& owner = world.player(player) ? *world.player(player) : none;
  const PlanPlayer* reference = world.player(game.referencePlayer);
  const int advances = owner.advances + owner.futureAdvances;

  PlayerFacts facts;
  facts.player = player;
  facts.turn = game.turn;
  facts.researchCost =
      researchCost({.advances = advances,
                    .referenceAdvances = reference ? reference->advances + reference->futureAdvances : advances,
                    .difficulty = game.difficulty,
                    .human = owner.human,
                    .turn = game.turn,
                    .largeWorld = game.largeWorld,
                    .smallWorld = game.smallWorld,
                    .rulesAdvanceCount = game.rulesAdvanceCount});
  const Estimates researchInputs{Estimate::ResearchCost, Estimate::SizeFlags, Estimate::Turn};
  // An estimate on any research input, whether of the game, the owner or the reference player,
  // marks the cost as estimated.
  facts.researchEstimates = (game.estimated & researchInputs) | (owner.estimated & researchInputs);
  if (reference) facts.researchEstimates |= reference->estimated & researchInputs;
  // Network games take part of the cost from lobby settings; other rules from their own tables.
  facts.researchEstimates.addIf(!reference || game.network || game.rulesAdvanceCount != advance::kStandardCount,
                                Estimate::ResearchCost);

  const bool invention = owner.has(PlanAdvance::Invention);
  const bool navigation = owner.has(PlanAdvance::Navigation);
  // The payment cap comes from the research cost, so the cost must be worked out before the terms.
  facts.terms = ownerTerms(game.turn, invention, navigation, owner.has(PlanAdvance::Railroad),
                           owner.has(PlanAdvance::Flight), paymentCap(facts.researchCost));
  facts.termsEstimates = owner.estimated & Estimates{Estimate::Advances};
  // The turn's estimate carries into the terms only when the owner has neither Invention nor
  // Navigation.
  facts.termsEstimates.addIf(game.estimated.has(Estimate::Turn) && !invention && !navigation, Estimate::Turn);
  // Corporation switches all of the player's new shipments from caravans to freight; field units
  // keep their own type.
  facts.unit = owner.has(PlanAdvance::Corporation) ? TradeUnit::Freight : TradeUnit::Caravan;
  facts.unitEstimates = owner.estimated & Estimates{Estimate::Advances};
  return facts;
}

// The goods a home can load: its supplies not yet shipped, each once.
std::vector<Commodity> offeredGoods(const PlanCity& home) {
  std::vector<Commodity> goods;
  for (const ListedGood entry : home.lists.supply) {
    // Blocked entries are skipped and a repeated good is offered once. For example, supplies A,
    // blocked B, A give just A.
    if (!entry.blocked && std::find(goods.begin(), goods.end(), entry.good) == goods.end()) goods.push_back(entry.good);
  }
  return goods;
}

// A unit of the player that already carries a good: its index in world.units, the city it counts
// from, and HomeCity when that city was picked by distance.
struct FieldUnit {
  int unit;
  int home;
  Estimates estimates;
};

// A unit without a home counts from its owner's nearest city.
std::optional<FieldUnit> fieldUnit(const PlanWorld& world, int player, int index) {
  const PlanUnit& unit = world.units[static_cast<std::size_t>(index)];
  // Units of other players and units carrying nothing make no shipment.
  if (unit.owner != player || !unit.commodity) return std::nullopt;
  // A home city that still exists is kept, even when another player now owns it.
  if (world.city(unit.home)) return FieldUnit{index, unit.home, {}};
  const MapShape shape{world.game.doubledWidth, world.game.flat};
  int nearest = -1;
  int nearestDistance = 0;
  for (int number = 0; number < static_cast<int>(world.cities.size()); ++number) {
    const PlanCity* city = world.city(number);
    if (!city || city->owner != player) continue;
    const int distance = gameDistance(unit.x, unit.y, city->x, city->y, shape);
    // The strict comparison keeps the lowest city number on a tie; for example, cities 3 and 7
    // both 4 away give 3.
    if (nearest < 0 || distance < nearestDistance) {
      nearest = number;
      nearestDistance = distance;
    }
  }
  // A unit whose owner has no city left is dropped.
  if (nearest < 0) return std::nullopt;
  return FieldUnit{index, nearest, {Estimate::HomeCity}};
}

// How long the player's units on their way take from where they stand, by
// destination city number: one map per kind of unit, one search per tile
// that units stand on (a stack shares it).
class UnitTravel {
 public:
  // Keeps a reference to destinations, here table.destinations, which must outlive the search.
  UnitTravel(const PlanWorld& world, int player, const std::vector<int>& destinations)
      : world_(world), player_(player), destinations_(destinations) {}

  // The unit's place among the searches.
  int of(const PlanUnit& unit) {
    // Units of one type on one tile share a single search index, so a stack is searched once.
    const auto key = std::tuple(unit.type, unit.x, unit.y);
    if (const auto found = searched_.find(key); found != searched_.end()) return found->second;
    const auto index = static_cast<int>(starts_.size());
    starts_.push_back({unit.type, MapPoint{unit.x, unit.y}});
    searched_.emplace(key, index);
    return index;
  }

  // Every search, shared between two threads where there are threads.
  std::vector<std::vector<std::optional<TravelTime>>> search() const {
    std::array<std::optional<TravelMap>, 2> maps;  // by TradeUnit
    for (const auto& [unit, where] : starts_) {
      if (!maps[static_cast<std::size_t>(unit)]) maps[static_cast<std::size_t>(unit)].emplace(world_, player_, unit);
    }
    // travel[i] is indexed by city number; cities that are not destinations stay empty.
    std::vector<std::vector<std::optional<TravelTime>>> travel(starts_.size());
    // Each task writes only its own travel[i], so the tasks need no lock between them.
    plan_detail::shareOut(starts_.size(), [&](std::size_t i) {
      const auto& [unit, where] = starts_[i];
      const HomeTravel from(*maps[static_cast<std::size_t>(unit)], where);
      travel[i].resize(world_.cities.size());
      for (const int destination : destinations_)
        travel[i][static_cast<std::size_t>(destination)] = from.to(destination);
    });
    return travel;
  }

 private:
  const PlanWorld& world_;
  int player_;
  const std::vector<int>& destinations_;
  std::vector<std::pair<TradeUnit, MapPoint>> starts_;
  std::map<std::tuple<TradeUnit, int, int>, int> searched_;
};

}  // namespace

CaravanPlan planCaravans(const PlanWorld& world, int player) {
  const PlayerFacts facts = playerFacts(world, player);
  CaravanPlan plan;
  plan.player = player;
  plan.unit = facts.unit;
  plan.unitEstimates = facts.unitEstimates;
  plan.researchCost = facts.researchCost;
  plan.cap = facts.terms.cap;
  plan.researchEstimates = facts.researchEstimates;
  plan.termsEstimates = facts.termsEstimates;

  std::vector<int> homes;
  std::vector<int> destinations;
  for (int number = 0; number < static_cast<int>(world.cities.size()); ++number) {
    const PlanCity* city = world.city(number);
    if (!city) continue;
    if (city->owner == player) homes.push_back(number);
    if (city->knownTo(player)) destinations.push_back(number);
  }
  // Only the first ownHomes entries are the player's cities that offer goods; homes appended after
  // them come from field units.
  const std::size_t ownHomes = homes.size();
  std::vector<FieldUnit> units;
  for (int index = 0; index < static_cast<int>(world.units.size()); ++index) {
    const std::optional<FieldUnit> unit = fieldUnit(world, player, index);
    if (!unit) continue;
    units.push_back(*unit);
    // A unit's home may have changed hands since it left.
    if (std::find(homes.begin(), homes.end(), unit->home) == homes.end()) homes.push_back(unit->home);
  }
  TripTable table = plan_detail::buildTrips(world, player, facts.unit, homes, std::move(destinations));
  UnitTravel unitsOnTheirWay(world, player, table.destinations);

  // Every shipment with its place among the deliveries, then all of them
  // built, each home's destinations ranked once for all its goods.
  std::vector<std::size_t> homeOf;  // by shipment: its home's index in the table
  const auto add = [&](std::size_t home, Commodity good, TradeUnit unit) {
    // A home that is also a destination gets no delivery to itself. With 10 destinations including
    // the home, the shipment takes 9 slots.
    const std::size_t count = table.destinations.size() - (table.selfAt[home] >= 0 ? 1 : 0);
    // Each run starts where the previous one ends, so the deliveries sit in shipment order without
    // gaps: runs of 9 and 9 start at 0 and 9.
    const std::size_t first = plan.shipments.empty() ? 0 : plan.shipments.back().first + plan.shipments.back().count;
    plan.shipments.push_back({.home = table.homes[home],
                              .commodity = good,
                              .unit = unit,
                              .homeEstimates = {},
                              .first = first,
                              .count = count});
    homeOf.push_back(home);
  };
  // Own homes come first, then field units. A field unit's shipment uses the unit's own type, not
  // the player's.
  for (std::size_t home = 0; home < ownHomes; ++home) {
    for (const Commodity good : offeredGoods(*world.city(table.homes[home]))) add(home, good, facts.unit);
  }
  for (const FieldUnit& unit : units) {
    const PlanUnit& planUnit = world.units[static_cast<std::size_t>(unit.unit)];
    const auto home =
        static_cast<std::size_t>(std::find(table.homes.begin(), table.homes.end(), unit.home) - table.homes.begin());
    add(home, *planUnit.commodity, planUnit.type);
    plan.shipments.back().fieldUnit = unit.unit;
    plan.shipments.back().homeEstimates = unit.estimates;
    plan.shipments.back().unitTravel = unitsOnTheirWay.of(planUnit);
  }
  // The searches run only after every field unit is registered, so each shared start is searched
  // once.
  plan.unitTravel = unitsOnTheirWay.search();
  // Reserving the total in advance lets the builder append without reallocating.
  plan.deliveries.reserve(plan.shipments.empty() ? 0 : plan.shipments.back().first + plan.shipments.back().count);

  ShipmentBuilder builder(table, facts);
  for (std::size_t i = 0; i < plan.shipments.size(); ++i) {
    const Shipment& shipment = plan.shipments[i];
    // Each unit on its way ranks from where it stands.
    const bool sameHome = i > 0 && homeOf[i] == homeOf[i - 1] && shipment.unit == plan.shipments[i - 1].unit &&
                          shipment.unitTravel == plan.shipments[i - 1].unitTravel;
    const auto* unitTravel =
        shipment.unitTravel < 0 ? nullptr : &plan.unitTravel[static_cast<std::size_t>(shipment.unitTravel)];
    // startHome ranks again only when the home, the unit kind or the field unit's search changes.
    // Consecutive goods of one home reuse the ranking.
    if (!sameHome) builder.startHome(homeOf[i], shipment.unit, unitTravel);
    // build appends to plan.deliveries, and the shipment's first and count index into that run.
    builder.build(shipment.commodity, plan.deliveries);
    // A unit on its way carries its good already.
    if (shipment.fieldUnit >= 0) {
      for (Delivery& delivery : std::span(plan.deliveries).subspan(shipment.first, shipment.count)) {
        // Left unknown, because a loaded unit's good no longer depends on its home's next lists.
        delivery.homeStillSupplies.reset();
      }
    }
  }
  plan.trips = std::move(table.trips);
  return plan;
}

// Scans every delivery of every shipment for trips ending at destination, so the cost grows with
// the total number of deliveries.
std::vector<Sending> sendersTo(const CaravanPlan& plan, int destination) {
  std::vector<Sending> senders;
  for (std::size_t i = 0; i < plan.shipments.size(); ++i) {
    for (const Delivery& delivery : deliveriesOf(plan, plan.shipments[i])) {
      if (plan.trips[static_cast<std::size_t>(delivery.trip)].destination == destination) {
        senders.push_back({static_cast<int>(i), delivery});
      }
    }
  }
  // Higher payment on arrival, then fewer turns, the better route, the lower home number.
  std::stable_sort(senders.begin(), senders.end(), [&](const Sending& first, const Sending& second) {
    if (first.delivery.paymentOnArrival != second.delivery.paymentOnArrival) {
      return first.delivery.paymentOnArrival > second.delivery.paymentOnArrival;
    }
    const Trip& firstTrip = plan.trips[static_cast<std::size_t>(first.delivery.trip)];
    const Trip& secondTrip = plan.trips[static_cast<std::size_t>(second.delivery.trip)];
    const Shipment& firstShipment = plan.shipments[static_cast<std::size_t>(first.shipment)];
    const Shipment& secondShipment = plan.shipments[static_cast<std::size_t>(second.shipment)];
    // A field unit's rank uses its own search from where it stands, not the trip's travel from its
    // home.
    const int firstTurns = travelRank(travelOf(plan, firstShipment, first.delivery));
    const int secondTurns = travelRank(travelOf(plan, secondShipment, second.delivery));
    if (firstTurns != secondTurns) return firstTurns < secondTurns;
    // stable_sort keeps shipment order among senders that tie on every key.
    return firstTrip.routeValue != secondTrip.routeValue ? firstTrip.routeValue > secondTrip.routeValue
                                                         : firstTrip.home < secondTrip.home;
  });
  return senders;
}

std::optional<TravelTime> travelOf(const CaravanPlan& plan, const Shipment& shipment, const Delivery& delivery) {
  const Trip& trip = plan.trips[static_cast<std::size_t>(delivery.trip)];
  // A shipment from a home uses the trip's travel. A unit in the field uses its own search, looked
  // up by the trip's destination city number.
  if (shipment.unitTravel < 0) return trip.travel;
  return plan.unitTravel[static_cast<std::size_t>(shipment.unitTravel)][static_cast<std::size_t>(trip.destination)];
}

std::span<const Delivery> deliveriesOf(const CaravanPlan& plan, const Shipment& shipment) {
  return std::span(plan.deliveries).subspan(shipment.first, shipment.count);
}

// The payment is estimated wherever the trip, the player's terms or a field unit's home is
// estimated. The research estimates count only for a capped payment.
Estimates paymentEstimates(const CaravanPlan& plan, const Shipment& shipment, const Delivery& delivery) {
  Estimates estimates = plan.trips[static_cast<std::size_t>(delivery.trip)].paymentEstimates | plan.termsEstimates |
                        shipment.homeEstimates;
  if (delivery.capped) estimates |= plan.researchEstimates;
  return estimates;
}

Estimates routeEstimates(const CaravanPlan& plan, const Delivery& delivery) {
  Estimates estimates = plan.trips[static_cast<std::size_t>(delivery.trip)].routeChangeEstimates;
  // A reverse good chosen at random adds ReverseGood.
  estimates.addIf(delivery.reverseGood.random, Estimate::ReverseGood);
  return estimates;
}

}  // namespace ledgerwick
