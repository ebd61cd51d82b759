// Distances as the game measures them between two tiles in doubled
// coordinates: the distance of the delivery payment and the king distance
// (steps in eight directions) that limits the road check.
#pragma once

namespace ledgerwick {

struct MapShape {
  int doubledWidth = 0;
  bool flat = false;
};

// |x1 - x2|, the short way round on a round map.
int columnGap(int x1, int x2, MapShape map);

// The game's distance: with a the larger and b the smaller gap and
// m = (a + b) / 2, it is a - (m - b + 1) / 2; ten tiles east are 15,
// ten tiles diagonally 10.
int gameDistance(int x1, int y1, int x2, int y2, MapShape map);

// Steps between the tiles in eight directions: (dx + dy) / 2.
int kingDistance(int x1, int y1, int x2, int y2, MapShape map);

// The distance the payment uses: x 4/5 on a large world, x 5/4 on a small
// one, each rounded down.
int paymentDistance(int distance, bool largeWorld, bool smallWorld);

}  // namespace ledgerwick
