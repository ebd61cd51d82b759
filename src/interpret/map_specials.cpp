#include "map_specials.h"

namespace ledgerwick {

// The game's formula, with its truncating divisions and remainders that take
// the sign of the dividend.  For coordinates inside a map (below 2^15) no
// step leaves 32 bits, and every value the game computes in 16 bits is the
// same here.
bool isSpecialTile(int x, int y, std::int16_t seed) {
  const int a = (x - y) / 2;
  const int b = (x + y) / 2;
  const int shiftedA = (a + 4096) % 4096;
  const int s = (seed + 13 * (shiftedA / 4) + 11 * (b / 4)) % 16;
  return s == 4 * (shiftedA % 4) + b % 4;
}

bool hasResourceByGame(int x, int y, std::int16_t seed) {
  const int u = (x + y) >> 1;
  const int v = x - u;
  return (u & 3) + 4 * (v & 3) == ((((x + y) >> 3) * 11 + (v >> 2) * 13 + seed) & 15);
}

}  // namespace ledgerwick
