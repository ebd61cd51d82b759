// How many turns a Caravan or Freight takes from its home to a destination
// city, as the game moves it (movement.md section 7): over the saved game's
// true map, one search per home that answers for every destination.
//
// Turn 1 is the turn the unit leaves home with its full moves; a trip's
// turns are the turn during which it enters the destination.  By land the
// answer is exact for the map as saved: the guaranteed turn (every chance
// step of the game taken as lost, which is the same as waiting) and the
// earliest with luck (every chance step won).  A sea leg by the player's
// fastest ship and an airlift between Airports are estimates, as is every
// figure of a source without a map (a city list), which rests on the
// distance alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <optional>
#include <vector>

#include "plan_inputs.h"
#include "road_check.h"

namespace ledgerwick {

enum class TravelMode : std::uint8_t { Land, Sea, Air };

struct TravelTime {
  std::int16_t turns = 0;        // the turn by which the unit has surely arrived
  std::int16_t turnsAtBest = 0;  // with every chance step won; equal to turns where none is taken
  TravelMode mode = TravelMode::Land;
  bool unexplored = false;  // the way crosses tiles the player has never seen
  bool estimate = false;    // a sea leg, an airlift, or no map to search

  bool operator==(const TravelTime&) const = default;
};

// One leg of the way, for drawing it: the tiles in order, each leg
// starting where the one before ended.  By land one leg, home to
// destination; by sea the walk to the port (none when the home is the
// port), the voyage from the port to the Ocean tile the unit leaves the
// ship from, and the steps from there into the destination; by air the
// two Airport cities, then the walk on.
struct TravelLeg {
  TravelMode mode = TravelMode::Land;
  std::vector<MapPoint> points;
};

// What every home's search of one player reads, worked out once: the cost
// of each step between neighbouring tiles for the player's unit, the cities
// it may not pass, and with a ship the voyage from each of its ports, with
// two Airports the walks from them.  It reads the world, which must outlive
// it; nothing changes after construction, so threads may share it.
class TravelMap {
 public:
  TravelMap(const PlanWorld& world, int player, TradeUnit unit);
  ~TravelMap();
  TravelMap(TravelMap&&) noexcept;
  TravelMap& operator=(TravelMap&&) noexcept;

  int allowanceThirds() const;  // moves per turn in thirds: 3 for a Caravan, 6 for Freight

  struct Tables;
  const Tables& tables() const { return *tables_; }

 private:
  std::unique_ptr<Tables> tables_;
};

// The searches from one home city (a city number of the world) to every
// city, made at construction.  The TravelMap must outlive it.
class HomeTravel {
 public:
  HomeTravel(const TravelMap& map, int home);
  // From a unit standing at `start` with its full moves (a Caravan or
  // Freight already on its way).
  HomeTravel(const TravelMap& map, MapPoint start);
  ~HomeTravel();
  HomeTravel(HomeTravel&&) noexcept;
  HomeTravel& operator=(HomeTravel&&) noexcept;

  // The fastest way by guaranteed turns: by land, or by sea or airlift
  // where that is surely sooner; its turnsAtBest are that way's.  Nothing when the unit cannot get there (no land
  // path, no ship, no airlift), for the home itself and for a number that
  // is no city.
  std::optional<TravelTime> to(int destination) const;
  // The way over land alone, exact where there is a map.
  std::optional<TravelTime> byLand(int destination) const;
  // The legs of the way `to` answers, home first; empty when there is none
  // or the source has no map.
  std::vector<TravelLeg> legsTo(int destination) const;

  struct Search;

 private:
  std::unique_ptr<Search> search_;
};

// Searches from every home, shared out between two threads where the build
// has threads: visit(i, travel) once for each homes[i], from either thread,
// so it must only touch what belongs to i.
void searchHomes(const TravelMap& map, std::span<const int> homes,
                 const std::function<void(std::size_t, const HomeTravel&)>& visit);

}  // namespace ledgerwick
