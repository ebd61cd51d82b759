// Distances as the game measures them between two tiles in doubled
// coordinates: the distance of the delivery payment and the king distance
// (steps in eight directions) that limits the road check.  Defined here,
// inline: a plan measures every pair of its cities and every tile the
// road check walks.
#pragma once

#include <algorithm>
#include <cstdlib>

namespace ledgerwick {

struct MapShape {
  int doubledWidth = 0;
  bool flat = false;
};

// |x1 - x2|, the short way round on a round map.
inline int columnGap(int x1, int x2, MapShape map) {
  const int gap = std::abs(x1 - x2);
  // Coordinates off the map (a hand-typed city list) keep the gap positive.
  if (!map.flat && map.doubledWidth > 0 && gap > map.doubledWidth / 2) return std::abs(map.doubledWidth - gap);
  return gap;
}

// The game's distance for gaps across and down (both at least 0): the
// longer gap less half of (their mean - the shorter gap + 1); ten tiles
// east are 15, ten tiles diagonally 10.
inline int gapDistance(int gapX, int gapY) {
  const int longerGap = std::max(gapX, gapY);
  const int shorterGap = gapX + gapY - longerGap;
  const int meanGap = (longerGap + shorterGap) / 2;
  return longerGap - (meanGap - shorterGap + 1) / 2;
}

// The game's distance between two tiles.
inline int gameDistance(int x1, int y1, int x2, int y2, MapShape map) {
  return gapDistance(columnGap(x1, x2, map), std::abs(y1 - y2));
}

// Steps between the tiles in eight directions: half the sum of the gaps.
inline int kingDistance(int x1, int y1, int x2, int y2, MapShape map) {
  return (columnGap(x1, x2, map) + std::abs(y1 - y2)) / 2;
}

// The distance the payment uses: x 4/5 on a large world, x 5/4 on a small
// one, each rounded down.
inline int paymentDistance(int distance, bool largeWorld, bool smallWorld) {
  if (largeWorld) distance = distance * 4 / 5;
  if (smallWorld) distance = distance * 5 / 4;
  return distance;
}

}  // namespace ledgerwick
