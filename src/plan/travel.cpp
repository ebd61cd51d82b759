/*
 * Works out how many turns a trade unit needs from a home to every city. TravelMap builds
 * per-player tables once: the grid, city and unseen marks, the step graph, a sea leg from each
 * coastal own city when the player has ships, and an airlift walk when it has two Airports.
 * HomeTravel runs a guaranteed and an optimistic land search from one home tile, picks a port from
 * those labels, then keeps, for each city, the surely soonest of land, sea and air, which to,
 * byLand and legsTo read. Without a grid, every answer falls back to a distance estimate.
 */
#include "travel.h"

#include <algorithm>
#include <cstdint>

#include "game_distance.h"
#include "land_search.h"
#include "rules/units.h"
#include "sea_leg.h"
#include "share_out.h"
#include "travel_tables.h"

namespace ledgerwick {
namespace {

using Tables = TravelMap::Tables;

// A player outside 0-7 has no bit in seenBy, so markTiles treats every tile as unseen for it.
constexpr int kPlayersSeeing = 8;  // the bits of a tile's seenBy

// Saturates instead of wrapping when a very long trip is narrowed to int16_t.
std::int16_t turnCount(int turns) { return static_cast<std::int16_t>(std::min<int>(turns, INT16_MAX)); }

// A city tile counts as road and railroad; another player's is closed.
std::uint8_t cityMark(int owner, int player) {
  return static_cast<std::uint8_t>(kCityTile | (owner != player ? kClosedTile : 0));
}

// Must run after the grid is built and before buildStepGraph, which reads the marks set here.
void markTiles(Tables& tables) {
  const PlanWorld& world = *tables.world;
  // Indexing world.tiles by grid tile stays in range because a non-empty grid exists only when the
  // tile count equals columns × height.
  const std::uint32_t count = tables.grid.size();
  const bool seeing = tables.player >= 0 && tables.player < kPlayersSeeing;
  tables.marks.assign(count, 0);
  tables.unseen.assign(count, 0);
  for (std::uint32_t tile = 0; tile < count; ++tile) {
    const PlanTile& planTile = world.tiles[tile];
    if (planTile.bits & PlanTile::kCity) tables.marks[tile] = cityMark(planTile.owner, tables.player);
    if (!seeing || !((planTile.seenBy >> tables.player) & 1)) tables.unseen[tile] = kUnseenWay;
  }
  tables.cityTiles.resize(world.cities.size());
  tables.cityNeighbours.resize(world.cities.size());
  for (std::size_t number = 0; number < world.cities.size(); ++number) {
    const auto& city = world.cities[number];
    // Cities with no slot or no tile on the grid keep an empty cityTiles entry, and later code
    // skips them by that entry.
    if (!city) continue;
    const auto tile = tables.grid.tileAt({city->x, city->y});
    if (!tile) continue;
    tables.cityTiles[number] = tile;
    // ORed in, so the mark holds whether it came from the tile's city bit or from the city list.
    tables.marks[*tile] |= cityMark(city->owner, tables.player);
    for (int direction = 0; direction < 8; ++direction) {
      // A neighbour is nothing past the top or bottom edge or the sides of a flat map; coastal
      // skips those.
      tables.cityNeighbours[number][static_cast<std::size_t>(direction)] = tables.grid.neighbour(*tile, direction);
    }
  }
}

bool coastal(const Tables& tables, int city) {
  const auto& neighbours = tables.cityNeighbours[static_cast<std::size_t>(city)];
  return std::any_of(neighbours.begin(), neighbours.end(),
                     [&](const auto& next) { return next && tables.ocean(*next); });
}

// Airlifted on turn 1, which ends the unit's moves; on foot from turn 2.
std::optional<AirliftWalk> walkFromAirports(const Tables& tables, LandSearch& search) {
  // Each own Airport city starts labelled turn 2, so the walk is counted from the turn after the
  // airlift.
  std::vector<SearchStart> airports;
  for (std::size_t city = 0; city < tables.cityTiles.size(); ++city) {
    const PlanCity* planCity = tables.world->city(static_cast<int>(city));
    if (tables.cityTiles[city] && tables.ownCity(static_cast<int>(city)) && planCity->airport) {
      airports.push_back({*tables.cityTiles[city], travelLabel(2, 0), kStart});
    }
  }
  // With fewer than two Airports there is nothing to fly between.
  if (airports.size() < 2) return std::nullopt;
  AirliftWalk walk;
  std::vector<TravelLabel> guaranteed;
  std::vector<TravelLabel> optimistic;
  // Only the guaranteed search records ways, which legsTo later follows; the optimistic one gives
  // just the luckier labels.
  search.run(StepRule::Guaranteed, airports, guaranteed, &walk.ways);
  search.run(StepRule::Optimistic, airports, optimistic, nullptr);
  walk.arrivals = tables.arrivals(guaranteed, walk.ways, optimistic);
  return walk;
}

}  // namespace

// When the grid is empty this returns with no marks, sea legs or airlift, and HomeTravel answers
// by distance.
TravelMap::TravelMap(const PlanWorld& world, int player, TradeUnit unit) : tables_(std::make_unique<Tables>()) {
  Tables& tables = *tables_;
  tables.world = &world;
  tables.player = player;
  tables.allowance = unit == TradeUnit::Freight ? unit_type::kFreightThirds : unit_type::kCaravanThirds;
  tables.grid = TravelGrid(world);
  if (tables.grid.empty()) return;
  markTiles(tables);
  tables.steps = buildStepGraph(world.tiles, tables.marks, tables.grid);

  const PlanPlayer* owner = world.player(player);
  // With no such player or no ship, shipThirds is 0, the loop below never runs and every sea leg
  // stays empty.
  const int shipThirds = owner ? owner->shipThirds : 0;
  // Sized before the parallel work so each task writes only its own city's slot and nothing
  // reallocates.
  tables.seaLegs.resize(world.cities.size());
  std::vector<int> ports;
  for (std::size_t city = 0; city < world.cities.size() && shipThirds > 0; ++city) {
    const int number = static_cast<int>(city);
    if (tables.cityTiles[city] && tables.ownCity(number) && coastal(tables, number)) ports.push_back(number);
  }
  plan_detail::shareOut(ports.size(), [&](std::size_t p) {
    // Each task builds its own LandSearch, so tasks share only the tables they read.
    LandSearch search(tables.steps, tables.unseen, tables.allowance);
    const auto city = static_cast<std::size_t>(ports[p]);
    tables.seaLegs[city] = sailFrom(tables, *tables.cityTiles[city], shipThirds, search);
  });
  LandSearch search(tables.steps, tables.unseen, tables.allowance);
  tables.airlift = walkFromAirports(tables, search);
}

TravelMap::~TravelMap() = default;
TravelMap::TravelMap(TravelMap&&) noexcept = default;
TravelMap& TravelMap::operator=(TravelMap&&) noexcept = default;

int TravelMap::allowanceThirds() const { return tables_->allowance; }

struct HomeTravel::Search {
  const Tables* tables = nullptr;
  // Stays -1 for the start-point constructor, so travels then excludes no home.
  int home = -1;  // -1 for a unit away from home
  MapPoint start;
  // Nothing when there is no grid or the home lies off it; run is then never called.
  std::optional<std::uint32_t> homeTile;
  std::vector<std::uint8_t> ways;  // of the guaranteed search over land
  std::vector<CityArrival> land;   // by city
  // The port the unit walks to, and the turns its ship leaves.
  std::optional<int> port;
  // The default of 1 fits a home that is its own port: fastestTo shifts sea arrivals by departs -
  // 1 = 0.
  int departs = 1;
  int departsAtBest = 1;
  bool airlift = false;
  std::vector<std::optional<TravelTime>> fastest;  // by city

  // Also false when the home number names no city.
  bool travels(int destination) const {
    return destination != home && tables->world->city(destination) && (home < 0 || tables->world->city(home));
  }
  // The searches from homeTile, for every city.
  void run(bool fromAirport);
  std::optional<TravelTime> byDistance(int destination) const;
  void choosePort(const std::vector<TravelLabel>& guaranteed, const std::vector<TravelLabel>& optimistic);
  std::optional<TravelTime> fastestTo(std::size_t destination) const;
};

// Without a map every step is taken to cost one move.
std::optional<TravelTime> HomeTravel::Search::byDistance(int destination) const {
  if (!travels(destination)) return std::nullopt;
  const PlanWorld& world = *tables->world;
  const PlanCity& to = *world.city(destination);
  const int distance = gameDistance(start.x, start.y, to.x, to.y, {world.game.doubledWidth, world.game.flat});
  // Ceiling division of the step cost by the allowance: 15 thirds at an allowance of 6 gives (15 +
  // 5) / 6 = 3 turns; max keeps a zero distance at one turn.
  const int turns = std::max(1, (distance * unit_type::kThirdsPerMove + tables->allowance - 1) / tables->allowance);
  return TravelTime{.turns = turnCount(turns),
                    .turnsAtBest = turnCount(turns),
                    .mode = TravelMode::Land,
                    .unexplored = false,
                    .estimate = true};
}

// The home itself when it lies on the coast (the ship leaves on turn 1),
// else the port the unit surely reaches first; its ship leaves the turn
// after the one the unit stands there with moves.
void HomeTravel::Search::choosePort(const std::vector<TravelLabel>& guaranteed,
                                    const std::vector<TravelLabel>& optimistic) {
  const auto& legs = tables->seaLegs;
  // Only coastal own cities with a tile have a sea leg, so a home with one sails from itself.
  if (home >= 0 && legs[static_cast<std::size_t>(home)]) {
    port = home;
    return;
  }
  TravelLabel best = kUnreached;
  for (std::size_t city = 0; city < legs.size(); ++city) {
    // Strictly smaller labels win, so of equally near ports the lowest city number is kept; an
    // unreached port's label never beats kUnreached.
    if (!legs[city] || guaranteed[*tables->cityTiles[city]] >= best) continue;
    best = guaranteed[*tables->cityTiles[city]];
    port = static_cast<int>(city);
  }
  if (!port) return;
  // Reaching the port on turn 3 gives departs 4, and sea arrivals are then shifted by 3 turns.
  departs = turnOf(best) + 1;
  departsAtBest = turnOf(optimistic[*tables->cityTiles[static_cast<std::size_t>(*port)]]) + 1;
}

std::optional<TravelTime> HomeTravel::Search::fastestTo(std::size_t destination) const {
  std::optional<TravelTime> fastest;
  // A way replaces another only when surely sooner.
  const auto consider = [&](const CityArrival& arrival, TravelMode mode, int shift, int shiftAtBest, bool unexplored) {
    // Equal turns keep the way considered first, and land is considered first, so land wins ties,
    // then sea over air.
    if (!arrival.reached() || (fastest && arrival.turns + shift >= fastest->turns)) return;
    fastest = TravelTime{.turns = turnCount(arrival.turns + shift),
                         .turnsAtBest = turnCount(arrival.turnsAtBest + shiftAtBest),
                         .mode = mode,
                         .unexplored = arrival.unexplored || unexplored,
                         .estimate = mode != TravelMode::Land};
  };
  consider(land[destination], TravelMode::Land, 0, 0, false);
  if (port) {
    const std::uint32_t portTile = *tables->cityTiles[static_cast<std::size_t>(*port)];
    // The sea way counts as unexplored when the walk to the port crosses an unseen tile.
    consider(tables->seaLegs[static_cast<std::size_t>(*port)]->arrivals[destination], TravelMode::Sea, departs - 1,
             departsAtBest - 1, (ways[portTile] & kUnseenWay) != 0);
  }
  if (airlift) {
    consider(tables->airlift->arrivals[destination], TravelMode::Air, 0, 0, tables->unseen[*homeTile] != 0);
  }
  return fastest;
}

// Order matters: choosePort reads both search labels, and fastestTo reads land, port and airlift,
// which must all be set first.
void HomeTravel::Search::run(bool fromAirport) {
  LandSearch search(tables->steps, tables->unseen, tables->allowance);
  const SearchStart from{*homeTile, travelLabel(1, 0), kStart};
  std::vector<TravelLabel> guaranteed;
  std::vector<TravelLabel> optimistic;
  search.run(StepRule::Guaranteed, {&from, 1}, guaranteed, &ways);
  search.run(StepRule::Optimistic, {&from, 1}, optimistic, nullptr);
  land = tables->arrivals(guaranteed, ways, optimistic);
  choosePort(guaranteed, optimistic);
  airlift = tables->airlift && fromAirport;
  // Sized by city number so to() can index it directly; cities the unit cannot reach, and the
  // home, stay nothing.
  fastest.resize(tables->cityTiles.size());
  for (std::size_t city = 0; city < fastest.size(); ++city) {
    if (travels(static_cast<int>(city))) fastest[city] = fastestTo(city);
  }
}

HomeTravel::HomeTravel(const TravelMap& map, int home) : search_(std::make_unique<Search>()) {
  Search& search = *search_;
  const Tables& tables = map.tables();
  search.tables = &tables;
  search.home = home;
  const PlanCity* city = tables.world->city(home);
  // An early return leaves fastest empty, so to() answers nothing unless the grid is empty.
  if (!city) return;
  search.start = {city->x, city->y};
  // start is set before this return so byDistance still has a point to measure from.
  if (tables.grid.empty()) return;
  search.homeTile = tables.cityTiles[static_cast<std::size_t>(home)];
  if (search.homeTile) search.run(city->airport);
}

HomeTravel::HomeTravel(const TravelMap& map, MapPoint start) : search_(std::make_unique<Search>()) {
  Search& search = *search_;
  const Tables& tables = map.tables();
  search.tables = &tables;
  search.start = start;
  if (tables.grid.empty()) return;
  search.homeTile = tables.grid.tileAt(start);
  if (!search.homeTile) return;
  // A unit standing in one of the player's cities may be airlifted from it.
  bool airport = false;
  // No break: if several own cities shared the tile, the last one's Airport decides.
  for (std::size_t city = 0; city < tables.cityTiles.size(); ++city) {
    if (tables.cityTiles[city] == search.homeTile && tables.ownCity(static_cast<int>(city))) {
      airport = tables.world->city(static_cast<int>(city))->airport;
    }
  }
  search.run(airport);
}

HomeTravel::~HomeTravel() = default;
HomeTravel::HomeTravel(HomeTravel&&) noexcept = default;
HomeTravel& HomeTravel::operator=(HomeTravel&&) noexcept = default;

std::optional<TravelTime> HomeTravel::to(int destination) const {
  const Search& search = *search_;
  if (search.tables->grid.empty()) return search.byDistance(destination);
  // Also catches a home whose search never ran, since fastest is then empty.
  if (destination < 0 || destination >= static_cast<int>(search.fastest.size())) return std::nullopt;
  return search.fastest[static_cast<std::size_t>(destination)];
}

std::optional<TravelTime> HomeTravel::byLand(int destination) const {
  const Search& search = *search_;
  if (search.tables->grid.empty()) return search.byDistance(destination);
  // homeTile is checked first because land stays empty when no search ran.
  if (!search.homeTile || !search.travels(destination)) return std::nullopt;
  const CityArrival& arrival = search.land[static_cast<std::size_t>(destination)];
  if (!arrival.reached()) return std::nullopt;
  return TravelTime{.turns = turnCount(arrival.turns),
                    .turnsAtBest = turnCount(arrival.turnsAtBest),
                    .mode = TravelMode::Land,
                    .unexplored = arrival.unexplored,
                    .estimate = false};
}

std::vector<TravelLeg> HomeTravel::legsTo(int destination) const {
  const std::optional<TravelTime> time = to(destination);
  const Search& search = *search_;
  if (!time || search.tables->grid.empty()) return {};
  const Tables& tables = *search.tables;
  const auto city = static_cast<std::size_t>(destination);
  const MapPoint arrival = tables.grid.pointOf(*tables.cityTiles[city]);
  std::vector<TravelLeg> legs;
  switch (time->mode) {
    case TravelMode::Land: {
      legs.push_back({TravelMode::Land, tables.wayTo(search.ways, search.land[city].from)});
      break;
    }
    case TravelMode::Sea: {
      // port is set here, since fastestTo gives Sea mode only when a port exists.
      const auto port = static_cast<std::size_t>(*search.port);
      const SeaLeg& sea = *tables.seaLegs[port];
      const std::uint32_t from = sea.arrivals[city].from;
      // Ashore from the Ocean tile the ship stops at, or straight into the city.
      std::vector<MapPoint> ashore =
          tables.ocean(from) ? std::vector<MapPoint>{tables.grid.pointOf(from)} : tables.wayTo(sea.landWays, from);
      // A unit away from home has home -1, so it always gets a walk leg to the port.
      if (*search.port != search.home)
        legs.push_back({TravelMode::Land, tables.wayTo(search.ways, *tables.cityTiles[port])});
      // The voyage is traced to where the ashore leg begins, so the legs join end to end.
      legs.push_back({TravelMode::Sea, tables.wayTo(sea.oceanWays, *tables.grid.tileAt(ashore.front()))});
      legs.push_back({TravelMode::Land, std::move(ashore)});
      break;
    }
    case TravelMode::Air: {
      std::vector<MapPoint> walk = tables.wayTo(tables.airlift->ways, tables.airlift->arrivals[city].from);
      // The air leg holds just two points: the home and the Airport city the walk starts from.
      legs.push_back({TravelMode::Air, {tables.grid.pointOf(*search.homeTile), walk.front()}});
      legs.push_back({TravelMode::Land, std::move(walk)});
      break;
    }
  }
  // The destination is appended to the last leg so every drawing ends in the city.
  legs.back().points.push_back(arrival);
  return legs;
}

void searchHomes(const TravelMap& map, std::span<const int> homes,
                 const std::function<void(std::size_t, const HomeTravel&)>& visit) {
  // The HomeTravel is a temporary that dies when visit returns, so visit must not keep a reference
  // to it.
  plan_detail::shareOut(homes.size(), [&](std::size_t h) { visit(h, HomeTravel(map, homes[h])); });
}

}  // namespace ledgerwick
