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

}  // namespace ledgerwick
