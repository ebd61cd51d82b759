// The water count of the road check's land census against counting tile by
// tile, on maps of odd and even size and over every rectangle of them.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "plan/land_census.h"

namespace ledgerwick {
namespace {

// The census's layout: x runs over doubledWidth positions, and a tile exists only where x + y is
// even. Tiles are stored row by row at y * (doubledWidth / 2) + x / 2.
struct Map {
  int doubledWidth;
  int height;
  std::vector<PlanTile> tiles;
};

// Tiles where random() % 3 == 0 become water; the rest become land with road. The seed makes each
// map repeatable.
Map randomMap(int columns, int height, unsigned seed) {
  std::mt19937 random(seed);
  Map map{2 * columns, height, std::vector<PlanTile>(static_cast<std::size_t>(columns * height))};
  for (PlanTile& tile : map.tiles) tile.bits = random() % 3 == 0 ? 0 : PlanTile::kLand | PlanTile::kRoad;
  return map;
}

// Counts water tile by tile over the inclusive rectangle x1..x2, y1..y2, skipping positions that
// hold no tile.
int countWater(const Map& map, int x1, int x2, int y1, int y2) {
  int water = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if ((x + y) % 2 != 0) continue;  // no tile there
      const PlanTile& tile = map.tiles[static_cast<std::size_t>(y * (map.doubledWidth / 2) + x / 2)];
      if (!(tile.bits & PlanTile::kLand)) ++water;
    }
  }
  return water;
}

// Every rectangle of each map is compared, down to single positions. The sizes cover one column,
// one row, and odd and even widths and heights.
TEST(LandCensus, CountsTheWaterOfEveryRectangle) {
  const struct { int columns, height; } sizes[] = {{1, 1}, {1, 6}, {5, 1}, {5, 7}, {8, 8}, {12, 9}};
  unsigned seed = 1;
  for (const auto& size : sizes) {
    const Map map = randomMap(size.columns, size.height, seed++);
    const LandCensus census(map.doubledWidth, map.height, map.tiles);
    for (int x1 = 0; x1 < map.doubledWidth; ++x1) {
      for (int x2 = x1; x2 < map.doubledWidth; ++x2) {
        for (int y1 = 0; y1 < map.height; ++y1) {
          for (int y2 = y1; y2 < map.height; ++y2) {
            // ASSERT stops at the first mismatch, printing the map size and the rectangle.
            ASSERT_EQ(census.water(x1, x2, y1, y2), countWater(map, x1, x2, y1, y2))
                << size.columns << " x " << size.height << ": x " << x1 << "-" << x2 << ", y " << y1 << "-" << y2;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace ledgerwick
