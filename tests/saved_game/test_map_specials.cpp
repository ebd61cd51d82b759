// The special-resource pattern, worked by hand from the game's formula.
// The far-south rows make a = (x - y) / 2 fall below -4096, where the
// truncating division and remainder differ from flooring ones.
#include <gtest/gtest.h>

#include "files/saved_game/map_specials.h"

namespace ledgerwick {
namespace {

TEST(SpecialResource, FollowsTheGamesPattern) {
  struct Case {
    int x;
    int y;
    std::int16_t seed;
    bool special;
  };
  const Case cases[] = {
      {10, 6, 2, true},    // a' = 2, b = 8: (2 + 22) mod 16 = 8 = 4 * 2 + 0
      {10, 6, 3, false},
      {10, 6, -14, true},  // a negative seed: (-14 + 22) mod 16 = 8
      {1, 9, 3, true},     // a = -4, a' = 4092: (3 + 13 * 1023 + 11) mod 16 = 1 = 0 + 1
      {3, 1, 6, true},     // a' = 1, b = 2: 6 mod 16 = 6 = 4 + 2
      {3, 1, -10, false},  // -10 mod 16 stays -10 (a flooring remainder would give 6)
      {2, 8200, 7, false}, // a' = -3: the target is negative and s is not
      {0, 8200, 2, true},  // a' = -4: (2 - 13 + 11 * 1025) mod 16 = 0
      {0, 8200, 3, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isSpecialTile(c.x, c.y, c.seed), c.special) << c.x << ", " << c.y << " seed " << c.seed;
  }
}

}  // namespace
}  // namespace ledgerwick
