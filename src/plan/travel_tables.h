// What a TravelMap works out once for one player's unit and every home's
// search reads: the map's steps, the tiles the player has not seen, where
// the cities lie, each port's voyages and the walks from the Airports.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

#include "land_search.h"
#include "travel.h"
#include "travel_grid.h"

namespace ledgerwick {

inline constexpr int kNever = INT_MAX;

// How one search reaches one city: the turn by which the unit has surely
// entered it, the turn with every chance step won, the tile it enters from
// on the guaranteed way, and whether that way crosses an unseen tile.
struct CityArrival {
  int turns = kNever;
  int turnsAtBest = kNever;
  std::uint32_t from = 0;
  bool unexplored = false;

  bool reached() const { return turns != kNever; }
};

// A ship leaving one of the player's ports with the unit (an estimate,
// movement.md 7.2): turns counted from the turn it leaves, as turn 1.
struct SeaLeg {
  std::vector<std::uint8_t> oceanWays;  // how the ship reaches each Ocean tile
  std::vector<std::uint8_t> landWays;   // how the unit walks on from where it lands
  // By city; `from` is an Ocean tile when the unit steps from the ship
  // straight into the city.
  std::vector<CityArrival> arrivals;
};

// The unit airlifted on turn 1 to any of the player's Airport cities and
// walking on from there on turn 2.
struct AirliftWalk {
  std::vector<std::uint8_t> ways;
  std::vector<CityArrival> arrivals;  // by city
};

struct TravelMap::Tables {
  const PlanWorld* world = nullptr;
  int player = 0;
  int allowance = 0;                 // thirds per turn
  TravelGrid grid;                   // empty without a map
  std::vector<std::uint8_t> marks;   // TileMark by tile
  std::vector<std::uint8_t> unseen;  // kUnseenWay where the player has not seen the tile
  StepGraph steps;
  std::vector<std::optional<std::uint32_t>> cityTiles;                      // by city number
  std::vector<std::array<std::optional<std::uint32_t>, 8>> cityNeighbours;  // by city number
  std::vector<std::optional<SeaLeg>> seaLegs;  // by city number: the player's ports, with a ship
  std::optional<AirliftWalk> airlift;          // with two Airports or more

  bool ocean(std::uint32_t tile) const { return !(world->tiles[tile].bits & PlanTile::kLand); }
  bool ownCity(int city) const;

  // Every city's arrival after a search's labels under both rules and
  // its guaranteed ways.
  std::vector<CityArrival> arrivals(const std::vector<TravelLabel>& guaranteed, const std::vector<std::uint8_t>& ways,
                                    const std::vector<TravelLabel>& optimistic) const;
  // The tiles of a way from its start to `tile`, in order.
  std::vector<MapPoint> wayTo(const std::vector<std::uint8_t>& ways, std::uint32_t tile) const;
};

}  // namespace ledgerwick
