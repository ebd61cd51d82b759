#include "plan_trips.h"

#include <algorithm>
#include <array>
#include <climits>

#include "core/trade_types.h"

#include "game_distance.h"
#include "road_check.h"
#include "travel.h"

namespace ledgerwick::plan_detail {
namespace {

// A city's own estimates that each figure rests on.
constexpr Estimates kRouteEnds{Estimate::BaseTrade, Estimate::Airport, Estimate::Landmass};
constexpr Estimates kSuperhighways{Estimate::Superhighways};
constexpr Estimates kPaymentEnds{Estimate::Superhighways, Estimate::Lists};
constexpr Estimates kLandmass{Estimate::Landmass};
constexpr Estimates kRouteChanges{Estimate::Routes, Estimate::Lists, Estimate::BaseTrade};

// The game never checks roads farther than this many steps.
constexpr int kFarthestRoad = 23;

// The three road checks of a trip: the delivery's (from the destination
// toward home, for the player), home's route's (from home toward the
// destination, for home's owner) and the route back's (from the
// destination toward home, for the destination's owner).
struct Connections {
  std::int8_t delivery = 0;
  std::int8_t route = 0;
  std::int8_t reverse = 0;
};

MapPoint where(const PlanCity& city) { return {city.x, city.y}; }

const PlanCity& cityOf(const PlanWorld& world, int number) { return *world.city(number); }

TripInputs tripInputs(const Trip& trip, const PlanCity& home, const PlanCity& destination, TradeUnit unit) {
  return {.distance = trip.paymentDistance,
          .homeTrade = home.baseTrade,
          .destinationTrade = destination.baseTrade,
          .otherLandmass = trip.otherLandmass,
          .ownCity = trip.ownCity,
          .unit = unit,
          .connection = trip.connection,
          .homeAirport = home.airport,
          .destinationAirport = destination.airport,
          .homeSuperhighways = home.superhighways,
          .destinationSuperhighways = destination.superhighways};
}

std::int16_t held(int value) { return static_cast<std::int16_t>(std::clamp(value, 0, INT16_MAX)); }

// Railroad and Flight take at most five ninths off: a payment held at
// 2^31 - 1 still ends far above the cap.
std::int32_t heldPayment(const TripInputs& inputs) {
  return static_cast<std::int32_t>(std::min<std::int64_t>(tripPayment(inputs), INT32_MAX));
}

// The road checks of every trip, city by city: every check toward one
// city at once, so that the land around it is numbered once, and each
// city checked once for each owner it is checked for.
class RoadChecks {
 public:
  RoadChecks(const PlanWorld& world, int player, const TripTable& table, RoadChecker& roads)
      : player_(player),
        table_(table),
        roads_(roads),
        asHome_(world.cities.size(), -1),
        asDestination_(world.cities.size(), -1) {
    for (std::size_t h = 0; h < table.homes.size(); ++h)
      asHome_[static_cast<std::size_t>(table.homes[h])] = static_cast<int>(h);
    for (std::size_t d = 0; d < table.destinations.size(); ++d) {
      asDestination_[static_cast<std::size_t>(table.destinations[d])] = static_cast<int>(d);
    }
    // Only a city on the goal's landmass is checked toward it.
    for (std::size_t number = 0; number < world.cities.size(); ++number) {
      if (asHome_[number] < 0 && asDestination_[number] < 0) continue;
      byLandmass_.push_back({static_cast<int>(number), world.city(static_cast<int>(number))});
    }
    std::stable_sort(byLandmass_.begin(), byLandmass_.end(),
                     [](const Entry& a, const Entry& b) { return landmassOf(a) < landmassOf(b); });
  }

  std::vector<Connections> all(std::size_t tripCount) {
    std::vector<Connections> connections(tripCount);
    for (const Entry& goal : byLandmass_) toward(goal, connections);
    return connections;
  }

 private:
  enum class Check : std::uint8_t { Delivery, Reverse, Route };
  struct Slot {
    std::size_t query;
    int trip;
    Check check;
  };

  struct Entry {
    int number;
    const PlanCity* city;
  };
  static int landmassOf(const Entry& entry) { return entry.city->landmass; }

  void toward(const Entry& goalEntry, std::vector<Connections>& connections) {
    const PlanCity& goal = *goalEntry.city;
    const int goalAsHome = asHome_[static_cast<std::size_t>(goalEntry.number)];
    const int goalAsDestination = asDestination_[static_cast<std::size_t>(goalEntry.number)];
    queries_.clear();
    slots_.clear();
    const auto first = std::lower_bound(byLandmass_.begin(), byLandmass_.end(), goal.landmass,
                                        [](const Entry& entry, int landmass) { return landmassOf(entry) < landmass; });
    const auto last = std::upper_bound(first, byLandmass_.end(), goal.landmass,
                                       [](int landmass, const Entry& entry) { return landmass < landmassOf(entry); });
    for (auto at = first; at != last; ++at) {
      const Entry& entry = *at;
      const int number = entry.number;
      if (number == goalEntry.number) continue;
      const PlanCity& city = *entry.city;
      const int asHome = asHome_[static_cast<std::size_t>(number)];
      const int asDestination = asDestination_[static_cast<std::size_t>(number)];
      // The goal's trip to the city, checked from the city for the player
      // (the delivery) and for the city's owner (the route back); the
      // city's trip to the goal, checked from the city for its owner
      // (home's route).
      const int toCity =
          goalAsHome >= 0 && asDestination >= 0
              ? table_.tripIndex(static_cast<std::size_t>(goalAsHome), static_cast<std::size_t>(asDestination))
              : -1;
      const int fromCity =
          asHome >= 0 && goalAsDestination >= 0
              ? table_.tripIndex(static_cast<std::size_t>(asHome), static_cast<std::size_t>(goalAsDestination))
              : -1;
      const bool own = city.owner == player_;
      if (toCity >= 0 || (own && fromCity >= 0)) {
        const std::size_t q = ask(city, player_);
        if (toCity >= 0) slots_.push_back({q, toCity, Check::Delivery});
        if (own && toCity >= 0) slots_.push_back({q, toCity, Check::Reverse});
        if (own && fromCity >= 0) slots_.push_back({q, fromCity, Check::Route});
      }
      if (!own && (toCity >= 0 || fromCity >= 0)) {
        const std::size_t q = ask(city, city.owner);
        if (toCity >= 0) slots_.push_back({q, toCity, Check::Reverse});
        if (fromCity >= 0) slots_.push_back({q, fromCity, Check::Route});
      }
    }
    results_.resize(queries_.size());
    roads_.check(where(goal), queries_, results_);
    for (const Slot& slot : slots_) {
      Connections& c = connections[static_cast<std::size_t>(slot.trip)];
      const auto k = static_cast<std::int8_t>(results_[slot.query]);
      switch (slot.check) {
        case Check::Delivery:
          c.delivery = k;
          break;
        case Check::Reverse:
          c.reverse = k;
          break;
        case Check::Route:
          c.route = k;
          break;
      }
    }
  }

  std::size_t ask(const PlanCity& from, int owner) {
    queries_.push_back({where(from), owner});
    return queries_.size() - 1;
  }

  int player_;
  const TripTable& table_;
  RoadChecker& roads_;
  std::vector<int> asHome_;         // by city number: its index among the homes, -1 for none
  std::vector<int> asDestination_;  // the same among the destinations
  std::vector<Entry> byLandmass_;   // the homes and destinations, by landmass
  std::vector<RoadQuery> queries_;  // toward the goal of the moment
  std::vector<Slot> slots_;
  std::vector<int> results_;
};

// Nothing without a map: every check is then 0.
std::vector<Connections> checkRoads(const PlanWorld& world, int player, const TripTable& table, std::size_t tripCount,
                                    RoadChecker& roads) {
  if (!roads.hasMap()) return {};
  return RoadChecks(world, player, table, roads).all(tripCount);
}

// The weakest of a city's three routes, weighed from its own tile.
std::optional<WeakestRoute> weakestOf(const PlanWorld& world, const PlanCity& holder, RoadChecker& roads) {
  std::array<int, kRouteSlots> weights{};
  for (std::size_t slot = 0; slot < weights.size(); ++slot) {
    const PlanCity* partner = world.city(holder.routes[slot].partner);
    if (!partner) return std::nullopt;
    const int connection =
        partner->landmass == holder.landmass ? roads.check(where(holder), where(*partner), holder.owner) : 0;
    weights[slot] = routeWeight(holder, *partner, connection);
  }
  const int slot = weakestRoute(weights);
  return WeakestRoute{slot, weights[static_cast<std::size_t>(slot)]};
}

// What every trip of a plan shares.
struct TripContext {
  const PlanGame& game;
  int player;
  TradeUnit unit;
  bool hasMap;
};

void fillTrip(Trip& trip, const TripContext& plan, int homeNumber, const PlanCity& home, int destinationNumber,
              const PlanCity& destination, const Connections& connections) {
  const PlanGame& game = plan.game;
  const MapShape shape{game.doubledWidth, game.flat};
  trip.home = homeNumber;
  trip.destination = destinationNumber;
  const int distance = gameDistance(home.x, home.y, destination.x, destination.y, shape);
  trip.distance = held(distance);
  trip.paymentDistance = held(paymentDistance(distance, game.largeWorld, game.smallWorld));
  trip.otherLandmass = home.landmass != destination.landmass;
  trip.ownCity = destination.owner == plan.player;
  trip.connection = connections.delivery;
  const TripInputs paymentInputs = tripInputs(trip, home, destination, plan.unit);
  trip.paymentConnection = static_cast<std::int8_t>(connectionBonus(paymentInputs));
  trip.basePayment = heldPayment(paymentInputs);
  // Any trade good: only food changes a route's value.
  constexpr Cargo kAnyGood = Commodity::Hides;
  trip.routeValue = held(routeValue(home, destination, connections.route, kAnyGood));
  trip.reverseRouteValue = held(routeValue(destination, home, connections.reverse, kAnyGood));

  const Estimates both = home.estimated | destination.estimated;
  Estimates connection = both & kLandmass;
  connection.addIf(!plan.hasMap && !trip.otherLandmass &&
                       kingDistance(home.x, home.y, destination.x, destination.y, shape) < kFarthestRoad,
                   Estimate::Connection);
  const Estimates ends = (both & kRouteEnds) | connection;
  trip.paymentEstimates = ends | (both & kPaymentEnds) | (game.estimated & Estimates{Estimate::SizeFlags});
  // Whether the map wraps matters only when the short way round is shorter.
  trip.paymentEstimates.addIf(
      game.estimated.has(Estimate::MapShape) && columnGap(home.x, destination.x, {game.doubledWidth, true}) !=
                                                    columnGap(home.x, destination.x, {game.doubledWidth, false}),
      Estimate::MapShape);
  trip.routeChangeEstimates = both & kRouteChanges;
  trip.routeEstimates = ends | (home.estimated & kSuperhighways);
  trip.reverseEstimates = ends | (destination.estimated & kSuperhighways);
}

}  // namespace

std::int32_t basePayment(const Trip& trip, const PlanCity& home, const PlanCity& destination, TradeUnit unit) {
  return heldPayment(tripInputs(trip, home, destination, unit));
}

TripTable buildTrips(const PlanWorld& world, int player, TradeUnit unit, std::vector<int> homes,
                     std::vector<int> destinations) {
  TripTable table;
  table.homes = std::move(homes);
  table.destinations = std::move(destinations);
  for (const int number : table.homes) table.homeCities.push_back(world.city(number));
  for (const int number : table.destinations) table.destinationCities.push_back(world.city(number));
  RoadChecker roads(world.game, world.tiles, world.players);

  for (std::size_t h = 0; h < table.homes.size(); ++h) {
    const auto self = std::find(table.destinations.begin(), table.destinations.end(), table.homes[h]);
    table.selfAt.push_back(self == table.destinations.end() ? -1 : static_cast<int>(self - table.destinations.begin()));
    table.firstTrip.push_back(h == 0 ? 0
                                     : table.firstTrip[h - 1] + static_cast<int>(table.destinations.size()) -
                                           (table.selfAt[h - 1] >= 0 ? 1 : 0));
  }
  const std::size_t tripCount = table.homes.empty()
                                    ? 0
                                    : static_cast<std::size_t>(table.firstTrip.back()) + table.destinations.size() -
                                          (table.selfAt.back() >= 0 ? 1 : 0);
  const std::vector<Connections> connections = checkRoads(world, player, table, tripCount, roads);
  const TripContext plan{world.game, player, unit, roads.hasMap()};
  table.trips.reserve(tripCount);
  for (std::size_t h = 0; h < table.homes.size(); ++h) {
    const PlanCity& home = *table.homeCities[h];
    for (std::size_t d = 0; d < table.destinations.size(); ++d) {
      if (static_cast<int>(d) == table.selfAt[h]) continue;
      const std::size_t t = table.trips.size();
      fillTrip(table.trips.emplace_back(), plan, table.homes[h], home, table.destinations[d],
               *table.destinationCities[d], connections.empty() ? Connections{} : connections[t]);
    }
  }

  // One search of the map per home answers for every destination.
  const TravelMap travelMap(world, player, unit);
  searchHomes(travelMap, table.homes, [&](std::size_t h, const HomeTravel& travel) {
    const auto first = table.trips.begin() + table.firstTrip[h];
    const std::size_t count = table.destinations.size() - (table.selfAt[h] >= 0 ? 1 : 0);
    for (auto trip = first; trip != first + static_cast<std::ptrdiff_t>(count); ++trip) {
      trip->travel = travel.to(trip->destination);
    }
  });

  table.weakest.assign(world.cities.size(), std::nullopt);
  std::vector<bool> weighed(world.cities.size(), false);
  const auto weigh = [&](int number) {
    const PlanCity& city = cityOf(world, number);
    if (weighed[static_cast<std::size_t>(number)]) return;
    weighed[static_cast<std::size_t>(number)] = true;
    if (city.routes.size() >= kRouteSlots && !city.estimated.has(Estimate::Routes)) {
      table.weakest[static_cast<std::size_t>(number)] = weakestOf(world, city, roads);
    }
  };
  for (int number : table.homes) weigh(number);
  for (int number : table.destinations) weigh(number);
  return table;
}

}  // namespace ledgerwick::plan_detail
