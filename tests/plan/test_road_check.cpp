// The game's road check on small maps of land: the walk down the numbered
// land from one city toward the other, the tiles that end it, and the
// limits of distance, map edges and the land the numbering covers.
#include <gtest/gtest.h>

#include <vector>

#include "plan/road_check.h"

namespace ledgerwick {
namespace {

constexpr int kPlayer = 1;
constexpr std::uint8_t kRoad = PlanTile::kRoad;
constexpr std::uint8_t kRail = PlanTile::kRoad | PlanTile::kRailroad;

// A map of land without roads; the player is allied with player 3.
class RoadMap {
 public:
  RoadMap(int doubledWidth, int height, bool flat = false) {
    game_.doubledWidth = doubledWidth;
    game_.height = height;
    game_.flat = flat;
    tiles_.assign(static_cast<std::size_t>(doubledWidth / 2 * height), PlanTile{PlanTile::kLand, 0});
    players_.resize(8);
    players_[kPlayer].allies = 1u << 3;
  }

  PlanTile& at(int x, int y) { return tiles_[static_cast<std::size_t>(y * (game_.doubledWidth / 2) + x / 2)]; }
  void add(std::vector<MapPoint> points, std::uint8_t bits, int owner = 0) {
    for (MapPoint p : points) {
      at(p.x, p.y).bits |= bits;
      if (owner) at(p.x, p.y).owner = static_cast<std::uint8_t>(owner);
    }
  }
  int check(MapPoint from, MapPoint toward, int owner = kPlayer) {
    RoadChecker checker(game_, tiles_, players_);
    return checker.check(from, toward, owner);
  }

 private:
  PlanGame game_;
  std::vector<PlanTile> tiles_;
  std::vector<PlanPlayer> players_;
};

// From (10, 10) toward (20, 10) the walk goes straight east.
const std::vector<MapPoint> kEastPath = {{12, 10}, {14, 10}, {16, 10}, {18, 10}};

TEST(RoadCheck, RoadRailroadOrNothingAlongTheWalk) {
  const struct {
    const char* what;
    std::uint8_t bits;
    std::vector<MapPoint> gaps;
    int result;
  } cases[] = {
      {"road all the way", kRoad, {}, 1},
      {"railroad all the way", kRail, {}, 2},
      {"one tile without road", kRail, {{16, 10}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RoadMap map(60, 30);
    map.add(kEastPath, c.bits);
    for (MapPoint gap : c.gaps) map.at(gap.x, gap.y).bits = PlanTile::kLand;
    EXPECT_EQ(map.check({10, 10}, {20, 10}), c.result);
  }
  RoadMap mixed(60, 30);
  mixed.add(kEastPath, kRail);
  mixed.at(14, 10).bits = PlanTile::kLand | kRoad;
  EXPECT_EQ(mixed.check({10, 10}, {20, 10}), 1) << "one road tile makes it a road";
}

// From (10, 10) toward (14, 14) three neighbours lie a step nearer and
// equally far by the game's distance; the game tries east before the
// diagonal, so a road along the diagonal is never found.
TEST(RoadCheck, WalkTakesTheGamesPathNotTheDiagonal) {
  RoadMap gamesPath(60, 30);
  gamesPath.add({{12, 10}, {13, 11}, {14, 12}}, kRoad);
  EXPECT_EQ(gamesPath.check({10, 10}, {14, 14}), 1);

  RoadMap diagonal(60, 30);
  diagonal.add({{11, 11}, {12, 12}, {13, 13}}, kRoad);
  EXPECT_EQ(diagonal.check({10, 10}, {14, 14}), 0);
}

TEST(RoadCheck, WhatStandsOnTheWay) {
  const struct {
    const char* what;
    std::uint8_t bits;
    int owner;
    int result;
  } cases[] = {
      {"units of another player stop it", PlanTile::kUnits, 2, 0}, {"barbarian units do not", PlanTile::kUnits, 0, 1},
      {"units of an ally do not", PlanTile::kUnits, 3, 1},         {"own units do not", PlanTile::kUnits, kPlayer, 1},
      {"a foreign city stops it", PlanTile::kCity, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RoadMap map(60, 30);
    map.add(kEastPath, kRoad);
    map.add({{14, 10}}, c.bits, c.owner);
    EXPECT_EQ(map.check({10, 10}, {20, 10}), c.result);
  }
}

TEST(RoadCheck, AnOwnCityOnTheWayEndsItConnected) {
  RoadMap map(60, 30);
  map.add({{12, 10}}, kRail);
  map.at(14, 10).bits = PlanTile::kLand | PlanTile::kCity;  // cities carry no road bit
  map.at(14, 10).owner = kPlayer;
  EXPECT_EQ(map.check({10, 10}, {20, 10}), 2);
  EXPECT_EQ(map.check({10, 10}, {20, 10}, 2), 0) << "for another player it is a foreign city";

  RoadMap noRoads(60, 30);
  noRoads.add({{12, 10}}, PlanTile::kCity, kPlayer);
  EXPECT_EQ(noRoads.check({10, 10}, {20, 10}), 2) << "an own city next door needs no road";
}

TEST(RoadCheck, TwentyThreeStepsApartAreNeverConnected) {
  RoadMap map(120, 30);
  for (int x = 2; x < 120; x += 2) map.add({{x, 10}}, kRoad);
  EXPECT_EQ(map.check({0, 10}, {44, 10}), 1);  // 22 steps
  EXPECT_EQ(map.check({0, 10}, {46, 10}), 0);  // 23 steps
}

TEST(RoadCheck, RoundMapsWrapFlatOnesDoNot) {
  for (bool flat : {false, true}) {
    RoadMap map(60, 30, flat);
    map.add({{58, 10}, {0, 10}, {2, 10}}, kRoad);
    EXPECT_EQ(map.check({56, 10}, {4, 10}), flat ? 0 : 1) << (flat ? "flat" : "round");
  }
}

// The numbering runs over land only: with a sea between the cities from
// the north edge down to row 13, the walk goes round its south end.
TEST(RoadCheck, TheWalkGoesAroundTheSea) {
  const auto mapWithRoadsOnRows = [](int lastRow) {
    RoadMap map(60, 30);
    for (int y = 0; y < 30; ++y) {
      for (int x = y & 1; x < 60; x += 2) {
        const bool sea = y <= 13 && (y % 2 == 0 ? x == 16 : (x == 15 || x == 17));
        map.at(x, y).bits = sea ? 0 : (y <= lastRow ? PlanTile::kLand | kRoad : PlanTile::kLand);
      }
    }
    return map;
  };
  EXPECT_EQ(mapWithRoadsOnRows(13).check({10, 10}, {20, 10}), 0) << "roads only beside the sea";
  EXPECT_EQ(mapWithRoadsOnRows(29).check({10, 10}, {20, 10}), 1) << "roads round it";
}

// The land is numbered only where |dx| + |dy| from the city aimed at is
// below 48 (the game clears the sum's lowest bit, it does not halve it):
// with a sea from the north edge down between the cities, a way round its
// south end within the window connects them, one just beyond it does not,
// although halving the sum would still number it.
TEST(RoadCheck, TheNumberedLandEndsAtASumOf48) {
  const struct {
    int seaRows;  // the sea reaches down to this row
    int expected;
  } cases[] = {{41, 1}, {53, 0}};
  for (const auto& c : cases) {
    RoadMap map(60, 60, /*flat=*/true);  // no way round the other side
    for (int y = 0; y < 60; ++y) {
      for (int x = y & 1; x < 60; x += 2) {
        const bool sea = y <= c.seaRows && (y % 2 == 0 ? x == 16 : (x == 15 || x == 17));
        map.at(x, y).bits = sea ? 0 : PlanTile::kLand | kRoad;
      }
    }
    EXPECT_EQ(map.check({10, 10}, {20, 10}), c.expected) << "sea down to row " << c.seaRows;
  }
}

TEST(RoadCheck, NoMapNoConnection) {
  PlanGame game;
  game.doubledWidth = 60;
  game.height = 30;
  std::vector<PlanTile> tooFew(10, PlanTile{kRoad | PlanTile::kLand, 0});
  RoadChecker checker(game, tooFew, {});
  EXPECT_FALSE(checker.hasMap());
  EXPECT_EQ(checker.check({10, 10}, {12, 10}, kPlayer), 0);
}

}  // namespace
}  // namespace ledgerwick
