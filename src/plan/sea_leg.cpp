#include "sea_leg.h"

#include <algorithm>
#include <optional>

namespace ledgerwick {
namespace {

constexpr std::uint32_t kUnsailed = UINT32_MAX;

// The turns a ship takes for `steps` moves of 3 thirds, the first turn
// being the one it leaves.
int shipTurns(std::uint32_t steps, int shipThirds) {
  return static_cast<int>((steps * 3 + static_cast<std::uint32_t>(shipThirds) - 1) /
                          static_cast<std::uint32_t>(shipThirds));
}

}  // namespace

SeaLeg sailFrom(const TravelMap::Tables& tables, std::uint32_t port, int shipThirds, LandSearch& search) {
  const TravelGrid& grid = tables.grid;
  SeaLeg leg;
  leg.oceanWays.assign(grid.size(), 0);
  // Moves from the port: its Ocean neighbours are one.
  std::vector<std::uint32_t> moves(grid.size(), kUnsailed);
  std::vector<std::uint32_t> sailed{port};
  moves[port] = 0;
  leg.oceanWays[port] = kStart | tables.unseen[port];
  for (std::size_t i = 0; i < sailed.size(); ++i) {
    const std::uint32_t tile = sailed[i];
    for (int direction = 0; direction < 8; ++direction) {
      const auto next = grid.neighbour(tile, direction);
      if (!next || !tables.ocean(*next) || moves[*next] != kUnsailed) continue;
      moves[*next] = moves[tile] + 1;
      leg.oceanWays[*next] =
          static_cast<std::uint8_t>(direction | ((leg.oceanWays[tile] | tables.unseen[*next]) & kUnseenWay));
      sailed.push_back(*next);
    }
  }

  // Landing beside the coast on the ship's arrival turn, the unit steps
  // ashore the turn after with full moves.  Breadth first, the tiles come
  // in the order of their labels.
  std::vector<SearchStart> landings;
  for (std::size_t i = 1; i < sailed.size(); ++i) {
    const std::uint32_t tile = sailed[i];
    if (!tables.steps.leadsAshore(tile)) continue;
    landings.push_back({tile, travelLabel(shipTurns(moves[tile], shipThirds) + 1, 0),
                        static_cast<std::uint8_t>(kStart | (leg.oceanWays[tile] & kUnseenWay))});
  }
  std::vector<TravelLabel> guaranteed;
  std::vector<TravelLabel> optimistic;
  search.run(StepRule::Guaranteed, landings, guaranteed, &leg.landWays);
  search.run(StepRule::Optimistic, landings, optimistic, nullptr);
  leg.arrivals = tables.arrivals(guaranteed, leg.landWays, optimistic);

  // Straight from the ship into the city, from the nearest Ocean tile
  // beside it, on the ship's arrival turn.
  for (std::size_t city = 0; city < leg.arrivals.size(); ++city) {
    const auto& cityTile = tables.cityTiles[city];
    if (!cityTile) continue;
    std::optional<std::uint32_t> nearest;
    for (const auto& next : tables.cityNeighbours[city]) {
      if (next && tables.ocean(*next) && moves[*next] != kUnsailed && (!nearest || moves[*next] < moves[*nearest])) {
        nearest = next;
      }
    }
    if (!nearest) continue;
    const int turns = shipTurns(moves[*nearest], shipThirds);
    CityArrival& arrival = leg.arrivals[city];
    arrival.turnsAtBest = std::min(arrival.turnsAtBest, turns);
    if (turns > arrival.turns) continue;
    arrival.turns = turns;
    arrival.from = *nearest;
    arrival.unexplored = ((leg.oceanWays[*nearest] | tables.unseen[*cityTile]) & kUnseenWay) != 0;
  }
  return leg;
}

}  // namespace ledgerwick
