// A Caravan or Freight walking over land (movement.md 7.1): the steps out
// of every tile with their cost in thirds, worked out once per map, and
// the search over them from one or more starting tiles.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "plan_inputs.h"
#include "travel_grid.h"

namespace ledgerwick {

// Whether a chance step of the game (more cost than moves left) is taken as
// lost, which is the same as waiting for the next turn, or as won.
enum class StepRule : std::uint8_t { Guaranteed, Optimistic };

// The unit's (turn, spent) at a tile, as turn × 8 + spent: spent stays
// below the allowance (at most 6 thirds), so comparing the integers
// compares turn first, then spent.
using TravelLabel = std::uint32_t;
inline constexpr TravelLabel kUnreached = UINT32_MAX;
constexpr TravelLabel travelLabel(int turn, int spent) {
  return static_cast<TravelLabel>(turn) << 3 | static_cast<TravelLabel>(spent);
}
constexpr int turnOf(TravelLabel label) { return static_cast<int>(label >> 3); }
inline constexpr int kMostThirds = 7;

// How a search reached a tile, one byte: the direction of the step onto it
// (travel_grid.h) or kStart, and kUnseenWay when the way from the start up
// to this tile crosses a tile the player has not seen.
inline constexpr std::uint8_t kStart = 8;
inline constexpr std::uint8_t kWayDirection = 0x0F;
inline constexpr std::uint8_t kUnseenWay = 0x80;

// What a tile is to the player's unit, besides its own bits.
enum TileMark : std::uint8_t {
  kCityTile = 0x01,    // counts as road and railroad
  kClosedTile = 0x02,  // another player's city: entering it is a delivery, never a way through
};

// The steps from each tile (land or Ocean: a unit leaves a ship onto land)
// onto the land the unit may enter.
struct StepGraph {
  std::vector<std::uint32_t> first;  // per tile where its steps begin; one more at the end
  std::vector<std::uint32_t> steps;  // target << 7 | direction << 4 | cost in thirds

  bool leadsAshore(std::uint32_t tile) const { return first[tile + 1] > first[tile]; }
};

StepGraph buildStepGraph(std::span<const PlanTile> tiles, std::span<const std::uint8_t> marks, const TravelGrid& grid);

struct SearchStart {
  std::uint32_t tile = 0;
  TravelLabel label = 0;
  std::uint8_t way = kStart;
};

// Dial's method: the labels grow by at most 15 along a step, so a ring of
// 16 buckets orders the tiles still to be expanded.  A bucket holds a tile
// at most once (its labels only fall, and differ within the ring), so each
// has room for every tile.
class LandSearch {
 public:
  // unseen: kUnseenWay where the player has not seen the tile.
  LandSearch(const StepGraph& graph, std::span<const std::uint8_t> unseen, int allowanceThirds);

  // From the starts, ordered by label: every tile's best label into
  // labels, and how each tile was reached into ways when given.
  void run(StepRule rule, std::span<const SearchStart> starts, std::vector<TravelLabel>& labels,
           std::vector<std::uint8_t>* ways);

 private:
  template <bool kKeepWays>
  void walk(const std::array<std::uint8_t, 128>& next, std::span<const SearchStart> starts, TravelLabel* labels,
            std::uint8_t* ways);

  const StepGraph* graph_;
  std::span<const std::uint8_t> unseen_;
  // By rule, by spent × 16 + cost: the label a step leads to, less turn × 8
  // of the label it leaves.
  std::array<std::array<std::uint8_t, 128>, 2> next_{};
  static constexpr std::uint32_t kRingSize = 16;
  static constexpr std::uint32_t kRingMask = kRingSize - 1;
  std::uint32_t stride_;  // a bucket's room
  // The buckets one after another, left unset: only what a search
  // writes is read.
  std::unique_ptr<std::uint32_t[]> ring_;
};

}  // namespace ledgerwick
