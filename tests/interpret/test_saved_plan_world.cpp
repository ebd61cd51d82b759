// What the caravan plan reads from a saved game, on synthetic games
// (saved_game_builder.h): the game's settings, the players' advances and
// alliances, the cities with base trade, routes, improvements and lists,
// the trade units on their way and the tiles of the road check; and the
// records it leaves out.
#include <gtest/gtest.h>

#include <functional>

#include "core/ledgerwick_error.h"
#include "files/saved_game/saved_game.h"
#include "interpret/plan_from_saved_game.h"
#include "saved_game_builder.h"
#include "stored_lists.h"

namespace ledgerwick {
namespace {

using enum Commodity;

using test::SavedCity;
using test::SavedGameBuilder;
using test::SavedUnit;

// An absent plan world is turned into an exception, so a test that expects one fails at once.
PlanWorld readWorld(const SavedGameBuilder& game) {
  const std::optional<PlanWorld> world = planWorldFromSavedGame(readSavedGame(game.bytes()));
  if (!world) throw LedgerwickError("no plan world read");
  return *world;
}

// Two cities of players 1 and 2 on land body 3 of the default 20 x 12 map.
SavedGameBuilder twoCities() {
  SavedGameBuilder game;
  game.tile(10, 6).continent = 3;
  game.tile(4, 2).continent = 3;
  // The six storedLists numbers become the two lists of three read below: a negative number marks
  // its good blocked, so -4 comes out as blocked Salt.
  game.cities = {SavedCity{.owner = 1, .storedLists = {2, -4, 13, 6, 10, 0}, .baseTrade = 29},
                 SavedCity{.x = 4, .y = 2, .owner = 2, .storedLists = {1, 3, 5, 7, 9, 11}, .baseTrade = 6}};
  return game;
}

TEST(SavedPlanWorld, ReadsTheGameAndItsPlayers) {
  SavedGameBuilder game = twoCities();
  game.turn = 210;
  game.flat = true;
  // These two bits come out as largeWorld and network, leaving smallWorld unset.
  game.worldFlags = 0x0004 | 0x0080;
  game.difficulty = 3;
  game.researchReference = 7;
  game.rulesAdvances = 93;
  // 0x22 has the bits of players 1 and 5, so both are read as human.
  game.playerMask = 0x22;
  // Flight (30), Navigation (57), The Corporation (19); Invention (38), Railroad (67).
  game.civs[1].advanceBytes = {0, 0, 0x08, 0x40, 0, 0, 0, 0x02, 0};
  game.civs[1].techCount = 24;
  game.civs[1].futureAdvances = 2;
  game.civs[1].allies = 0x10;
  game.civs[2].advanceBytes = {0, 0, 0, 0, 0x40, 0, 0, 0, 0x08};
  // Every bit set for player 0, yet its knows stays all false.
  game.civs[0].advanceBytes.fill(0xFF);

  const PlanWorld world = readWorld(game);
  EXPECT_EQ(world.game.doubledWidth, 20);
  EXPECT_EQ(world.game.height, 12);
  EXPECT_TRUE(world.game.flat);
  EXPECT_TRUE(world.game.largeWorld);
  EXPECT_FALSE(world.game.smallWorld);
  EXPECT_TRUE(world.game.network);
  EXPECT_EQ(world.game.turn, 210);
  EXPECT_EQ(world.game.difficulty, 3);
  EXPECT_EQ(world.game.referencePlayer, 7);
  EXPECT_EQ(world.game.rulesAdvanceCount, 93);
  EXPECT_FALSE(world.game.estimated.any());

  ASSERT_EQ(world.players.size(), 8u);
  const PlanPlayer& one = world.players[1];
  EXPECT_EQ(one.advances, 24);
  EXPECT_EQ(one.futureAdvances, 2);
  EXPECT_TRUE(one.human);
  EXPECT_FALSE(world.players[2].human);
  EXPECT_TRUE(world.players[5].human);
  EXPECT_EQ(one.allies, 0x10u);
  EXPECT_EQ(one.knows, (std::array<bool, kPlanAdvanceCount>{true, false, true, false, true}));
  EXPECT_EQ(world.players[2].knows, (std::array<bool, kPlanAdvanceCount>{false, true, false, true, false}));
  EXPECT_EQ(world.players[0].knows, (std::array<bool, kPlanAdvanceCount>{})) << "the barbarians know nothing";
}

TEST(SavedPlanWorld, ReadsCitiesUnitsAndTiles) {
  SavedGameBuilder game = twoCities();
  game.cities[0].size = 12;
  game.cities[0].knownBy = 0x04;
  // Superhighways, 25, is byte 3, bit 1.
  game.cities[0].improvementBytes = {0, 0, 0, 0x02};  // Superhighways (25)
  game.cities[0].airport = true;
  // Each route is a commodity and a partner city; commodity -1 is read as food supplies.
  game.cities[0].routes = {{1, 1}, {-1, 1}};
  // Types 49 and 48 are read as Freight and Caravan; cargo -1 is food, and home 255 becomes -1.
  game.units = {SavedUnit{.type = 49, .cargo = 5, .home = 0, .owner = 1, .x = 12, .y = 6},
                SavedUnit{.type = 48, .cargo = -1, .home = 255, .owner = 2, .x = 3, .y = 3},
                SavedUnit{.type = 47, .home = 0}, SavedUnit{.type = 48, .home = 0, .inUse = false}};
  game.unitCount = 4;
  // The improvement bits 0x33 with land terrain give this tile its land, units, city, road and
  // railroad bits, and player 2 as owner.
  game.tile(8, 6) = {.terrain = 1, .continent = 3, .improvements = 0x33, .owner = 2};
  game.tile(6, 6).terrain = 10;

  const PlanWorld world = readWorld(game);
  ASSERT_EQ(world.cities.size(), 2u);
  ASSERT_TRUE(world.cities[0] && world.cities[1]);
  const PlanCity& rome = *world.cities[0];
  EXPECT_EQ(rome.owner, 1);
  EXPECT_EQ(rome.x, 10);
  EXPECT_EQ(rome.y, 6);
  EXPECT_EQ(rome.landmass, 3);
  EXPECT_EQ(rome.size, 12);
  EXPECT_EQ(rome.baseTrade, 29);
  EXPECT_EQ(rome.lists,
            (GameLists{{listed(Beads), blocked(Salt), listed(Gold)}, {listed(Copper), listed(Silver), listed(Hides)}}));
  ASSERT_EQ(rome.routes.size(), 2u);
  EXPECT_EQ(rome.routes[0].commodity, Wool);
  EXPECT_EQ(rome.routes[0].partner, 1);
  EXPECT_EQ(rome.routes[1].commodity, kFoodSupplies);
  EXPECT_TRUE(rome.airport);
  EXPECT_TRUE(rome.superhighways);
  // The owner's bit 0x02 is added to the stored 0x04.
  EXPECT_EQ(rome.knownBy, 0x06u) << "its owner knows it";
  EXPECT_FALSE(rome.estimated.any());
  const PlanCity& other = *world.cities[1];
  EXPECT_FALSE(other.airport);
  EXPECT_FALSE(other.superhighways);
  EXPECT_EQ(other.knownBy, 0x06u) << "player 1 knows its route's partner";

  ASSERT_EQ(world.units.size(), 2u);
  EXPECT_EQ(world.units[0].type, TradeUnit::Freight);
  EXPECT_EQ(world.units[0].commodity, Coal);
  EXPECT_EQ(world.units[0].home, 0);
  EXPECT_EQ(world.units[0].owner, 1);
  EXPECT_EQ(world.units[0].x, 12);
  EXPECT_EQ(world.units[1].type, TradeUnit::Caravan);
  EXPECT_EQ(world.units[1].commodity, kFoodSupplies);
  EXPECT_EQ(world.units[1].home, -1);

  ASSERT_EQ(world.tiles.size(), 10u * 12u);
  // The tiles run row by row, ten to a row, so (8, 6) is at 6 * 10 + 8 / 2.
  const PlanTile& road = world.tiles[6 * 10 + 4];
  EXPECT_EQ(road.bits, PlanTile::kLand | PlanTile::kUnits | PlanTile::kCity | PlanTile::kRoad | PlanTile::kRailroad);
  EXPECT_EQ(road.owner, 2);
  EXPECT_EQ(world.tiles[6 * 10 + 3].bits, 0) << "ocean";
}

// Each change spoils only city 1: the slot remains in the list but is empty, while city 0 is still
// read.
TEST(SavedPlanWorld, LeavesOutOnlyTheRecordsItCannotUse) {
  const struct {
    const char* what;
    std::function<void(SavedCity&)> change;
  } cases[] = {
      {"an empty slot", [](SavedCity& c) { c.inUse = false; }},
      {"an owner who is no player", [](SavedCity& c) { c.owner = 8; }},
      {"a position off the map", [](SavedCity& c) { c.y = 12; }},
      {"more than three routes",
       [](SavedCity& c) {
         c.routes = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};
       }},
      {"a route carrying no good",
       [](SavedCity& c) {
         // Commodity 16 names no good.
         c.routes = {{16, 0}};
       }},
      {"a stored list naming no good", [](SavedCity& c) { c.storedLists[4] = 16; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SavedGameBuilder game = twoCities();
    c.change(game.cities[1]);
    const PlanWorld world = readWorld(game);
    ASSERT_EQ(world.cities.size(), 2u);
    EXPECT_TRUE(world.cities[0]);
    EXPECT_FALSE(world.cities[1]);
  }
}

TEST(SavedPlanWorld, LayoutsAndLimits) {
  SavedGameBuilder older = twoCities();
  // A layout of version 39 has no stored lists, so no plan world comes back, and no error is
  // thrown.
  older.version = 39;
  EXPECT_FALSE(planWorldFromSavedGame(readSavedGame(older.bytes()))) << "a layout without lists";

  const std::vector<std::uint8_t> bytes = twoCities().bytes();
  // One byte short of the whole file throws instead.
  EXPECT_THROW(planWorldFromSavedGame(readSavedGame(std::span(bytes).first(bytes.size() - 1))), LedgerwickError);

  const struct {
    const char* what;
    int cities;
    int units;
    const char* message;
  } tooMany[] = {
      {"cities", 513, 0, "the saved game has 513 city records, more than the 512 a caravan plan takes"},
      {"units", 1, 2049, "the saved game has 2049 unit records, more than the 2048 the game holds"},
  };
  for (const auto& c : tooMany) {
    SavedGameBuilder crowded;
    crowded.cities.assign(static_cast<std::size_t>(c.cities), SavedCity{});
    crowded.unitCount = static_cast<std::int16_t>(c.units);
    try {
      planWorldFromSavedGame(readSavedGame(crowded.bytes()));
      ADD_FAILURE() << "no error for " << c.what;
    } catch (const LedgerwickError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  // 2048 units is the limit itself, so it still reads.
  SavedGameBuilder full;
  full.unitCount = 2048;
  EXPECT_NO_THROW(planWorldFromSavedGame(readSavedGame(full.bytes()))) << "as many units as the game holds";
}

}  // namespace
}  // namespace ledgerwick
