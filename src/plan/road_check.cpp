#include "road_check.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "game_distance.h"
#include "rules/players.h"

namespace ledgerwick {
namespace {

// The eight neighbours in the order the game tries them: NE, E, SE, S, SW,
// W, NW, N.
constexpr std::array<MapPoint, 8> kSteps = {{{1, -1}, {2, 0}, {1, 1}, {0, 2}, {-1, 1}, {-2, 0}, {-1, -1}, {0, -2}}};

// Cities this many steps apart or more are never connected.
constexpr int kFarthest = 23;
// The land is numbered only where |dx| + |dy| from the city aimed at stays
// below this: the game clears the sum's lowest bit before it compares,
// which for an even bound is the same test (caravans.md section 5).
constexpr int kSearchWindow = 48;
// The walk gives up on its 51st road tile.
constexpr int kRoadTileLimit = 50;
// A result not yet known: the walk waits for the land to be numbered.
constexpr int kNeedsNumbers = -1;

}  // namespace

RoadChecker::RoadChecker(const PlanGame& game, std::span<const PlanTile> tiles, std::span<const PlanPlayer> players)
    : doubledWidth_(game.doubledWidth),
      halfWidth_(game.doubledWidth / 2),
      height_(game.height),
      flat_(game.flat),
      players_(players) {
  const bool whole = game.doubledWidth > 0 && game.doubledWidth % 2 == 0 && game.height > 0 &&
                     tiles.size() == static_cast<std::size_t>(halfWidth_) * static_cast<std::size_t>(height_);
  if (!whole) return;
  tiles_ = tiles;
  land_ = LandCensus(doubledWidth_, height_, tiles);
  targetStamp_.assign(tiles.size(), 0);
  // Where the game places each tile: row by row, x + y even.
  points_.reserve(tiles.size());
  for (int y = 0; y < height_; ++y) {
    for (int column = 0; column < halfWidth_; ++column) points_.push_back({2 * column + (y & 1), y});
  }
}

bool RoadChecker::inside(MapPoint point) const {
  return point.x >= 0 && point.x < doubledWidth_ && point.y >= 0 && point.y < height_;
}

std::size_t RoadChecker::tileIndex(MapPoint point) const {
  return static_cast<std::size_t>(point.y) * static_cast<std::size_t>(halfWidth_) +
         static_cast<std::size_t>(point.x / 2);
}

std::int32_t RoadChecker::neighbourOf(std::size_t tile, std::size_t direction) const {
  MapPoint point{points_[tile].x + kSteps[direction].x, points_[tile].y + kSteps[direction].y};
  if (!flat_ && point.x < 0) point.x += doubledWidth_;
  if (!flat_ && point.x >= doubledWidth_) point.x -= doubledWidth_;
  return inside(point) ? static_cast<std::int32_t>(tileIndex(point)) : -1;
}

bool RoadChecker::allied(int owner, int other) const {
  if (owner < 0 || owner >= static_cast<int>(players_.size()) || other < 0 || other >= 32) return false;
  return (players_[static_cast<std::size_t>(owner)].allies >> other) & 1u;
}

void RoadChecker::check(MapPoint toward, std::span<const RoadQuery> queries, std::span<int> results) {
  const MapShape shape{doubledWidth_, flat_};
  if (++generation_ == 0) {  // the stamps wrapped: start over
    stamp_.assign(stamp_.size(), 0);
    targetStamp_.assign(targetStamp_.size(), 0);
    generation_ = 1;
  }
  const bool reachable = hasMap() && inside(toward);
  const std::size_t goal = reachable ? tileIndex(toward) : 0;
  int numberedTargets = 0;  // those whose walk needs the land numbered
  for (std::size_t i = 0; i < queries.size(); ++i) {
    const MapPoint from = queries[i].from;
    const int owner = queries[i].owner;
    results[i] = 0;
    if (!reachable || !inside(from)) continue;
    if (kingDistance(from.x, from.y, toward.x, toward.y, shape) >= kFarthest) continue;
    const std::size_t tile = tileIndex(from);
    // The straight walk's first step tells as soon as canLeave would.
    if (wholeLandBetween(from, toward)) {
      results[i] = walkStraight(tile, from, goal, toward, owner);
    } else if (canLeave(tile, goal, owner)) {
      results[i] = kNeedsNumbers;
      ++numberedTargets;
    }
  }
  if (numberedTargets == 0) return;
  numberLand(goal, toward, markTargets(toward, goal, queries));
  for (std::size_t i = 0; i < queries.size(); ++i) {
    if (results[i] != kNeedsNumbers) continue;
    const std::size_t tile = tileIndex(queries[i].from);
    results[i] = numbered(tile) ? walk(tile, goal, toward, queries[i].owner) : 0;
  }
}

// The cities checked from that may leave their tiles, walked straight or
// not, are numbered whatever their tiles: their tiles are marked, and
// counted.
int RoadChecker::markTargets(MapPoint toward, std::size_t goal, std::span<const RoadQuery> queries) {
  const MapShape shape{doubledWidth_, flat_};
  int targets = 0;
  for (const RoadQuery& query : queries) {
    const MapPoint from = query.from;
    if (!inside(from) || kingDistance(from.x, from.y, toward.x, toward.y, shape) >= kFarthest) continue;
    const std::size_t tile = tileIndex(from);
    if (targetStamp_[tile] == generation_ || !canLeave(tile, goal, query.owner)) continue;
    targetStamp_[tile] = generation_;
    ++targets;
  }
  return targets;
}

// The numbering gives a tile its king distance + 1 exactly when a path of
// that many steps over numbered tiles leads to it from the goal; each such
// step moves toward the goal, inside the rectangle between the two.  So
// when no tile of the rectangle between a city and the goal is water (the
// two ends are numbered whatever they are), every tile there is numbered
// so, and the walk from the city, which only ever steps nearer, stays in
// it.  On a round map the rectangle and the tiles beside it must lie well
// short of the far side, where both ways round would be near.
bool RoadChecker::wholeLandBetween(MapPoint from, MapPoint toward) const {
  const bool onTiles = (from.x + from.y) % 2 == 0 && (toward.x + toward.y) % 2 == 0;
  const int gap = columnGap(from.x, toward.x, {doubledWidth_, flat_});
  if (!onTiles || (!flat_ && 2 * gap + 4 > doubledWidth_)) return false;
  const auto [top, bottom] = std::minmax(from.y, toward.y);
  const auto [left, right] = std::minmax(from.x, toward.x);
  int water = right - left == gap
                  ? land_.water(left, right, top, bottom)
                  : land_.water(right, doubledWidth_ - 1, top, bottom) + land_.water(0, left, top, bottom);
  const auto isWater = [&](MapPoint point) { return (tiles_[tileIndex(point)].bits & PlanTile::kLand) ? 0 : 1; };
  water -= isWater(from);
  if (!(from == toward)) water -= isWater(toward);
  return water == 0;
}

// Whatever the numbering, the walk's first step enters a neighbour; unless
// one of them is the goal, a road or a city of the owner, it ends there
// with 0, and the land need not be numbered for it.
bool RoadChecker::canLeave(std::size_t from, std::size_t goal, int owner) const {
  for (std::size_t direction = 0; direction < kSteps.size(); ++direction) {
    const std::int32_t neighbour = neighbourOf(from, direction);
    if (neighbour < 0) continue;
    const PlanTile& tile = tiles_[static_cast<std::size_t>(neighbour)];
    if (static_cast<std::size_t>(neighbour) == goal || (tile.bits & PlanTile::kRoad) ||
        ((tile.bits & PlanTile::kCity) && tile.owner == owner)) {
      return true;
    }
  }
  return false;
}

int RoadChecker::check(MapPoint from, MapPoint toward, int owner) {
  const RoadQuery query{from, owner};
  int result = 0;
  check(toward, std::span(&query, 1), std::span(&result, 1));
  return result;
}

// Breadth first from the city aimed at, which gets 1, over land inside the
// window; the cities checked from are numbered whatever their tile.  Stops
// once every one of them has its number: the walk from a tile numbered n
// only looks at tiles numbered below n, all numbered by then.
void RoadChecker::numberLand(std::size_t goal, MapPoint toward, int targets) {
  const MapShape shape{doubledWidth_, flat_};
  if (stamp_.empty()) {  // the first numbering: where the land is whole, none is needed
    stamp_.assign(tiles_.size(), 0);
    number_.assign(tiles_.size(), 0);
  }
  queue_.clear();
  stamp_[goal] = generation_;
  number_[goal] = 1;
  queue_.push_back(static_cast<std::uint32_t>(goal));
  for (std::size_t head = 0; head < queue_.size() && targets > 0; ++head) {
    const std::uint32_t here = queue_[head];
    const auto next = static_cast<std::uint16_t>(number_[here] + 1);
    // A tile numbered n is at most n - 1 steps away, and a step changes
    // |dx| + |dy| by at most 2: the window matters only for tiles whose
    // steps could add up to it.
    const bool nearGoal = 2 * (next - 1) < kSearchWindow;
    for (std::size_t direction = 0; direction < kSteps.size(); ++direction) {
      const std::int32_t neighbour = neighbourOf(here, direction);
      if (neighbour < 0) continue;
      const auto tile = static_cast<std::size_t>(neighbour);
      if (numbered(tile)) continue;
      const bool target = targetStamp_[tile] == generation_;
      if (!target && !(tiles_[tile].bits & PlanTile::kLand)) continue;
      if (!nearGoal) {
        const MapPoint point = points_[tile];
        if (columnGap(point.x, toward.x, shape) + std::abs(point.y - toward.y) >= kSearchWindow) continue;
      }
      stamp_[tile] = generation_;
      number_[tile] = next;
      queue_.push_back(static_cast<std::uint32_t>(tile));
      if (target) --targets;
    }
  }
}

int RoadChecker::walk(std::size_t from, std::size_t goal, MapPoint toward, int owner) const {
  const MapShape shape{doubledWidth_, flat_};
  std::size_t here = from;
  Walked walked;
  while (true) {
    // Of the neighbours numbered below this tile, the smallest number, then
    // the nearest to the goal, then the first in the game's order.
    const std::uint16_t current = number_[here];
    std::int32_t best = -1;
    std::uint16_t bestNumber = 0;
    int bestDistance = 0;
    for (std::size_t direction = 0; direction < kSteps.size(); ++direction) {
      const std::int32_t neighbour = neighbourOf(here, direction);
      if (neighbour < 0) continue;
      const auto tile = static_cast<std::size_t>(neighbour);
      if (!numbered(tile) || number_[tile] >= current) continue;
      const MapPoint point = points_[tile];
      const int distance = gameDistance(point.x, point.y, toward.x, toward.y, shape);
      if (best < 0 || number_[tile] < bestNumber || (number_[tile] == bestNumber && distance < bestDistance)) {
        best = neighbour;
        bestNumber = number_[tile];
        bestDistance = distance;
      }
    }
    if (best < 0) return 0;
    here = static_cast<std::size_t>(best);
    if (const std::optional<int> result = enter(here, goal, owner, walked)) return *result;
  }
}

// Where the land between is whole, the tiles numbered below a tile are
// the neighbours a step nearer the goal, all numbered alike: the walk
// steps to the nearest of them by the game's distance, the first in the
// game's order of equally near ones.  It counts in offsets from the goal,
// the short way round, which its margin from the far side keeps.
int RoadChecker::walkStraight(std::size_t from, MapPoint start, std::size_t goal, MapPoint toward, int owner) const {
  int toGoalX = toward.x - start.x;
  if (!flat_ && toGoalX > doubledWidth_ / 2) toGoalX -= doubledWidth_;
  if (!flat_ && toGoalX < -doubledWidth_ / 2) toGoalX += doubledWidth_;
  int toGoalY = toward.y - start.y;
  std::size_t here = from;
  Walked walked;
  while (true) {
    const int steps = std::abs(toGoalX) + std::abs(toGoalY);
    int best = -1;
    int bestDistance = 0;
    for (std::size_t direction = 0; direction < kSteps.size(); ++direction) {
      const int gapX = std::abs(toGoalX - kSteps[direction].x);
      const int gapY = std::abs(toGoalY - kSteps[direction].y);
      if (gapX + gapY != steps - 2) continue;
      const int distance = gapDistance(gapX, gapY);
      if (best < 0 || distance < bestDistance) {
        best = static_cast<int>(direction);
        bestDistance = distance;
      }
    }
    if (best < 0) return 0;
    const MapPoint step = kSteps[static_cast<std::size_t>(best)];
    toGoalX -= step.x;
    toGoalY -= step.y;
    here = static_cast<std::size_t>(neighbourOf(here, static_cast<std::size_t>(best)));
    if (const std::optional<int> result = enter(here, goal, owner, walked)) return *result;
  }
}

// What entering a tile means for the walk: the check's result where it
// ends there, nothing where it goes on.
std::optional<int> RoadChecker::enter(std::size_t here, std::size_t goal, int owner, Walked& walked) const {
  const int connected = walked.railroad ? 2 : 1;
  if (here == goal) return connected;
  const PlanTile& tile = tiles_[here];
  if (tile.bits & PlanTile::kCity) {
    if (tile.owner == owner) return connected;
    if (!allied(owner, tile.owner)) return 0;
  }
  if ((tile.bits & PlanTile::kUnits) && tile.owner != owner && tile.owner != kBarbarians &&
      !allied(owner, tile.owner)) {
    return 0;
  }
  if (!(tile.bits & PlanTile::kRoad)) return 0;
  if (!(tile.bits & PlanTile::kRailroad)) walked.railroad = false;
  if (++walked.roadTiles > kRoadTileLimit) return 0;
  return std::nullopt;
}

}  // namespace ledgerwick
