// The special-resource pattern, worked by hand from the game's formula.
// The far-south rows make a = (x - y) / 2 fall below -4096, where the
// truncating division and remainder differ from flooring ones.
#include <gtest/gtest.h>

#include <string>

#include "interpret/map_specials.h"
#include "named_rows.h"

namespace ledgerwick {
namespace {

struct TileCase {
  int x;
  int y;
  std::int16_t seed;
  bool special;
};

constexpr TileCase kTiles[] = {
    {10, 6, 2, true},                         // a' = 2, b = 8: (2 + 22) mod 16 = 8 = 4 * 2 + 0
    {10, 6, 3, false},   {10, 6, -14, true},  // a negative seed: (-14 + 22) mod 16 = 8
    {1, 9, 3, true},                          // a = -4, a' = 4092: (3 + 13 * 1023 + 11) mod 16 = 1 = 0 + 1
    {3, 1, 6, true},                          // a' = 1, b = 2: 6 mod 16 = 6 = 4 + 2
    {3, 1, -10, false},                       // -10 mod 16 stays -10 (a flooring remainder would give 6)
    {2, 8200, 7, false},                      // a' = -3: the target is negative and s is not
    {0, 8200, 2, true},                       // a' = -4: (2 - 13 + 11 * 1025) mod 16 = 0
    {0, 8200, 3, false},
};

// "x 10, y 6, seed -14" names the row x_10_y_6_seed_minus_14.
std::string tileName(const TileCase& c) {
  return "x " + std::to_string(c.x) + ", y " + std::to_string(c.y) + ", seed " + std::to_string(c.seed);
}

class SpecialResource : public test::TableTest<TileCase> {};

TEST_P(SpecialResource, FollowsTheGamesPattern) {
  const TileCase& c = row();
  EXPECT_EQ(isSpecialTile(c.x, c.y, c.seed), c.special) << c.x << ", " << c.y << " seed " << c.seed;
}

INSTANTIATE_TEST_SUITE_P(, SpecialResource, test::namedRows(kTiles, tileName), test::RowName{});

}  // namespace
}  // namespace ledgerwick
