// Travel times on small hand-painted maps: the worked examples of moving a
// Caravan and Freight over road, railroad, terrain and rivers, the wrap of
// a round map, cities that close or carry a way, a ship's voyage, an
// airlift, unseen tiles, and a city list without a map.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "plan/travel.h"

namespace ledgerwick {
namespace {

constexpr int kPlayer = 1;
constexpr int kNeighbour = 2;
constexpr std::uint8_t kGrassland = 2;
constexpr std::uint8_t kPlains = 1;
constexpr std::uint8_t kHills = 4;
constexpr std::uint8_t kRoad = PlanTile::kRoad;
constexpr std::uint8_t kRailroad = PlanTile::kRoad | PlanTile::kRailroad;
constexpr std::uint8_t kRiver = PlanTile::kRiver;

// An ocean seen by every player, on which the test paints land and cities.
class PaintedWorld {
 public:
  PaintedWorld(int doubledWidth, int height, bool flat = true) {
    world.game.doubledWidth = doubledWidth;
    world.game.height = height;
    world.game.flat = flat;
    world.players.resize(8);
    world.tiles.assign(static_cast<std::size_t>(doubledWidth / 2 * height), PlanTile{0, 10, 0, 0xFF});
  }

  PlanTile& at(MapPoint p) {
    return world.tiles[static_cast<std::size_t>(p.y * (world.game.doubledWidth / 2) + p.x / 2)];
  }
  void land(const std::vector<MapPoint>& points, std::uint8_t terrain, std::uint8_t bits = 0) {
    for (MapPoint p : points) {
      at(p).terrain = terrain;
      at(p).bits = static_cast<std::uint8_t>(PlanTile::kLand | bits);
    }
  }
  // A city on the land already painted there (Grassland where there is none).
  int city(MapPoint p, int owner = kPlayer, bool airport = false) {
    if (!(at(p).bits & PlanTile::kLand)) land({p}, kGrassland);
    at(p).bits |= PlanTile::kCity;
    at(p).owner = static_cast<std::uint8_t>(owner);
    PlanCity city;
    city.owner = owner;
    city.x = p.x;
    city.y = p.y;
    city.airport = airport;
    world.cities.emplace_back(city);
    return static_cast<int>(world.cities.size()) - 1;
  }

  std::optional<TravelTime> travel(int home, int destination, TradeUnit unit = TradeUnit::Caravan) const {
    const TravelMap map(world, kPlayer, unit);
    return HomeTravel(map, home).to(destination);
  }
  std::vector<TravelLeg> legs(int home, int destination, TradeUnit unit = TradeUnit::Caravan) const {
    const TravelMap map(world, kPlayer, unit);
    return HomeTravel(map, home).legsTo(destination);
  }

  PlanWorld world;
};

std::vector<MapPoint> row(int y, std::vector<int> xs) {
  std::vector<MapPoint> points;
  for (int x : xs) points.push_back({x, y});
  return points;
}

// Land turns, guaranteed and at best; nothing for no way.
struct Expected {
  int turns;
  int turnsAtBest;
};

void expectLand(const std::optional<TravelTime>& time, std::optional<Expected> expected) {
  if (!expected) {
    EXPECT_FALSE(time.has_value());
    return;
  }
  ASSERT_TRUE(time.has_value());
  EXPECT_EQ(time->turns, expected->turns);
  EXPECT_EQ(time->turnsAtBest, expected->turnsAtBest);
  EXPECT_EQ(time->mode, TravelMode::Land);
  EXPECT_FALSE(time->estimate);
  EXPECT_FALSE(time->unexplored);
}

// East of the home on row 2: railroad, road, Grassland, Hills, Plains.
PaintedWorld roadRailroadAndTerrain() {
  PaintedWorld painted(20, 5);
  painted.land(row(2, {2, 4}), kPlains, kRailroad);
  painted.land(row(2, {6}), kPlains, kRoad);
  painted.land(row(2, {8}), kGrassland);
  painted.land(row(2, {10}), kHills);
  painted.land(row(2, {12}), kPlains);
  painted.city({0, 2});
  painted.city({14, 2}, kNeighbour);
  return painted;
}

// Grassland along row 1 of a map six tiles wide, the home at x = 1, the
// destination at x = 9: the short way wraps west.
PaintedWorld wrappingRow(bool flat) {
  PaintedWorld painted(12, 3, flat);
  painted.land(row(1, {3, 5, 7, 11}), kGrassland);
  painted.city({1, 1});
  painted.city({9, 1});
  return painted;
}

// Hills with a river along the diagonal (1, 1) ... (6, 6); the middle tile
// (4, 4) changed by `middle`.
template <typename Change>
PaintedWorld riverDiagonal(Change middle) {
  PaintedWorld painted(16, 9);
  for (int i = 1; i <= 6; ++i) painted.land({{i, i}}, kHills, kRiver);
  painted.city({1, 1});
  painted.city({6, 6});
  middle(painted);
  return painted;
}

TEST(TravelOverLand, WorkedExamples) {
  const struct {
    const char* what;
    PaintedWorld painted;
    TradeUnit unit;
    std::optional<Expected> expected;
  } cases[] = {
      {"road, railroad, terrain: Caravan", roadRailroadAndTerrain(), TradeUnit::Caravan, Expected{5, 4}},
      {"road, railroad, terrain: Freight", roadRailroadAndTerrain(), TradeUnit::Freight, Expected{3, 2}},
      {"round map, Caravan wraps west", wrappingRow(false), TradeUnit::Caravan, Expected{2, 2}},
      {"round map, Freight wraps west", wrappingRow(false), TradeUnit::Freight, Expected{1, 1}},
      {"flat map, Caravan walks east", wrappingRow(true), TradeUnit::Caravan, Expected{4, 4}},
      {"flat map, Freight walks east", wrappingRow(true), TradeUnit::Freight, Expected{2, 2}},
      {"river all along: Caravan", riverDiagonal([](PaintedWorld&) {}), TradeUnit::Caravan, Expected{2, 2}},
      {"river all along: Freight", riverDiagonal([](PaintedWorld&) {}), TradeUnit::Freight, Expected{1, 1}},
      {"a gap in the river: Caravan", riverDiagonal([](PaintedWorld& p) {
         p.at({4, 4}).bits &= ~kRiver;
       }),
       TradeUnit::Caravan, Expected{4, 3}},
      {"a gap in the river: Freight no faster", riverDiagonal([](PaintedWorld& p) {
         p.at({4, 4}).bits &= ~kRiver;
       }),
       TradeUnit::Freight, Expected{4, 3}},
      {"a foreign city closes the way", riverDiagonal([](PaintedWorld& p) {
         p.city({4, 4}, kNeighbour);
       }),
       TradeUnit::Caravan, std::nullopt},
      {"an own city is passed through", riverDiagonal([](PaintedWorld& p) {
         p.city({4, 4});
       }),
       TradeUnit::Caravan, Expected{2, 2}},
      {"an own city is passed through: Freight", riverDiagonal([](PaintedWorld& p) {
         p.city({4, 4});
       }),
       TradeUnit::Freight, Expected{1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    expectLand(c.painted.travel(0, 1, c.unit), c.expected);
  }
}

// A river only helps across an edge: along a row (x ± 2) the tiles touch
// at a corner and the Hills cost their full 6.
TEST(TravelOverLand, RiverHelpsOnlyAcrossAnEdge) {
  PaintedWorld painted(20, 5);
  painted.land(row(2, {2, 4, 6}), kHills, kRiver);
  painted.city({0, 2});
  painted.at({0, 2}).bits |= kRiver;
  painted.city({8, 2}, kNeighbour);
  expectLand(painted.travel(0, 1), Expected{4, 4});
}

TEST(TravelOverLand, LandmassNumbersDoNotDecideTheWay) {
  PaintedWorld painted(20, 5);
  painted.land(row(2, {2, 4}), kGrassland);
  const int home = painted.city({0, 2});
  const int other = painted.city({6, 2});
  painted.world.cities[static_cast<std::size_t>(home)]->landmass = 3;
  painted.world.cities[static_cast<std::size_t>(other)]->landmass = 7;
  expectLand(painted.travel(home, other), Expected{3, 3});
}

TEST(TravelOverLand, LegsFollowTheGuaranteedWay) {
  const PaintedWorld painted = roadRailroadAndTerrain();
  const std::vector<TravelLeg> legs = painted.legs(0, 1);
  ASSERT_EQ(legs.size(), 1u);
  EXPECT_EQ(legs[0].mode, TravelMode::Land);
  EXPECT_EQ(legs[0].points, row(2, {0, 2, 4, 6, 8, 10, 12, 14}));
  EXPECT_TRUE(painted.legs(0, 0).empty()) << "no trip to the home itself";
  EXPECT_FALSE(painted.travel(0, 0).has_value());
}

// The player has not seen one tile of the only way; another player has.
TEST(TravelOverLand, WayOverUnseenTilesIsUnexplored) {
  PaintedWorld painted = roadRailroadAndTerrain();
  painted.at({10, 2}).seenBy = static_cast<std::uint8_t>(~(1u << kPlayer));
  const std::optional<TravelTime> time = painted.travel(0, 1);
  ASSERT_TRUE(time.has_value());
  EXPECT_TRUE(time->unexplored);
  EXPECT_EQ(time->turns, 5) << "unseen land still counts";

  // A seen detour with road, sooner than the unseen Hills, is the way.
  painted.at({8, 2}).bits |= kRoad;
  painted.at({12, 2}).bits |= kRoad;
  painted.land({{9, 1}, {11, 1}}, kGrassland, kRoad);
  const std::optional<TravelTime> detour = painted.travel(0, 1);
  ASSERT_TRUE(detour.has_value());
  EXPECT_EQ(detour->turns, 2);
  EXPECT_FALSE(detour->unexplored);
  EXPECT_EQ(painted.legs(0, 1)[0].points,
            (std::vector<MapPoint>{{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}, {9, 1}, {11, 1}, {12, 2}, {14, 2}}));
}

// A coastal home, a Galleon of 12 thirds, the destination's nearest Ocean
// neighbour 14 moves away: the Caravan steps from the ship into it.
PaintedWorld acrossTheSea(int shipThirds) {
  PaintedWorld painted(60, 21);
  painted.city({10, 10});
  painted.city({40, 10}, kNeighbour);
  painted.world.players[kPlayer].shipThirds = shipThirds;
  return painted;
}

TEST(TravelBySea, ShipTurnsFromTheMovesAcross) {
  const struct {
    const char* what;
    int shipThirds;
    std::optional<int> turns;
  } cases[] = {
      {"Galleon", 12, 4},
      {"Galleon with Magellan's", 18, 3},
      {"no ship", 0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<TravelTime> time = acrossTheSea(c.shipThirds).travel(0, 1);
    ASSERT_EQ(time.has_value(), c.turns.has_value());
    if (!time) continue;
    EXPECT_EQ(time->turns, *c.turns);
    EXPECT_EQ(time->turnsAtBest, *c.turns);
    EXPECT_EQ(time->mode, TravelMode::Sea);
    EXPECT_TRUE(time->estimate);
  }
  const std::vector<TravelLeg> legs = acrossTheSea(12).legs(0, 1);
  ASSERT_EQ(legs.size(), 2u);
  EXPECT_EQ(legs[0].mode, TravelMode::Sea);
  EXPECT_EQ(legs[0].points.size(), 15u) << "the port and 14 Ocean tiles";
  EXPECT_EQ(legs[0].points.front(), (MapPoint{10, 10}));
  EXPECT_EQ(legs[1].mode, TravelMode::Land);
  ASSERT_EQ(legs[1].points.size(), 2u);
  EXPECT_EQ(legs[1].points.front(), legs[0].points.back());
  EXPECT_EQ(legs[1].points.back(), (MapPoint{40, 10}));
}

// Home inland behind a port; the destination inland on an island: walk to
// the port, sail, land the turn after the ship arrives and walk on.
PaintedWorld portAndIsland() {
  PaintedWorld painted(60, 21);
  for (int y = 6; y <= 14; ++y) {
    for (int x = 2 + y % 2; x <= 9; x += 2) painted.land({{x, y}}, kGrassland);
  }
  for (MapPoint p :
       std::vector<MapPoint>{{40, 10}, {44, 10}, {42, 8}, {42, 12}, {41, 9}, {43, 9}, {41, 11}, {43, 11}}) {
    painted.land({p}, kGrassland);
  }
  painted.city({6, 10});
  painted.city({10, 10});
  painted.city({42, 10}, kNeighbour);
  painted.world.players[kPlayer].shipThirds = 12;
  return painted;
}

TEST(TravelBySea, WalkToThePortAndOnFromTheLanding) {
  const PaintedWorld painted = portAndIsland();
  // Caravan: in the port on turn 3, the ship leaves on turn 4 and reaches
  // the island's coast (14 moves) on turn 7; ashore on turn 8 spending all
  // its moves on Grassland; into the city on turn 9.  Freight: in the
  // port on turn 2, ashore on turn 7 with moves left.
  const struct {
    TradeUnit unit;
    int turns;
  } cases[] = {{TradeUnit::Caravan, 9}, {TradeUnit::Freight, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.turns);
    const std::optional<TravelTime> time = painted.travel(0, 2, c.unit);
    ASSERT_TRUE(time.has_value());
    EXPECT_EQ(time->turns, c.turns);
    EXPECT_EQ(time->mode, TravelMode::Sea);
  }
  const std::vector<TravelLeg> legs = painted.legs(0, 2);
  ASSERT_EQ(legs.size(), 3u);
  EXPECT_EQ(legs[0].mode, TravelMode::Land);
  EXPECT_EQ(legs[0].points, row(10, {6, 8, 10}));
  EXPECT_EQ(legs[1].mode, TravelMode::Sea);
  EXPECT_EQ(legs[1].points.front(), (MapPoint{10, 10}));
  EXPECT_EQ(legs[2].mode, TravelMode::Land);
  EXPECT_EQ(legs[2].points.size(), 3u) << "the Ocean tile, the shore, the city";
  EXPECT_EQ(legs[2].points.front(), legs[1].points.back());
}

// The sea is taken only where it is surely sooner than the land.
TEST(TravelBySea, LandWayWinsWhenNotSlower) {
  PaintedWorld painted = acrossTheSea(12);
  // Plains along row 10 between the two: 15 Caravan turns over land.
  for (int x = 12; x <= 38; x += 2) painted.land({{x, 10}}, kPlains);
  const std::optional<TravelTime> bySea = painted.travel(0, 1);
  ASSERT_TRUE(bySea.has_value());
  EXPECT_EQ(bySea->mode, TravelMode::Sea);
  EXPECT_EQ(bySea->turns, 4);
  const TravelMap map(painted.world, kPlayer, TradeUnit::Caravan);
  expectLand(HomeTravel(map, 0).byLand(1), Expected{15, 15});

  for (int x = 12; x <= 38; x += 2) painted.at({x, 10}).bits |= kRailroad;
  expectLand(painted.travel(0, 1), Expected{1, 1});
}

// Home and an island city both with an Airport; the destination two steps
// beyond that city.
PaintedWorld airlift(bool homeAirport, bool roadOut) {
  PaintedWorld painted(60, 21);
  painted.city({4, 4}, kPlayer, homeAirport);
  painted.city({30, 4}, kPlayer, true);
  painted.land({{32, 4}}, kGrassland, roadOut ? kRoad : 0);
  painted.city({34, 4}, kNeighbour);
  return painted;
}

TEST(TravelByAir, AirliftedOnTurnOneWalkingFromTurnTwo) {
  const std::optional<TravelTime> time = airlift(true, false).travel(0, 2);
  ASSERT_TRUE(time.has_value());
  EXPECT_EQ(time->turns, 3) << "onto Grassland on turn 2, into the city on turn 3";
  EXPECT_EQ(time->mode, TravelMode::Air);
  EXPECT_TRUE(time->estimate);
  EXPECT_FALSE(airlift(false, false).travel(0, 2).has_value()) << "no Airport at home";

  const std::vector<TravelLeg> legs = airlift(true, false).legs(0, 2);
  ASSERT_EQ(legs.size(), 2u);
  EXPECT_EQ(legs[0].mode, TravelMode::Air);
  EXPECT_EQ(legs[0].points, (std::vector<MapPoint>{{4, 4}, {30, 4}}));
  EXPECT_EQ(legs[1].points, row(4, {30, 32, 34}));
}

// Airlifted into the destination itself the unit delivers nothing: it
// steps out on turn 2 and back in while it has moves left.
TEST(TravelByAir, IntoTheDestinationItselfTheUnitStepsOutAndBack) {
  const struct {
    bool road;
    int turns;
  } cases[] = {{true, 2}, {false, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    const std::optional<TravelTime> time = airlift(true, c.road).travel(0, 1);
    ASSERT_TRUE(time.has_value());
    EXPECT_EQ(time->turns, c.turns);
    EXPECT_EQ(time->mode, TravelMode::Air);
  }
}

// A city list has no map: one move a step over the game's distance.
TEST(TravelWithoutMap, TurnsFromTheGamesDistance) {
  PlanWorld world;
  world.game.doubledWidth = 100;
  world.game.height = 50;
  world.players.resize(8);
  for (const MapPoint p : std::vector<MapPoint>{{0, 0}, {20, 0}, {2, 0}}) {
    PlanCity city;
    city.owner = kPlayer;
    city.x = p.x;
    city.y = p.y;
    world.cities.emplace_back(city);
  }
  const struct {
    TradeUnit unit;
    int destination;
    int turns;
  } cases[] = {
      {TradeUnit::Caravan, 1, 15},  // ten tiles east: distance 15
      {TradeUnit::Freight, 1, 8},
      {TradeUnit::Freight, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.turns);
    const TravelMap map(world, kPlayer, c.unit);
    const HomeTravel travel(map, 0);
    const std::optional<TravelTime> time = travel.to(c.destination);
    ASSERT_TRUE(time.has_value());
    EXPECT_EQ(*time, (TravelTime{static_cast<std::int16_t>(c.turns), static_cast<std::int16_t>(c.turns),
                                 TravelMode::Land, false, true}));
    EXPECT_TRUE(travel.legsTo(c.destination).empty());
  }
}

}  // namespace
}  // namespace ledgerwick
