// The game's road check between two cities: 0 (no connection), 1 (road) or
// 2 (railroad).  The game numbers the land around the city aimed at by
// steps (a shortest path over land, roads playing no part), then walks from
// the other city down the numbers and looks at every tile it enters.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "land_census.h"
#include "plan_inputs.h"

namespace ledgerwick {

struct MapPoint {
  int x = 0;
  int y = 0;
  bool operator==(const MapPoint&) const = default;
};

// Starts at `from` and aims at the city being checked for `owner`.
struct RoadQuery {
  MapPoint from;
  int owner = 0;
};

class RoadChecker {
 public:
  // Without tiles for every square of the map (or on a map of odd width,
  // whose rows the game's addressing does not follow) every check is 0.
  RoadChecker(const PlanGame& game, std::span<const PlanTile> tiles, std::span<const PlanPlayer> players);

  bool hasMap() const { return !tiles_.empty(); }

  // The check from each query's tile toward `toward`, into results (one per
  // query).  Both ends must lie on one landmass: the game compares the two
  // cities' landmasses before it checks, and so must the caller.  Numbering
  // the land once serves every query toward the same city.
  void check(MapPoint toward, std::span<const RoadQuery> queries, std::span<int> results);

  // One check.
  int check(MapPoint from, MapPoint toward, int owner);

 private:
  bool inside(MapPoint point) const;
  std::size_t tileIndex(MapPoint point) const;
  // The neighbour of a tile in the game's direction number `direction`, -1
  // off the map.
  std::int32_t neighbourOf(std::size_t tile, std::size_t direction) const;
  bool numbered(std::size_t tile) const { return stamp_[tile] == generation_; }
  bool canLeave(std::size_t from, std::size_t goal, int owner) const;
  int markTargets(MapPoint toward, std::size_t goal, std::span<const RoadQuery> queries);
  bool wholeLandBetween(MapPoint from, MapPoint toward) const;
  void numberLand(std::size_t goal, MapPoint toward, int targets);
  // The tiles walked so far.
  struct Walked {
    bool railroad = true;  // every one had a railroad
    int roadTiles = 0;
  };
  int walk(std::size_t from, std::size_t goal, MapPoint toward, int owner) const;
  int walkStraight(std::size_t from, MapPoint start, std::size_t goal, MapPoint toward, int owner) const;
  std::optional<int> enter(std::size_t here, std::size_t goal, int owner, Walked& walked) const;
  bool allied(int owner, int other) const;

  int doubledWidth_;
  int halfWidth_;
  int height_;
  bool flat_;
  std::span<const PlanTile> tiles_;
  std::span<const PlanPlayer> players_;
  LandCensus land_;
  std::vector<MapPoint> points_;  // where each tile lies
  // The numbering of the latest check: a tile is numbered when its stamp is
  // the current generation, so nothing is cleared between checks.
  std::uint32_t generation_ = 0;
  std::vector<std::uint32_t> stamp_;
  std::vector<std::uint32_t> targetStamp_;
  std::vector<std::uint16_t> number_;
  std::vector<std::uint32_t> queue_;
};

}  // namespace ledgerwick
