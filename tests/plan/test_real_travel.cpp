// Travel times over the maps of the real saved games: for every home of
// the human player and every city, the land turns agree with the rules of
// movement written plainly here, the fastest way is by land unless a ship
// or an airlift is surely sooner, and its legs are a walk the unit can make.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "files/saved_game/saved_game.h"
#include "interpret/plan_from_saved_game.h"
#include "plan/travel.h"
#include "real_games.h"

namespace ledgerwick {
namespace {

using test::RealGame;

// Parses each saved game into a plan world through test::readOnce; the test skips any game for
// which this gives null.
const PlanWorld* worldOf(const std::string& file) {
  return test::readOnce<PlanWorld>(
      file, [](const std::vector<std::uint8_t>& bytes) { return planWorldFromSavedGame(readSavedGame(bytes)); });
}

// The defaulted comparison orders by turn first, then by spent, so an earlier turn always wins,
// and within one turn less movement spent wins.
struct Label {
  int turn = 0;
  int spent = 0;
  auto operator<=>(const Label&) const = default;
};

// Steps in doubled x coordinates: ±2 in x stays on the row, ±2 in y skips a row, and the four (±1,
// ±1) steps reach the rows just above and below.
constexpr std::array<MapPoint, 8> kNeighbours = {
    {{2, 0}, {-2, 0}, {0, 2}, {0, -2}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
constexpr std::array<int, 10> kTerrainThirds = {3, 3, 3, 6, 6, 9, 3, 6, 6, 6};

// The unit's walk over land tile by tile: every label corrected from its
// neighbours until nothing changes.
class PlainWalk {
 public:
  // Records the owner of each listed city by tile, so a city on the world's list counts even when
  // its tile lacks the city bit.
  PlainWalk(const PlanWorld& world, int player, int allowance) : world_(world), player_(player), allowance_(allowance) {
    listedOwners_.assign(world.tiles.size(), -1);
    for (const auto& city : world.cities) {
      if (city) listedOwners_[index({city->x, city->y})] = city->owner;
    }
  }

  // Each row stores doubledWidth / 2 tiles and x / 2 drops the parity; with doubledWidth 60, (14,
  // 10) gives 10 * 30 + 7 = 307.
  std::size_t index(MapPoint p) const {
    return static_cast<std::size_t>(p.y * (world_.game.doubledWidth / 2) + p.x / 2);
  }
  const PlanTile& tile(MapPoint p) const { return world_.tiles[index(p)]; }
  // The map's city bit, or a city of the world's list.
  bool isCity(MapPoint p) const { return (tile(p).bits & PlanTile::kCity) || listedOwners_[index(p)] >= 0; }
  // A tile is foreign if its city bit has another owner or the listed city does; the walk never
  // enters such a tile.
  bool foreignCity(MapPoint p) const {
    const int listed = listedOwners_[index(p)];
    return ((tile(p).bits & PlanTile::kCity) && tile(p).owner != player_) || (listed >= 0 && listed != player_);
  }

  // Only x wraps, and only on round maps: with doubledWidth 60, (58, 10) plus (2, 0) gives (0,
  // 10); on flat maps it gives nullopt. Rows never wrap.
  std::optional<MapPoint> neighbour(MapPoint p, MapPoint step) const {
    MapPoint n{p.x + step.x, p.y + step.y};
    if (!world_.game.flat) n.x = (n.x + world_.game.doubledWidth) % world_.game.doubledWidth;
    if (n.x < 0 || n.x >= world_.game.doubledWidth || n.y < 0 || n.y >= world_.game.height) return std::nullopt;
    return n;
  }
  bool neighbours(MapPoint a, MapPoint b) const {
    for (MapPoint step : kNeighbours) {
      if (neighbour(a, step) == b) return true;
    }
    return false;
  }

  // A city counts as both railroad and road, and the railroad case is tested first, so rail at
  // both ends is free even where road would cost 1.
  int cost(MapPoint from, MapPoint to) const {
    const PlanTile& a = tile(from);
    const PlanTile& b = tile(to);
    if ((isCity(from) || a.bits & PlanTile::kRailroad) && (isCity(to) || b.bits & PlanTile::kRailroad)) return 0;
    if ((isCity(from) || a.bits & PlanTile::kRoad) && (isCity(to) || b.bits & PlanTile::kRoad)) return 1;
    // Only the (±1, ±1) steps cross an edge the tiles share.
    if (std::abs(to.y - from.y) == 1 && a.bits & PlanTile::kRiver && b.bits & PlanTile::kRiver) return 1;
    return kTerrainThirds[b.terrain];
  }

  // In guaranteed mode, a move that costs more than what is left of a started turn waits for the
  // next turn. Any excess over the allowance is dropped, not carried. Caravan, allowance 3, at {1,
  // 1} paying 3: guaranteed gives {2, 0}, then {2, 3}, then {3, 0}; optimistic gives {1, 4}, then
  // {2, 0}.
  Label step(Label label, int cost, bool guaranteed) const {
    if (guaranteed && label.spent > 0 && cost > allowance_ - label.spent) label = {label.turn + 1, 0};
    label.spent += cost;
    if (label.spent >= allowance_) label = {label.turn + 1, 0};
    return label;
  }

  // A label-correcting search with a FIFO queue. Own cities are passed through like land, and
  // labels keep improving until no tile gets a smaller one.
  std::vector<std::optional<Label>> walk(MapPoint home, bool guaranteed) const {
    std::vector<std::optional<Label>> labels(world_.tiles.size());
    std::vector<bool> waiting(world_.tiles.size());
    std::deque<MapPoint> work{home};
    labels[index(home)] = Label{1, 0};
    while (!work.empty()) {
      const MapPoint from = work.front();
      work.pop_front();
      waiting[index(from)] = false;
      for (MapPoint s : kNeighbours) {
        const auto to = neighbour(from, s);
        if (!to || !(tile(*to).bits & PlanTile::kLand) || foreignCity(*to)) continue;
        const Label label = step(*labels[index(from)], cost(from, *to), guaranteed);
        std::optional<Label>& known = labels[index(*to)];
        // Requiring a strictly smaller label ensures the search ends.
        if (known && *known <= label) continue;
        known = label;
        // A tile already queued is not pushed again; when it is popped, its newest label is read.
        if (!waiting[index(*to)]) work.push_back(*to);
        waiting[index(*to)] = true;
      }
    }
    return labels;
  }

  // Entered from any neighbour reached.
  std::optional<int> arrival(const std::vector<std::optional<Label>>& labels, MapPoint destination) const {
    // The destination's own label is ignored, and a foreign city never has one: the result is the
    // smallest turn over its labelled neighbours.
    std::optional<int> turn;
    for (MapPoint s : kNeighbours) {
      const auto from = neighbour(destination, s);
      if (from && labels[index(*from)] && (!turn || labels[index(*from)]->turn < *turn))
        turn = labels[index(*from)]->turn;
    }
    return turn;
  }

  // The guaranteed turn in which a unit walking these points stands
  // beside the last with moves left.
  int replay(const std::vector<MapPoint>& points) const {
    Label label{1, 0};
    // The loop stops before the last point, so the step into the destination is not paid, matching
    // arrival. For home, a, b, dest only home→a and a→b are replayed.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) label = step(label, cost(points[i - 1], points[i]), true);
    return label.turn;
  }

  // Bit player of seenBy marks tiles the player has seen.
  bool seen(MapPoint p) const { return (tile(p).seenBy >> player_) & 1; }

 private:
  const PlanWorld& world_;
  int player_;
  int allowance_;
  std::vector<int> listedOwners_;  // of the world's city on each tile, -1 none
};

// The legs run from home to the destination, each from where the last
// ended, step by step between neighbours, landing only on land; a way by
// land walks to the turn it promises.
void expectWalkableLegs(const PlainWalk& plain, const std::vector<TravelLeg>& legs, MapPoint home, MapPoint destination,
                        const TravelTime& time) {
  // ASSERT returns from the helper, so front() is never read on empty legs.
  ASSERT_FALSE(legs.empty());
  EXPECT_EQ(legs.front().points.front(), home);
  EXPECT_EQ(legs.back().points.back(), destination);
  EXPECT_EQ(legs.back().mode, TravelMode::Land);
  bool unseen = false;
  for (std::size_t l = 0; l < legs.size(); ++l) {
    const std::vector<MapPoint>& points = legs[l].points;
    ASSERT_GE(points.size(), 2u);
    if (l > 0) {
      EXPECT_EQ(points.front(), legs[l - 1].points.back());
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
      unseen = unseen || !plain.seen(points[i]);
      if (i == 0) continue;
      // Air legs may jump, so only the other modes must move between neighbours.
      if (legs[l].mode != TravelMode::Air) {
        EXPECT_TRUE(plain.neighbours(points[i - 1], points[i]));
      }
      const bool land = plain.tile(points[i]).bits & PlanTile::kLand;
      // Each leg's first point is skipped, so a sea leg may start on land. After it, sea points
      // must be water and the points of other modes land.
      EXPECT_EQ(land, legs[l].mode != TravelMode::Sea) << points[i].x << "," << points[i].y;
    }
  }
  // unexplored must be set exactly when any point of any leg is unseen by the player.
  EXPECT_EQ(time.unexplored, unseen);
  if (time.mode == TravelMode::Land) {
    // For a trip by land, replaying the first leg must give the promised turn.
    EXPECT_EQ(plain.replay(legs.front().points), time.turns);
  }
}

class RealGameTravel : public ::testing::TestWithParam<RealGame> {};

TEST_P(RealGameTravel, LandTurnsAgreeWithThePlainWalk) {
  const RealGame& game = GetParam();
  const PlanWorld* world = worldOf(game.file);
  // A game whose world could not be read is skipped.
  if (!world) return;
  ASSERT_FALSE(world->tiles.empty());
  const int player = game.humanPlayer;
  // Caravans get 3 thirds a turn and freight 6, the same allowances the plain walk uses.
  for (const auto& [unit, allowance] : {std::pair{TradeUnit::Caravan, 3}, std::pair{TradeUnit::Freight, 6}}) {
    const TravelMap map(*world, player, unit);
    const PlainWalk plain(*world, player, allowance);
    int reached = 0;
    for (std::size_t home = 0; home < world->cities.size(); ++home) {
      const auto& homeCity = world->cities[home];
      if (!homeCity || homeCity->owner != player) continue;
      const HomeTravel travel(map, static_cast<int>(home));
      // The guaranteed walk must match turns, and the optimistic one turnsAtBest.
      const auto guaranteed = plain.walk({homeCity->x, homeCity->y}, true);
      const auto optimistic = plain.walk({homeCity->x, homeCity->y}, false);
      for (std::size_t destination = 0; destination < world->cities.size(); ++destination) {
        const auto& city = world->cities[destination];
        if (!city || destination == home) continue;
        SCOPED_TRACE(std::to_string(allowance) + " thirds from " + std::to_string(home) + " to " +
                     std::to_string(destination));
        const int number = static_cast<int>(destination);
        const std::optional<int> turns = plain.arrival(guaranteed, {city->x, city->y});
        const std::optional<TravelTime> byLand = travel.byLand(number);
        ASSERT_EQ(byLand.has_value(), turns.has_value());
        const std::optional<TravelTime> fastest = travel.to(number);
        if (turns) {
          ++reached;
          EXPECT_EQ(byLand->turns, *turns);
          EXPECT_EQ(byLand->turnsAtBest, plain.arrival(optimistic, {city->x, city->y}));
          ASSERT_TRUE(fastest.has_value());
          if (fastest->mode == TravelMode::Land) {
            EXPECT_EQ(*fastest, *byLand);
          } else {
            // A way by sea or air is only taken when strictly sooner than by land.
            EXPECT_LT(fastest->turns, *turns);
          }
        } else if (fastest) {
          // With no way by land, any fastest way must use another mode.
          EXPECT_NE(fastest->mode, TravelMode::Land);
        }
        if (fastest) {
          expectWalkableLegs(plain, travel.legsTo(number), {homeCity->x, homeCity->y}, {city->x, city->y}, *fastest);
        }
      }
    }
    // At least one pair must be reached by land for each unit, so the checks are not empty.
    EXPECT_GT(reached, 0);
  }
}

// One instance of the suite runs for each listed real game.
INSTANTIATE_TEST_SUITE_P(SavedGames, RealGameTravel, ::testing::ValuesIn(test::kRealGames));

}  // namespace
}  // namespace ledgerwick
