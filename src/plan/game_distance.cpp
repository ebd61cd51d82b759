/*
 * Measures tile gaps in doubled coordinates, taking the short way round on a round map, and turns
 * them into the payment distance, the king distance and the map-size adjusted payment distance.
 */
#include "game_distance.h"

#include <algorithm>
#include <cstdlib>

namespace ledgerwick {

int columnGap(int x1, int x2, MapShape map) {
  const int dx = std::abs(x1 - x2);
  // Coordinates off the map (a hand-typed city list) keep the gap positive.
  if (!map.flat && map.doubledWidth > 0 && dx > map.doubledWidth / 2) return std::abs(map.doubledWidth - dx);
  return dx;
}

int gameDistance(int x1, int y1, int x2, int y2, MapShape map) {
  const int dx = columnGap(x1, x2, map);
  const int dy = std::abs(y1 - y2);
  const int a = std::max(dx, dy);
  const int b = std::min(dx, dy);
  // Example: gaps of 6 across and 2 down give a mean of 4 and a distance of 6 - (4 - 2 + 1) / 2 =
  // 5.
  const int m = (a + b) / 2;
  return a - (m - b + 1) / 2;
}

int kingDistance(int x1, int y1, int x2, int y2, MapShape map) {
  return (columnGap(x1, x2, map) + std::abs(y1 - y2)) / 2;
}

int paymentDistance(int distance, bool largeWorld, bool smallWorld) {
  // With both flags set, both scalings apply in turn: 20 becomes 16, then 20.
  if (largeWorld) distance = distance * 4 / 5;
  if (smallWorld) distance = distance * 5 / 4;
  return distance;
}

}  // namespace ledgerwick
