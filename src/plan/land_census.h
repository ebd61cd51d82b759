// How many tiles of a rectangle of the map are not land, from running sums
// taken once per map.  The road check asks it whether the land between two
// cities is whole: then the game's numbering of that land is plain
// distance and need not be worked out tile by tile.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "plan_inputs.h"

namespace ledgerwick {

class LandCensus {
 public:
  LandCensus() = default;
  // Tiles row by row, doubledWidth / 2 of them each.
  LandCensus(int doubledWidth, int height, std::span<const PlanTile> tiles);

  // The tiles other than land whose doubled coordinates lie in x1-x2 and
  // y1-y2, both ranges inside the map and in order.
  int water(int x1, int x2, int y1, int y2) const;

 private:
  // The rows of each parity p (y = 2i + p) form a grid of their own, with
  // the tile columns at x = 2c + p.  sums_[p][i * (columns + 1) + c]: the
  // water among its first i rows and first c columns.
  int columns_ = 0;
  std::array<std::vector<std::int32_t>, 2> sums_;
};

}  // namespace ledgerwick
