// The caravan plan against the same plan worked out the long way, on
// randomised worlds: every trip and every delivery as the rules give them
// for each pair of cities on its own, with the land numbered in full
// around the goal for each road check, and each good's destinations sorted
// from scratch.  The plan shares work between trips, goods and road
// checks; whatever it shares, its figures must be these.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <tuple>
#include <vector>

#include "core/trade_types.h"
#include "plan/caravan_plan.h"
#include "plan/game_distance.h"
#include "stored_lists.h"

namespace ledgerwick {
namespace {

// The player most generated cities and units belong to; the main test plans for it and for player
// 2.
constexpr int kPlayer = 1;

// ---- the rules, pair by pair ----------------------------------------------

// The road check of one city toward another, as the rules describe it: the
// land within the window numbered outward from the goal, then the walk
// down the numbers.  The numbering of a goal is kept for its next check;
// cities stand on land, so it does not depend on the city checked from.
class ReferenceRoads {
 public:
  // hasMap_ holds only when the width is positive and even, the height is positive, and the tiles
  // fill exactly doubledWidth / 2 per row. Without it every check returns 0.
  explicit ReferenceRoads(const PlanWorld& world) : world_(world) {
    const PlanGame& game = world.game;
    hasMap_ = game.doubledWidth > 0 && game.doubledWidth % 2 == 0 && game.height > 0 &&
              world.tiles.size() == static_cast<std::size_t>(game.doubledWidth / 2 * game.height);
  }

  // Returns 0 for no link, 1 for a road, and 2 when every tile passed carries a railroad. owner
  // decides whose cities, units and allies let the walk through.
  int check(const PlanCity& from, const PlanCity& toward, int owner) {
    const MapShape shape{world_.game.doubledWidth, world_.game.flat};
    if (!hasMap_ || !onMap(from.x, from.y) || !onMap(toward.x, toward.y)) return 0;
    // Cities 23 or more king steps apart are never linked.
    if (kingDistance(from.x, from.y, toward.x, toward.y, shape) >= 23) return 0;
    // The numbers belong to the goal, so the walk starts at from and follows the numbers of
    // toward.
    const std::vector<int>& numbers = numbersAround(toward);
    const auto numberAt = [&](int x, int y) { return numbers[tileIndex(x, y)]; };
    int x = from.x;
    int y = from.y;
    bool railroad = true;
    // Each step goes to a strictly smaller number, so the walk always ends. roadTiles only
    // enforces the limit of 50 road tiles.
    for (int roadTiles = 0;;) {
      const int current = numberAt(x, y);
      // A start the numbering never reached, for example one outside the window, has no link.
      if (current == 0) return 0;
      // The smallest number below this tile's, then the nearest to the
      // goal, then the first in the game's order.
      std::optional<std::pair<int, int>> best;
      int bestNumber = 0;
      int bestDistance = 0;
      for (const auto& [dx, dy] : kSteps) {
        const std::optional<std::pair<int, int>> next = step(x, y, dx, dy);
        if (!next) continue;
        const int number = numberAt(next->first, next->second);
        if (number == 0 || number >= current) continue;
        const int distance = gameDistance(next->first, next->second, toward.x, toward.y, shape);
        // Strict comparisons keep the earlier step in kSteps order when number and distance both
        // tie.
        if (!best || number < bestNumber || (number == bestNumber && distance < bestDistance)) {
          best = next;
          bestNumber = number;
          bestDistance = distance;
        }
      }
      // No neighbour carries a lower number, so the walk is at a dead end.
      if (!best) return 0;
      std::tie(x, y) = *best;
      // The goal's own tile bits are never checked. railroad is still true only if every tile
      // passed had a railroad.
      if (x == toward.x && y == toward.y) return railroad ? 2 : 1;
      const PlanTile& tile = tileAt(x, y);
      const auto allied = [&](int other) {
        const PlanPlayer* player = world_.player(owner);
        // other < 32 keeps the shift inside the 32-bit mask. An owner with no player record has no
        // allies.
        return player && other < 32 && ((player->allies >> other) & 1u);
      };
      if (tile.bits & PlanTile::kCity) {
        // A city of the checking owner ends the walk as a link, even before the goal.
        if (tile.owner == owner) return railroad ? 2 : 1;
        // A foreign city is passed only when allied, and it must still carry a road below.
        if (!allied(tile.owner)) return 0;
      }
      // Units of an owner other than 0, the checking owner or an ally block the tile.
      if ((tile.bits & PlanTile::kUnits) && tile.owner != owner && tile.owner != 0 && !allied(tile.owner)) return 0;
      if (!(tile.bits & PlanTile::kRoad)) return 0;
      if (!(tile.bits & PlanTile::kRailroad)) railroad = false;
      if (++roadTiles > 50) return 0;
    }
  }

 private:
  // The eight neighbours in doubled columns: east and west lie 2 positions apart, diagonals 1
  // position and 1 row, north and south 2 rows. The order runs clockwise from north-east and
  // settles ties in check.
  static constexpr std::pair<int, int> kSteps[8] = {{1, -1}, {2, 0},  {1, 1},   {0, 2},
                                                    {-1, 1}, {-2, 0}, {-1, -1}, {0, -2}};

  bool onMap(int x, int y) const { return x >= 0 && x < world_.game.doubledWidth && y >= 0 && y < world_.game.height; }
  // Halving x gives the stored column. With doubledWidth 20, (7, 3) maps to 3 x 10 + 3 = 33.
  std::size_t tileIndex(int x, int y) const {
    return static_cast<std::size_t>(y * (world_.game.doubledWidth / 2) + x / 2);
  }
  const PlanTile& tileAt(int x, int y) const { return world_.tiles[tileIndex(x, y)]; }
  std::optional<std::pair<int, int>> step(int x, int y, int dx, int dy) const {
    x += dx;
    y += dy;
    // Round maps wrap columns, and adding doubledWidth first keeps negative steps in range: x = -2
    // becomes doubledWidth - 2. Rows never wrap, so a step past the top or bottom is dropped.
    if (!world_.game.flat) x = (x + world_.game.doubledWidth) % world_.game.doubledWidth;
    if (!onMap(x, y)) return std::nullopt;
    return std::pair{x, y};
  }

  // By tile, 0 where the numbering does not reach.
  const std::vector<int>& numbersAround(const PlanCity& goal) {
    // Cached by goal position. An empty vector means not numbered yet, because a numbered one
    // holds a slot for every tile.
    std::vector<int>& numbers = numbered_[{goal.x, goal.y}];
    if (!numbers.empty()) return numbers;
    const MapShape shape{world_.game.doubledWidth, world_.game.flat};
    numbers.assign(world_.tiles.size(), 0);
    // Breadth first: head walks the growing queue instead of popping it, so each tile gets one
    // more than the tile it was reached from. The goal is 1 whatever its terrain.
    std::vector<std::pair<int, int>> queue{{goal.x, goal.y}};
    numbers[tileIndex(goal.x, goal.y)] = 1;
    for (std::size_t head = 0; head < queue.size(); ++head) {
      const auto [x, y] = queue[head];
      for (const auto& [dx, dy] : kSteps) {
        const std::optional<std::pair<int, int>> next = step(x, y, dx, dy);
        if (!next) continue;
        const auto [nx, ny] = *next;
        // Tiles already numbered, and water, are skipped.
        if (numbers[tileIndex(nx, ny)] != 0 || !(tileAt(nx, ny).bits & PlanTile::kLand)) continue;
        // Tiles whose column gap plus row gap from the goal reaches 48 stay 0, which closes the
        // window.
        if (columnGap(nx, goal.x, shape) + std::abs(ny - goal.y) >= 48) continue;
        numbers[tileIndex(nx, ny)] = numbers[tileIndex(x, y)] + 1;
        queue.push_back(*next);
      }
    }
    return numbers;
  }

  const PlanWorld& world_;
  bool hasMap_ = false;
  std::map<std::pair<int, int>, std::vector<int>> numbered_;
};

// The good of the route back, slot by slot as the rules score it.
// What the payment of a trip reads, for a unit of the given type.
TripInputs paymentInputs(const Trip& trip, const PlanCity& home, const PlanCity& destination, TradeUnit unit) {
  // Distance, connection, landmass and ownership come from the trip; trade, Airports and
  // Superhighways come from each end. The unit comes from the caller, so one trip yields both the
  // planned unit's payment and each field unit's.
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

// The reference reads the lists as the game keeps them: good c as c, blocked as -c.
std::array<int, 3> bytesOf(const GameList& list) {
  std::array<int, 3> bytes{};
  // A blocked good is stored as its negated index.
  for (std::size_t k = 0; k < 3; ++k) bytes[k] = list[k].blocked ? -index(list[k].good) : index(list[k].good);
  return bytes;
}

// Scores the destination's supply slots for what it would send back home. The carried good and
// entries at or above kCommodityCount score nothing, a blocked entry scores 0, and any other
// scores 1 plus the number of times home demands it. Every good at the top score becomes a
// candidate. Example: supply {3, -5, 7}, home demand {7, 7, 0}, carried 2 gives scores {1, 0, 3},
// so only 7 remains and random is false.
ReverseGood referenceReverseGood(const PlanCity& destination, const PlanCity& home, int carried) {
  const std::array<int, 3> supply = bytesOf(destination.lists.supply);
  const std::array<int, 3> demand = bytesOf(home.lists.demand);
  std::array<int, 3> score{-1, -1, -1};  // the band, 0-7 counted as 0, 10-17 as 1, 20-27 as 2 ...
  for (std::size_t slot = 0; slot < 3; ++slot) {
    const int entry = supply[slot];
    const int good = std::abs(entry);
    if (good == carried || good >= kCommodityCount) continue;
    score[slot] = entry < 0 ? 0 : 1 + static_cast<int>(std::count(demand.begin(), demand.end(), entry));
  }
  const int top = *std::max_element(score.begin(), score.end());
  ReverseGood result;
  // When no slot scored, the result stays default, with no candidates.
  if (top < 0) return result;
  for (std::size_t slot = 0; slot < 3; ++slot) {
    if (score[slot] != top) continue;
    const int good = std::abs(supply[slot]);
    // Each tied slot overwrites likeliest, so the last tied slot's good is kept.
    result.likeliest = static_cast<Commodity>(good);
    result.candidates = static_cast<std::uint16_t>(result.candidates | (1u << good));
  }
  // random is set only when the tie spans two different goods; the same good in two slots sets one
  // bit.
  result.random = std::popcount(result.candidates) > 1;
  return result;
}

// A city is known when the player owns it or has its bit set in knownBy.
bool knows(const PlanCity& city, int player) { return city.owner == player || ((city.knownBy >> player) & 1u); }

struct ReferencePlan {
  std::vector<Trip> trips;
  std::vector<Shipment> shipments;
  std::vector<Delivery> deliveries;
};

// Builds trips by home then destination, shipments by planned goods then field units, and
// deliveries sorted within each shipment. Research cost, planned unit and travel times are read
// from plan itself.
ReferencePlan referencePlan(const PlanWorld& world, int player, const CaravanPlan& plan, ReferenceRoads& roads) {
  const PlanGame& game = world.game;
  const MapShape shape{game.doubledWidth, game.flat};
  const PlanPlayer& owner = *world.player(player);
  // Terms are fixed at the saved turn with the owner's four advances. The cap comes from plan's
  // own researchCost.
  const OwnerTerms terms =
      ownerTerms(game.turn, owner.has(PlanAdvance::Invention), owner.has(PlanAdvance::Navigation),
                 owner.has(PlanAdvance::Railroad), owner.has(PlanAdvance::Flight), paymentCap(plan.researchCost));
  // A map is counted as present whenever tiles exist; here this only decides the Connection
  // estimate.
  const bool hasMap = !world.tiles.empty();
  // The road check runs only between cities on the same landmass. checkedFor is the owner whose
  // cities, units and allies the walk respects.
  const auto connection = [&](const PlanCity& from, const PlanCity& toward, int checkedFor) {
    return from.landmass == toward.landmass ? roads.check(from, toward, checkedFor) : 0;
  };
  const auto weakestOf = [&](const PlanCity& holder) -> std::optional<WeakestRoute> {
    // Only a holder with at least 3 routes, none of them estimated, gets a weakest route. A route
    // whose partner city is missing leaves it with none.
    if (holder.routes.size() < 3 || holder.estimated.has(Estimate::Routes)) return std::nullopt;
    std::vector<int> weights;
    for (const PlanRoute& route : holder.routes) {
      const PlanCity* partner = world.city(route.partner);
      if (!partner) return std::nullopt;
      weights.push_back(routeWeight(holder, *partner, connection(holder, *partner, holder.owner)));
    }
    const int slot = weakestRoute(weights);
    return WeakestRoute{slot, weights[static_cast<std::size_t>(slot)]};
  };
  // Worked out once per city number, with nullopt for empty slots, so the addRoute calls below
  // read it by number.
  std::vector<std::optional<WeakestRoute>> weakestByNumber;
  for (const auto& city : world.cities) weakestByNumber.push_back(city ? weakestOf(*city) : std::nullopt);
  const auto weakest = [&](int number) { return weakestByNumber[static_cast<std::size_t>(number)]; };
  // Clamps below to 0 and above to 32767 before narrowing to 16 bits.
  const auto held16 = [](int v) { return static_cast<std::int16_t>(std::clamp(v, 0, 32767)); };

  // Homes: the player's cities, then the homes of its trade units on their way.
  const int cityCount = static_cast<int>(world.cities.size());
  std::vector<int> homes;
  std::vector<int> destinations;
  for (int c = 0; c < cityCount; ++c) {
    if (!world.city(c)) continue;
    if (world.city(c)->owner == player) homes.push_back(c);
    if (knows(*world.city(c), player)) destinations.push_back(c);
  }
  // Owned cities only, so the nearest-home search below never picks a city added just as a field
  // unit's home.
  const std::vector<int> ownCities = homes;
  // One shipment to work out: its home, its good, the unit type, the field unit's index (-1 for a
  // planned caravan) and what is estimated about its home.
  struct Sent {
    int home;
    std::int8_t good;
    TradeUnit unit;
    int fieldUnit;
    Estimates homeEstimates;
  };
  std::vector<Sent> sent;
  // One planned shipment per distinct non-negative supply entry below kCommodityCount, in slot
  // order, using the plan's unit.
  for (int home : homes) {
    std::vector<std::int8_t> goods;
    for (const int entry : bytesOf(world.city(home)->lists.supply)) {
      if (entry >= 0 && entry < kCommodityCount && std::find(goods.begin(), goods.end(), entry) == goods.end())
        goods.push_back(entry);
    }
    for (std::int8_t good : goods) sent.push_back({home, good, plan.unit, -1, {}});
  }
  for (int u = 0; u < static_cast<int>(world.units.size()); ++u) {
    const PlanUnit& unit = world.units[static_cast<std::size_t>(u)];
    // Units of other players, and units carrying nothing, ship nothing.
    if (unit.owner != player || !unit.commodity) continue;
    int home = unit.home;
    Estimates estimates;
    // A unit with no home city takes the nearest owned city by game distance, the earlier one on
    // ties because the comparison is strict. HomeCity is then marked as estimated. With no owned
    // city the unit is dropped.
    if (!world.city(home)) {
      home = -1;
      for (int c : ownCities) {
        const PlanCity& city = *world.city(c);
        if (home < 0 || gameDistance(unit.x, unit.y, city.x, city.y, shape) <
                            gameDistance(unit.x, unit.y, world.city(home)->x, world.city(home)->y, shape)) {
          home = c;
        }
      }
      if (home < 0) continue;
      estimates = {Estimate::HomeCity};
    }
    // The home can be another player's city; adding it to homes makes its trips get built too.
    if (std::find(homes.begin(), homes.end(), home) == homes.end()) homes.push_back(home);
    sent.push_back({home, static_cast<std::int8_t>(index(*unit.commodity)), unit.type, u, estimates});
  }

  ReferencePlan expected;
  std::map<std::pair<int, int>, int> tripOf;
  for (int h : homes) {
    const PlanCity& home = *world.city(h);
    for (int d : destinations) {
      if (d == h) continue;
      const PlanCity& destination = *world.city(d);
      Trip trip;
      trip.home = h;
      trip.destination = d;
      // Stored in 16 bits after clamping; paymentDistance also adjusts for the large and small
      // world flags.
      const int distance = gameDistance(home.x, home.y, destination.x, destination.y, shape);
      trip.distance = held16(distance);
      trip.paymentDistance = held16(paymentDistance(distance, game.largeWorld, game.smallWorld));
      trip.otherLandmass = home.landmass != destination.landmass;
      trip.ownCity = destination.owner == player;
      // The trip's connection is checked from destination toward home, for the player. Route
      // values instead check in the direction of each route, for that route's owner.
      trip.connection = static_cast<std::int8_t>(connection(destination, home, player));
      const TripInputs in = paymentInputs(trip, home, destination, plan.unit);
      trip.paymentConnection = static_cast<std::int8_t>(connectionBonus(in));
      // tripPayment is 64-bit and is clipped to INT32_MAX before narrowing.
      trip.basePayment = static_cast<std::int32_t>(std::min<std::int64_t>(tripPayment(in), INT32_MAX));
      trip.routeValue =
          held16(routeValue(home, destination, connection(home, destination, home.owner), Commodity::Hides));
      trip.reverseRouteValue =
          held16(routeValue(destination, home, connection(destination, home, destination.owner), Commodity::Hides));

      const Estimates both = home.estimated | destination.estimated;
      Estimates road = both & Estimates{Estimate::Landmass};
      // Connection is estimated when there is no map but the road check would otherwise run: same
      // landmass and fewer than 23 king steps.
      road.addIf(
          !hasMap && !trip.otherLandmass && kingDistance(home.x, home.y, destination.x, destination.y, shape) < 23,
          Estimate::Connection);
      Estimates payment = road |
                          (both & Estimates{Estimate::BaseTrade, Estimate::Airport, Estimate::Landmass,
                                            Estimate::Superhighways, Estimate::Lists}) |
                          (game.estimated & Estimates{Estimate::SizeFlags});
      // MapShape counts only when it is estimated and wrapping changes this pair's column gap.
      payment.addIf(
          game.estimated.has(Estimate::MapShape) && columnGap(home.x, destination.x, {game.doubledWidth, true}) !=
                                                        columnGap(home.x, destination.x, {game.doubledWidth, false}),
          Estimate::MapShape);
      // Both route directions share the road and the ends' BaseTrade, Airport and Landmass. Each
      // direction then adds only its sending city's Superhighways.
      const Estimates ends = road | (both & Estimates{Estimate::BaseTrade, Estimate::Airport, Estimate::Landmass});
      trip.paymentEstimates = payment;
      trip.routeEstimates = ends | (home.estimated & Estimates{Estimate::Superhighways});
      trip.reverseEstimates = ends | (destination.estimated & Estimates{Estimate::Superhighways});
      trip.routeChangeEstimates = both & Estimates{Estimate::Routes, Estimate::Lists, Estimate::BaseTrade};
      // Lets the deliveries below find a trip from its home and destination.
      tripOf[{h, d}] = static_cast<int>(expected.trips.size());
      expected.trips.push_back(trip);
    }
  }

  // The travel times come from the plan's own search, tested on its own;
  // what they decide is worked out here.
  const auto travelTo = [&](const Sent& s, int t, int d) -> std::optional<TravelTime> {
    // A planned shipment uses its trip's travel. A field unit uses the plan.unitTravel row its
    // shipment points to, indexed by destination city number.
    if (s.fieldUnit < 0) return plan.trips[static_cast<std::size_t>(t)].travel;
    for (const Shipment& shipment : plan.shipments) {
      if (shipment.fieldUnit == s.fieldUnit) {
        return plan.unitTravel.at(static_cast<std::size_t>(shipment.unitTravel)).at(static_cast<std::size_t>(d));
      }
    }
    // A field unit the plan never shipped fails the test and is treated as unreachable.
    ADD_FAILURE() << "no shipment for unit " << s.fieldUnit;
    return std::nullopt;
  };
  for (const Sent& s : sent) {
    const PlanCity& home = *world.city(s.home);
    const auto good = static_cast<Commodity>(s.good);
    std::vector<Delivery> deliveries;
    std::map<int, int> turnsOf;  // by trip
    for (int d : destinations) {
      if (d == s.home) continue;
      const PlanCity& destination = *world.city(d);
      const int t = tripOf.at({s.home, d});
      const Trip& trip = expected.trips[static_cast<std::size_t>(t)];
      const TripInputs in = paymentInputs(trip, home, destination, s.unit);
      const Payment payment =
          goodPayment(std::min<std::int64_t>(tripPayment(in), INT32_MAX), good, destination.lists.demand, terms);
      // Turn 1 is the saved turn; a recompute in the turn of arrival comes
      // first unless the player moves before the destination's owner.
      const std::optional<TravelTime> travel = travelTo(s, t, d);
      // Reachable turns cap at 254 and unreachable is 255, so an unreachable destination sorts
      // after every reachable one with the same arrival payment.
      turnsOf[t] = travel ? std::min<int>(travel->turns, 254) : 255;
      std::optional<bool> before;
      GameLists onArrival = destination.lists;
      // Known only when both the travel time and the recompute are known. Example: 4 turns gives
      // fromNow 3. With a recompute in 3, player 1 arrives before owner 2's recompute but not
      // owner 0's; in the latter case it reads nextLists if they are known.
      if (travel && destination.nextRecomputeIn) {
        const int fromNow = travel->turns - 1;
        before = fromNow < *destination.nextRecomputeIn ||
                 (fromNow == *destination.nextRecomputeIn && player < destination.owner);
        if (!*before && destination.nextLists) onArrival = *destination.nextLists;
      }
      OwnerTerms termsOnArrival = terms;
      // Arrival falls on turn + turns - 1. Turn 197 with 4 turns reaches 200 and loses early
      // doubling.
      if (travel && game.turn + travel->turns - 1 >= 200) termsOnArrival.earlyDoubling = false;
      const Payment paymentOnArrival = travel ? goodPayment(std::min<std::int64_t>(tripPayment(in), INT32_MAX), good,
                                                            onArrival.demand, termsOnArrival)
                                              : Payment{};
      Delivery delivery;
      delivery.trip = t;
      delivery.payment = payment.amount;
      delivery.atLeast = payment.atLeast;
      delivery.capped = payment.capped;
      const std::array<int, 3> demand = bytesOf(destination.lists.demand);
      delivery.commodity = good;
      delivery.demanded = std::find(demand.begin(), demand.end(), s.good) != demand.end();
      // Requires a good above 0, since the byte for good 0 cannot be negated.
      delivery.demandMet = s.good > 0 && std::find(demand.begin(), demand.end(), -s.good) != demand.end();
      delivery.paymentOnArrival = paymentOnArrival.amount;
      delivery.atLeastOnArrival = paymentOnArrival.atLeast;
      delivery.arrivesBeforeRecompute = before;
      // True only when arrival is known to come after the recompute; nullopt compares unequal to
      // false.
      delivery.forecastOnArrival = before == false;
      delivery.demandedOnArrival =
          travel && std::find(onArrival.demand.begin(), onArrival.demand.end(), listed(good)) != onArrival.demand.end();
      // Only planned shipments from a home whose next lists are known. Otherwise homeStillSupplies
      // keeps its default.
      if (s.fieldUnit < 0 && home.nextLists) {
        const std::array<int, 3> next = bytesOf(home.nextLists->supply);
        // A blocked entry in the next supply still counts as supplying.
        delivery.homeStillSupplies = std::find(next.begin(), next.end(), s.good) != next.end() ||
                                     std::find(next.begin(), next.end(), -s.good) != next.end();
      }
      delivery.homeRoute = addRoute(home, d, destination.baseTrade, good, weakest(s.home));
      delivery.reverseGood = referenceReverseGood(destination, home, s.good);
      // The route back starts at the destination, carries the likeliest reverse good and may
      // replace the destination's weakest route.
      delivery.reverseRoute = addRoute(destination, s.home, home.baseTrade, delivery.reverseGood.likeliest, weakest(d));
      deliveries.push_back(delivery);
    }
    // Order: highest arrival payment, then fewest turns, then highest route value, then lowest
    // destination number. Negating turns the descending keys into ascending tuple order, and
    // destinations are unique per shipment, so no ties remain.
    std::sort(deliveries.begin(), deliveries.end(), [&](const Delivery& a, const Delivery& b) {
      const Trip& ta = expected.trips[static_cast<std::size_t>(a.trip)];
      const Trip& tb = expected.trips[static_cast<std::size_t>(b.trip)];
      return std::tuple(-a.paymentOnArrival, turnsOf.at(a.trip), -ta.routeValue, ta.destination) <
             std::tuple(-b.paymentOnArrival, turnsOf.at(b.trip), -tb.routeValue, tb.destination);
    });
    // first is the offset into the flat deliveries list; each shipment's deliveries sit together
    // from there.
    expected.shipments.push_back({.home = s.home,
                                  .commodity = static_cast<Commodity>(s.good),
                                  .unit = s.unit,
                                  .fieldUnit = s.fieldUnit,
                                  .homeEstimates = s.homeEstimates,
                                  .first = expected.deliveries.size(),
                                  .count = deliveries.size()});
    expected.deliveries.insert(expected.deliveries.end(), deliveries.begin(), deliveries.end());
  }
  return expected;
}

// ---- randomised worlds ----------------------------------------------------

class WorldMaker {
 public:
  explicit WorldMaker(unsigned seed) : random_(seed) {}

  // Builds one random world; the same seed always gives the same world.
  PlanWorld make() {
    PlanWorld world;
    const int columns = pick(6, 45);
    const int rows = pick(6, 60);
    world.game = {.doubledWidth = 2 * columns,
                  .height = rows,
                  .flat = chance(40),
                  .largeWorld = chance(30),
                  .smallWorld = chance(20),
                  .turn = pick(0, 300),
                  .difficulty = pick(0, 5),
                  .referencePlayer = pick(0, 7),
                  .estimated = {}};
    // In 30% of games the map shape, size flags and turn are marked estimated.
    if (chance(30)) world.game.estimated = {Estimate::MapShape, Estimate::SizeFlags, Estimate::Turn};
    world.players.resize(8);
    for (PlanPlayer& p : world.players) {
      p.advances = pick(0, 80);
      for (bool& known : p.knows) known = chance(30);
      p.human = chance(50);
      // Bit 0 is cleared from every ally mask.
      p.allies = static_cast<std::uint32_t>(pick(0, 255)) & ~1u;
      if (chance(20)) p.estimated = {Estimate::Advances};
    }
    // One world in five has no tiles, so every road check returns 0 and Connection estimates
    // appear.
    const bool withMap = chance(80);
    if (withMap) world.tiles = randomTiles(columns, rows);
    const int cityCount = pick(0, 40);
    for (int c = 0; c < cityCount; ++c) {
      // 5% of city slots stay empty, so lookups of missing cities get exercised.
      if (chance(5)) {
        world.cities.emplace_back(std::nullopt);
        continue;
      }
      PlanCity city = randomCity(columns, rows, cityCount);
      if (withMap) {
        // Cities stand on land and carry neither road nor railroad.
        PlanTile& tile = world.tiles[static_cast<std::size_t>(city.y * columns + city.x / 2)];
        // Overwrites any sea, lake or road placed there.
        tile.bits = PlanTile::kLand | PlanTile::kCity;
        tile.owner = static_cast<std::uint8_t>(city.owner);
      }
      world.cities.emplace_back(std::move(city));
    }
    const int unitCount = pick(0, 5);
    for (int u = 0; u < unitCount; ++u) {
      const int y = pick(0, rows - 1);
      // 70% of units belong to kPlayer, 10% carry food supplies, 30% have home -1. x + y is even,
      // so every unit stands on a tile.
      world.units.push_back({.owner = chance(70) ? kPlayer : pick(0, 7),
                             .type = chance(30) ? TradeUnit::Freight : TradeUnit::Caravan,
                             .commodity = chance(10) ? kFoodSupplies : Cargo(static_cast<Commodity>(pick(0, 15))),
                             .home = chance(30) ? -1 : pick(0, cityCount),
                             .x = 2 * pick(0, columns - 1) + (y & 1),
                             .y = y});
    }
    return world;
  }

 private:
  // Inclusive at both ends.
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool chance(int percent) { return pick(0, 99) < percent; }

  // Land with a few seas and lakes, mostly roads, some railroads and units.
  std::vector<PlanTile> randomTiles(int columns, int rows) {
    // Every tile starts as land with owner 0.
    std::vector<PlanTile> tiles(static_cast<std::size_t>(columns * rows), PlanTile{PlanTile::kLand, 0});
    const int seas = pick(0, 5);
    for (int s = 0; s < seas; ++s) {
      const int top = pick(0, rows - 1);
      const int left = pick(0, columns - 1);
      // Seas are rectangles up to rows / 2 + 1 high and columns / 3 + 1 wide, clipped at the map's
      // edge.
      const int height = pick(1, rows / 2 + 1);
      const int width = pick(1, columns / 3 + 1);
      for (int y = top; y < std::min(rows, top + height); ++y) {
        for (int c = left; c < std::min(columns, left + width); ++c)
          tiles[static_cast<std::size_t>(y * columns + c)] = {};
      }
    }
    // Road density is drawn once per map, between 40% and 95%.
    const int roads = pick(40, 95);
    for (PlanTile& tile : tiles) {
      // A lake is cleared before the land test, so lakes never get roads or units.
      if (chance(3)) tile.bits = 0;  // a lake
      if (!(tile.bits & PlanTile::kLand)) continue;
      if (chance(roads)) tile.bits |= chance(50) ? PlanTile::kRoad | PlanTile::kRailroad : PlanTile::kRoad;
      if (chance(4)) {
        tile.bits |= PlanTile::kUnits;
        tile.owner = static_cast<std::uint8_t>(pick(0, 7));
      }
    }
    return tiles;
  }

  PlanCity randomCity(int columns, int rows, int cityCount) {
    PlanCity city;
    city.owner = chance(50) ? kPlayer : pick(0, 7);
    city.y = pick(0, rows - 1);
    // Adding y & 1 keeps x + y even, so the city stands on a tile.
    city.x = 2 * pick(0, columns - 1) + (city.y & 1);
    city.landmass = chance(75) ? 1 : pick(0, 3);
    city.size = pick(1, 30);
    city.baseTrade = pick(0, 150);
    const auto entry = [&] {
      // 15% of entries are negative bytes, which listedGoodOfByte reads as blocked.
      return *listedGoodOfByte(static_cast<std::int8_t>(chance(15) ? -pick(0, 15) : pick(0, 15)));
    };
    city.lists = {{entry(), entry(), entry()}, {entry(), entry(), entry()}};
    // 40% of cities get a full set of three routes, the only case in which weakestOf finds a
    // weakest route.
    const int routes = chance(40) ? 3 : pick(0, 2);
    for (int r = 0; r < routes; ++r) {
      city.routes.push_back(
          {chance(10) ? kFoodSupplies : Cargo(static_cast<Commodity>(pick(0, 15))), pick(0, cityCount)});
    }
    city.airport = chance(20);
    city.superhighways = chance(20);
    city.knownBy = static_cast<std::uint32_t>(pick(0, 255));
    // Recompute timing and next lists are each present only sometimes, so arrival is worked out
    // both with and without them.
    if (chance(80)) city.nextRecomputeIn = pick(0, 15);
    if (chance(70)) city.nextLists = GameLists{{entry(), entry(), entry()}, {entry(), entry(), entry()}};
    if (chance(15)) city.estimated = {Estimate::Routes, Estimate::BaseTrade, Estimate::Lists};
    if (chance(10)) city.estimated |= Estimates{Estimate::Landmass, Estimate::Superhighways, Estimate::Airport};
    return city;
  }

  std::mt19937 random_;
};

// Compares field by field, with the trip's home and destination in the trace, so a failure names
// both the field and the pair.
void expectSameTrip(const Trip& actual, const Trip& expected) {
  SCOPED_TRACE(testing::Message() << "trip " << expected.home << " -> " << expected.destination);
  EXPECT_EQ(actual.home, expected.home);
  EXPECT_EQ(actual.destination, expected.destination);
  EXPECT_EQ(actual.distance, expected.distance);
  EXPECT_EQ(actual.paymentDistance, expected.paymentDistance);
  EXPECT_EQ(actual.connection, expected.connection);
  EXPECT_EQ(actual.paymentConnection, expected.paymentConnection);
  EXPECT_EQ(actual.otherLandmass, expected.otherLandmass);
  EXPECT_EQ(actual.ownCity, expected.ownCity);
  EXPECT_EQ(actual.basePayment, expected.basePayment);
  EXPECT_EQ(actual.routeValue, expected.routeValue);
  EXPECT_EQ(actual.reverseRouteValue, expected.reverseRouteValue);
  EXPECT_EQ(actual.paymentEstimates, expected.paymentEstimates);
  EXPECT_EQ(actual.routeEstimates, expected.routeEstimates);
  EXPECT_EQ(actual.reverseEstimates, expected.reverseEstimates);
  EXPECT_EQ(actual.routeChangeEstimates, expected.routeChangeEstimates);
}

// Field by field, so a failure names the delivery figure that differs.
void expectSameDelivery(const Delivery& actual, const Delivery& expected) {
  EXPECT_EQ(actual.trip, expected.trip);
  EXPECT_EQ(actual.payment, expected.payment);
  EXPECT_EQ(actual.commodity, expected.commodity);
  EXPECT_EQ(actual.demanded, expected.demanded);
  EXPECT_EQ(actual.demandMet, expected.demandMet);
  EXPECT_EQ(actual.atLeast, expected.atLeast);
  EXPECT_EQ(actual.capped, expected.capped);
  EXPECT_EQ(actual.reverseGood.candidates, expected.reverseGood.candidates);
  EXPECT_EQ(actual.reverseGood.likeliest, expected.reverseGood.likeliest);
  EXPECT_EQ(actual.reverseGood.random, expected.reverseGood.random);
  EXPECT_EQ(actual.homeRoute.change, expected.homeRoute.change);
  EXPECT_EQ(actual.homeRoute.slot, expected.homeRoute.slot);
  EXPECT_EQ(actual.reverseRoute.change, expected.reverseRoute.change);
  EXPECT_EQ(actual.reverseRoute.slot, expected.reverseRoute.slot);
  EXPECT_EQ(actual.paymentOnArrival, expected.paymentOnArrival);
  EXPECT_EQ(actual.atLeastOnArrival, expected.atLeastOnArrival);
  EXPECT_EQ(actual.arrivesBeforeRecompute, expected.arrivesBeforeRecompute);
  EXPECT_EQ(actual.forecastOnArrival, expected.forecastOnArrival);
  EXPECT_EQ(actual.demandedOnArrival, expected.demandedOnArrival);
  EXPECT_EQ(actual.homeStillSupplies, expected.homeStillSupplies);
}

// 300 seeds, each planned for two players.
TEST(CaravanPlanReference, EveryFigureAsWorkedOutPairByPair) {
  int roadConnections = 0;
  int deliveries = 0;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    const PlanWorld world = WorldMaker(seed).make();
    // One ReferenceRoads per world serves both players: the numbering depends only on the goal and
    // the map.
    ReferenceRoads roads(world);
    for (int player : {kPlayer, 2}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", player " << player);
      const CaravanPlan plan = planCaravans(world, player);
      // The plan comes first because the reference reads its research cost, unit and travel times.
      const ReferencePlan expected = referencePlan(world, player, plan, roads);
      // Sizes are ASSERTed before the loops index both lists.
      ASSERT_EQ(plan.trips.size(), expected.trips.size());
      for (std::size_t t = 0; t < plan.trips.size(); ++t) {
        expectSameTrip(plan.trips[t], expected.trips[t]);
        roadConnections += expected.trips[t].connection > 0;
      }
      ASSERT_EQ(plan.shipments.size(), expected.shipments.size());
      for (std::size_t s = 0; s < plan.shipments.size(); ++s) {
        const Shipment& actual = plan.shipments[s];
        const Shipment& wanted = expected.shipments[s];
        SCOPED_TRACE(testing::Message() << "home " << wanted.home << ", good " << index(wanted.commodity));
        EXPECT_EQ(actual.home, wanted.home);
        EXPECT_EQ(actual.commodity, wanted.commodity);
        EXPECT_EQ(actual.unit, wanted.unit);
        EXPECT_EQ(actual.fieldUnit, wanted.fieldUnit);
        EXPECT_EQ(actual.homeEstimates, wanted.homeEstimates);
        // first and count are ASSERTed before they are used to read ranges of deliveries.
        ASSERT_EQ(actual.first, wanted.first);
        ASSERT_EQ(actual.count, wanted.count);
        for (std::size_t k = 0; k < actual.count; ++k) {
          SCOPED_TRACE(testing::Message() << "delivery " << k);
          expectSameDelivery(plan.deliveries[actual.first + k], expected.deliveries[wanted.first + k]);
        }
      }
      ASSERT_EQ(plan.deliveries.size(), expected.deliveries.size());
      deliveries += static_cast<int>(plan.deliveries.size());
      // Stops after the first world that fails, which keeps the output short.
      if (testing::Test::HasFailure()) return;
    }
  }
  // The worlds give the road check and the ranking plenty to do.
  EXPECT_GT(roadConnections, 2000);
  // Together with the road count above, guards against the generator drifting into worlds that
  // exercise too little.
  EXPECT_GT(deliveries, 100'000);
}

}  // namespace
}  // namespace ledgerwick
