// Where a city lies on the map.  Divisions are whole-number ones: the middle
// column is (W - 1) / 2 but the middle row is H / 2, and every bound is a
// product divided afterwards.
#include <vector>

#include <gtest/gtest.h>

#include "calc/geometry.h"
#include "city_builder.h"
#include "named_rows.h"

namespace ledgerwick {
namespace {

struct Case {
  const char* what;
  int width, height, x, y;
  int side, topBottom, middleRow, middleColumn, eastOfMiddle, outerSixth, quarterRow;
};

std::vector<Case> placeRows() {
  return {
      // On 80 by 50: middle column 39, middle row 25, sixths 8 and 41, quarter rows 12 and 37.
      {"centre", 80, 50, 39, 25, 41, 25, 0, 0, 0, 0, 12},
      {"north-west", 80, 50, 10, 5, 10, 5, 20, 29, 0, 1, 7},
      {"south-east", 80, 50, 70, 45, 10, 5, 20, 31, 31, 1, 8},
      {"one column west of the middle", 80, 50, 38, 25, 38, 25, 0, 1, 0, 0, 12},
      {"one row south of the middle", 80, 50, 39, 26, 41, 24, 1, 0, 0, 0, 11},
      {"on the southern sixth bound", 80, 50, 39, 41, 41, 9, 16, 0, 0, 0, 4},
      {"past the southern sixth bound", 80, 50, 39, 42, 41, 8, 17, 0, 0, 1, 5},
      {"on the northern sixth bound", 80, 50, 39, 8, 41, 8, 17, 0, 0, 0, 4},
      {"past the northern sixth bound", 80, 50, 39, 7, 41, 7, 18, 0, 0, 1, 5},
      // Odd sizes: (5 * 51) / 6 = 42 where 5 * (51 / 6) would be 40, and
      // (3 * 51) / 4 = 38 where 3 * (51 / 4) would be 36.
      {"odd map", 81, 51, 40, 42, 41, 9, 17, 0, 0, 0, 4},
      // A blank map: (0 - 1) / 2 truncates to 0, so X is its own distance.
      {"blank map", 0, 0, 5, 3, -5, -3, 3, 5, 5, 1, 3},
  };
}

class CityPlace : public test::TableTest<Case> {};

TEST_P(CityPlace, Distances) {
  const Case& c = row();
  const FieldValues v = makeValues({.width = c.width, .height = c.height, .x = c.x, .y = c.y});
  EXPECT_EQ(sideDistance(v).value(), c.side);
  EXPECT_EQ(topBottomDistance(v).value(), c.topBottom);
  EXPECT_EQ(middleRowDistance(v).value(), c.middleRow);
  EXPECT_EQ(middleColumnDistance(v).value(), c.middleColumn);
  EXPECT_EQ(eastOfMiddle(v).value(), c.eastOfMiddle);
  EXPECT_EQ(inOuterSixth(v).value(), c.outerSixth);
  EXPECT_EQ(quarterRowDistance(v).value(), c.quarterRow);
}

INSTANTIATE_TEST_SUITE_P(, CityPlace, test::namedRows(placeRows(), &Case::what), test::RowName{});

// The helpers answer in 16 bits; a coordinate far off the map is a failure,
// not a wrapped number.
TEST(Geometry, ResultsOutside16BitsFail) {
  const FieldValues farEast = makeValues({.width = 80, .height = 50, .x = 40000, .y = 25});
  EXPECT_THROW(sideDistance(farEast), LedgerwickError);
  EXPECT_THROW(middleColumnDistance(farEast), LedgerwickError);
  EXPECT_THROW(eastOfMiddle(farEast), LedgerwickError);

  const FieldValues farSouth = makeValues({.width = 80, .height = 50, .x = 40, .y = 40000});
  EXPECT_THROW(topBottomDistance(farSouth), LedgerwickError);
  EXPECT_THROW(middleRowDistance(farSouth), LedgerwickError);
  EXPECT_THROW(quarterRowDistance(farSouth), LedgerwickError);
}

}  // namespace
}  // namespace ledgerwick
