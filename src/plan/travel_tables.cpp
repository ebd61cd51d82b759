/*
 * Works out, from one finished search, how the unit reaches each city, and traces a search's way
 * back to a tile. arrivals checks the neighbour tiles of every city that has a tile. It takes the
 * neighbour with the least guaranteed label as the entry point, and the least optimistic label
 * over all neighbours, and turns both into turns. wayTo follows the way bytes backwards until a
 * start mark.
 */
#include "travel_tables.h"

#include <algorithm>

namespace ledgerwick {

// A city number the world returns null for counts as not the player's.
bool TravelMap::Tables::ownCity(int city) const {
  const PlanCity* found = world->city(city);
  return found && found->owner == player;
}

std::vector<CityArrival> TravelMap::Tables::arrivals(const std::vector<TravelLabel>& guaranteed,
                                                     const std::vector<std::uint8_t>& ways,
                                                     const std::vector<TravelLabel>& optimistic) const {
  std::vector<CityArrival> result(cityTiles.size());
  for (std::size_t city = 0; city < cityTiles.size(); ++city) {
    if (!cityTiles[city]) continue;
    // The unit enters from whichever neighbour it stands on with moves
    // left, and a label always has moves left (movement.md 2.4).
    TravelLabel best = kUnreached;
    // Taken over all neighbours, not just `from`, so turnsAtBest may come from a different tile
    // than turns.
    TravelLabel bestAtBest = kUnreached;
    std::uint32_t from = 0;
    for (const auto& next : cityNeighbours[city]) {
      if (!next) continue;
      // Strict less-than keeps the earliest neighbour in cityNeighbours order when two labels tie.
      if (guaranteed[*next] < best) {
        best = guaranteed[*next];
        from = *next;
      }
      bestAtBest = std::min(bestAtBest, optimistic[*next]);
    }
    // A city no neighbour reaches under the guaranteed rule keeps the default arrival (not
    // reached), even if an optimistic label reached it.
    if (best == kUnreached) continue;
    result[city] = {.turns = turnOf(best),
                    .turnsAtBest = turnOf(bestAtBest),
                    .from = from,
                    .unexplored = ((ways[from] | unseen[*cityTiles[city]]) & kUnseenWay) != 0};
  }
  return result;
}

std::vector<MapPoint> TravelMap::Tables::wayTo(const std::vector<std::uint8_t>& ways, std::uint32_t tile) const {
  std::vector<MapPoint> points{grid.pointOf(tile)};
  // Each byte's direction bits are followed backwards, to the opposite neighbour, until a tile
  // marked kStart.
  for (std::uint8_t way = ways[tile]; (way & kWayDirection) != kStart; way = ways[tile]) {
    tile = *grid.neighbour(tile, oppositeDirection(way & kWayDirection));
    points.push_back(grid.pointOf(tile));
  }
  // The walk collects tiles from `tile` back to the start, so it is reversed.
  std::reverse(points.begin(), points.end());
  return points;
}

}  // namespace ledgerwick
