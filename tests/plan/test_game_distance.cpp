// The game's distance between two cities, its map-size adjustment and the
// king distance of the road check, on round and flat maps of every size,
// two cities of Lu_Auto2.SAV and the cases around the wrap.
#include <gtest/gtest.h>

#include "plan/game_distance.h"

namespace ledgerwick {
namespace {

TEST(GameDistance, ByMapShapeAndSize) {
  const struct {
    const char* what;
    int x1, y1, x2, y2;
    MapShape map;
    bool large, small;
    int distance, adjusted;
  } cases[] = {
      {"round normal map", 10, 20, 36, 30, {100, false}, false, false, 22, 22},
      {"round large map, the short way round", 140, 40, 6, 50, {150, false}, true, false, 14, 11},
      {"flat large map, no wrap", 140, 40, 6, 50, {150, true}, true, false, 103, 82},
      {"flat small map", 10, 10, 30, 16, {80, true}, false, true, 16, 20},
      {"Lu_Auto2: Rome to Marseilles", 22, 34, 17, 73, {100, false}, false, false, 30, 30},
      {"one tile east", 10, 10, 12, 10, {100, false}, false, false, 1, 1},
      {"ten tiles east", 10, 10, 30, 10, {100, false}, false, false, 15, 15},
      {"ten tiles diagonally", 10, 10, 20, 20, {100, false}, false, false, 10, 10},
      {"half the map round is not yet the short way", 0, 10, 50, 10, {100, false}, false, false, 37, 37},
      {"one column past half", 0, 10, 52, 10, {100, false}, false, false, 36, 36},
      {"same tile", 8, 8, 8, 8, {100, false}, false, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int distance = gameDistance(c.x1, c.y1, c.x2, c.y2, c.map);
    EXPECT_EQ(distance, c.distance);
    EXPECT_EQ(gameDistance(c.x2, c.y2, c.x1, c.y1, c.map), distance) << "symmetric";
    EXPECT_EQ(paymentDistance(distance, c.large, c.small), c.adjusted);
  }
}

TEST(GameDistance, KingDistanceCountsStepsInEightDirections) {
  const MapShape round{100, false};
  EXPECT_EQ(kingDistance(10, 10, 12, 10, round), 1);   // east
  EXPECT_EQ(kingDistance(10, 10, 11, 11, round), 1);   // south-east
  EXPECT_EQ(kingDistance(10, 10, 10, 12, round), 1);   // south
  EXPECT_EQ(kingDistance(10, 10, 30, 16, round), 13);  // 20 columns and 6 rows: 13 steps
  EXPECT_EQ(kingDistance(98, 10, 2, 10, round), 2);    // across the seam
  EXPECT_EQ(kingDistance(98, 10, 2, 10, {100, true}), 48);
}

}  // namespace
}  // namespace ledgerwick
