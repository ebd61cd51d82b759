#include "road_check.h"

#include <array>
#include <cstdlib>

#include "game_distance.h"

namespace ledgerwick {
namespace {

// The eight neighbours in the order the game tries them: NE, E, SE, S, SW,
// W, NW, N.
constexpr std::array<MapPoint, 8> kSteps = {
    {{1, -1}, {2, 0}, {1, 1}, {0, 2}, {-1, 1}, {-2, 0}, {-1, -1}, {0, -2}}};

// Cities this many steps apart or more are never connected.
constexpr int kFarthest = 23;
// The land is numbered only where (|dx| + |dy|) >> 1, the steps from the
// city aimed at, stays below this.
constexpr int kSearchWindow = 48;
// The walk gives up on its 51st road tile.
constexpr int kRoadTileLimit = 50;
constexpr int kBarbarians = 0;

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
  stamp_.assign(tiles.size(), 0);
  targetStamp_.assign(tiles.size(), 0);
  number_.assign(tiles.size(), 0);
  neighbours_.resize(tiles.size() * kSteps.size());
  for (std::size_t t = 0; t < tiles.size(); ++t) {
    const MapPoint here = tilePoint(t);
    for (std::size_t k = 0; k < kSteps.size(); ++k) {
      MapPoint p{here.x + kSteps[k].x, here.y + kSteps[k].y};
      if (!flat_) p.x = (p.x + doubledWidth_) % doubledWidth_;
      neighbours_[8 * t + k] = inside(p) ? static_cast<std::int32_t>(tileIndex(p)) : -1;
    }
  }
}

bool RoadChecker::inside(MapPoint p) const {
  return p.x >= 0 && p.x < doubledWidth_ && p.y >= 0 && p.y < height_;
}

std::size_t RoadChecker::tileIndex(MapPoint p) const {
  return static_cast<std::size_t>(p.y) * static_cast<std::size_t>(halfWidth_) + static_cast<std::size_t>(p.x / 2);
}

// Where the game places tile t: x + y even.
MapPoint RoadChecker::tilePoint(std::size_t t) const {
  const int y = static_cast<int>(t / static_cast<std::size_t>(halfWidth_));
  const int column = static_cast<int>(t % static_cast<std::size_t>(halfWidth_));
  return {2 * column + (y & 1), y};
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
  int targets = 0;
  for (std::size_t q = 0; q < queries.size(); ++q) {
    const MapPoint from = queries[q].from;
    results[q] = 0;
    if (!reachable || !inside(from)) continue;
    if (kingDistance(from.x, from.y, toward.x, toward.y, shape) >= kFarthest) continue;
    const std::size_t t = tileIndex(from);
    if (!canLeave(t, goal, queries[q].owner)) continue;
    if (targetStamp_[t] != generation_) ++targets;
    targetStamp_[t] = generation_;
  }
  if (targets == 0) return;
  numberLand(goal, toward, targets);
  for (std::size_t q = 0; q < queries.size(); ++q) {
    const MapPoint from = queries[q].from;
    if (!inside(from)) continue;
    const std::size_t t = tileIndex(from);
    if (targetStamp_[t] == generation_ && numbered(t)) results[q] = walk(t, goal, toward, queries[q].owner);
  }
}

// Whatever the numbering, the walk's first step enters a neighbour; unless
// one of them is the goal, a road or a city of the owner, it ends there
// with 0, and the land need not be numbered for it.
bool RoadChecker::canLeave(std::size_t from, std::size_t goal, int owner) const {
  for (std::size_t k = 0; k < kSteps.size(); ++k) {
    const std::int32_t neighbour = neighbours_[8 * from + k];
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
  queue_.clear();
  stamp_[goal] = generation_;
  number_[goal] = 1;
  queue_.push_back(static_cast<std::uint32_t>(goal));
  for (std::size_t head = 0; head < queue_.size() && targets > 0; ++head) {
    const std::uint32_t here = queue_[head];
    const auto next = static_cast<std::uint16_t>(number_[here] + 1);
    // A tile numbered n is at most n - 1 steps away: the window matters
    // only from number kSearchWindow + 1 on.
    const bool nearGoal = next <= kSearchWindow;
    for (std::size_t k = 0; k < kSteps.size(); ++k) {
      const std::int32_t neighbour = neighbours_[8 * here + k];
      if (neighbour < 0) continue;
      const auto t = static_cast<std::size_t>(neighbour);
      if (numbered(t)) continue;
      const bool target = targetStamp_[t] == generation_;
      if (!target && !(tiles_[t].bits & PlanTile::kLand)) continue;
      if (!nearGoal) {
        const MapPoint p = tilePoint(t);
        if ((columnGap(p.x, toward.x, shape) + std::abs(p.y - toward.y)) >> 1 >= kSearchWindow) continue;
      }
      stamp_[t] = generation_;
      number_[t] = next;
      queue_.push_back(static_cast<std::uint32_t>(t));
      if (target) --targets;
    }
  }
}

int RoadChecker::walk(std::size_t from, std::size_t goal, MapPoint toward, int owner) const {
  const MapShape shape{doubledWidth_, flat_};
  std::size_t here = from;
  bool railroad = true;
  int roadTiles = 0;
  while (true) {
    // Of the neighbours numbered below this tile, the smallest number, then
    // the nearest to the goal, then the first in the game's order.
    const std::uint16_t current = number_[here];
    std::int32_t best = -1;
    std::uint16_t bestNumber = 0;
    int bestDistance = 0;
    for (std::size_t k = 0; k < kSteps.size(); ++k) {
      const std::int32_t neighbour = neighbours_[8 * here + k];
      if (neighbour < 0) continue;
      const auto t = static_cast<std::size_t>(neighbour);
      if (!numbered(t) || number_[t] >= current) continue;
      const MapPoint p = tilePoint(t);
      const int distance = gameDistance(p.x, p.y, toward.x, toward.y, shape);
      if (best < 0 || number_[t] < bestNumber || (number_[t] == bestNumber && distance < bestDistance)) {
        best = neighbour;
        bestNumber = number_[t];
        bestDistance = distance;
      }
    }
    if (best < 0) return 0;
    here = static_cast<std::size_t>(best);
    const int connected = railroad ? 2 : 1;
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
    if (!(tile.bits & PlanTile::kRailroad)) railroad = false;
    if (++roadTiles > kRoadTileLimit) return 0;
  }
}

}  // namespace ledgerwick
