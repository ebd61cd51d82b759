// What the game keeps about its cities' goods, read from synthetic saved
// games (saved_game_builder.h): the stored lists, the recompute schedule
// and the inputs of the game's rule, which come from the true map, the
// continent table, the owner's record and the routes and trade units.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ledgerwick_error.h"
#include "interpret/saved_trade_state.h"
#include "game_rule_cities.h"
#include "saved_game_builder.h"
#include "stored_lists.h"

namespace ledgerwick {
namespace {

using enum Commodity;

using test::advancesOf;
using test::bitsOf;
using test::buildingsOf;
using test::census;
using test::SavedCity;
using test::SavedGameBuilder;

constexpr std::uint8_t kGrassland = index(TerrainType::Grassland);
constexpr std::uint8_t kHills = index(TerrainType::Hills);
constexpr std::uint8_t kGlacier = index(TerrainType::Glacier);
constexpr std::uint8_t kRiver = 0x80;
constexpr std::uint8_t kRemoved = 0x40;
constexpr std::uint8_t kRoad = 0x10;

SavedTradeState readState(const SavedGameBuilder& game) {
  const std::optional<SavedTradeState> state = readSavedTradeState(readSavedGame(game.bytes()));
  if (!state) throw LedgerwickError("no lists read");
  return *state;
}

void put16(std::vector<std::uint8_t>& bytes, std::int64_t at, std::int16_t value) {
  bytes[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[static_cast<std::size_t>(at + 1)] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// Player 1 is the human player; the city in slot 1 is player 2's, who plays
// the Spanish and owns Michelangelo's Chapel (in that city) and Hoover Dam.
TEST(SavedTradeState, ReadsStoredListsScheduleAndInputs) {
  SavedGameBuilder game;
  game.turn = 30;
  game.civs[2] = {.tribe = index(Civ::Spanish),
                  .techCount = 44,
                  .advanceBytes = {0, 0, 0, 0, 0x20, 0, 0, 0, 0x02}};  // Industrialization (37), Pottery (65)
  game.combustionKnownBy = 0x08;
  game.wonders[10] = 1;
  game.wonders[22] = 1;
  game.tile(10, 6).continent = 5;
  game.landBodySizes[5] = 321;
  game.cities = {SavedCity{.owner = 1, .storedLists = {2, 4, 13, 6, 10, 0}},
                 SavedCity{.owner = 2,
                           .size = 9,
                           .improvementBytes = {0x20, 0x80, 0, 0},  // Marketplace, Factory
                           .flags = 0x00020000,
                           .storedLists = {3, -9, 0, 7, -6, 10}}};

  const SavedTradeState state = readState(game);
  EXPECT_EQ(state.turn, 30);
  ASSERT_EQ(state.cities.size(), 2u);
  const GameCity& city = state.cities[1];
  EXPECT_EQ(city.owner, 2);
  EXPECT_EQ(city.stored,
            (GameLists{{listed(Cloth), blocked(Silk), listed(Hides)}, {listed(Dye), blocked(Copper), listed(Silver)}}));
  // Player 2 moves after the human player: last in turn 29, flagged for its next move.
  EXPECT_EQ(city.schedule, (RecomputeSchedule{15, 0, false}));
  const GameRuleInputs expected{
      .terrain = census({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 21}),  // the builder's Ocean, unseen
      .x = 10,
      .y = 6,
      .width = 20,
      .height = 12,
      .size = 9,
      .slot = 1,
      .continent = 5,
      .continentSize = 321,
      .advanceCount = 44,
      .tribe = index(Civ::Spanish),
      .advances = advancesOf({TechFlag::Industrialization, TechFlag::Pottery}),
      .combustionInGame = true,
      .buildings =
          buildingsOf({ImprovementFlag::MarketPlace, ImprovementFlag::Factory}),  // no Hydro Plant for Hoover Dam
      .michelangelo = true,
  };
  EXPECT_EQ(city.ruleInputs, expected);

  const GameCity& own = state.cities[0];
  EXPECT_EQ(own.schedule, (RecomputeSchedule{14, 2, false}));
  ASSERT_TRUE(own.ruleInputs);
  EXPECT_FALSE(own.ruleInputs->michelangelo);
  EXPECT_FALSE(own.ruleInputs->has(ImprovementFlag::Factory));
}

// The barbarians' record gives the advance count and tribe, but the game
// scores their cities as knowing nothing.
TEST(SavedTradeState, BarbarianCitiesKnowNoAdvances) {
  SavedGameBuilder game;
  game.civs[0] = {.tribe = 3, .techCount = 12, .advanceBytes = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
  game.cities = {SavedCity{.owner = 0}};
  const GameRuleInputs in = readState(game).cities[0].ruleInputs.value();
  EXPECT_EQ(in.advanceCount, 12);
  EXPECT_EQ(in.tribe, 3);
  EXPECT_EQ(in.advances, advancesOf({}));
}

// The census of the city at (10, 6), or where a case puts it, on a map of
// unseen Grassland.  With seed 2 the city's own tile carries a resource.
TEST(SavedTradeState, CensusOfTheTrueMap) {
  const struct {
    const char* what;
    std::function<void(SavedGameBuilder&)> change;
    std::array<std::uint8_t, kTerrainCount> terrain;
    int rivers = 0;
    int roads = 0;
  } cases[] = {
      {"every tile counts, seen or not", [](SavedGameBuilder&) {}, census({0, 0, 21})},
      {"a resource counts 4",
       [](SavedGameBuilder& g) {
         g.resourceSeed = 2;
         g.tile(10, 6).terrain = kHills;
       },
       census({0, 0, 20, 0, 4})},
      {"Grassland's special counts 1", [](SavedGameBuilder& g) { g.resourceSeed = 2; }, census({0, 0, 21})},
      {"a removed resource counts 1",
       [](SavedGameBuilder& g) {
         g.resourceSeed = 2;
         g.tile(10, 6).terrain = kHills | kRemoved;
       },
       census({0, 0, 20, 0, 1})},
      // (22 + seed) & 15 is 8 here, where a signed remainder gives -8.
      {"a seed word of 8000 hex or more",
       [](SavedGameBuilder& g) {
         g.resourceSeed = -30;
         g.tile(10, 6).terrain = kHills;
       },
       census({0, 0, 20, 0, 4})},
      {"Glacier stays Glacier here; the rule merges it", [](SavedGameBuilder& g) { g.tile(9, 5).terrain = kGlacier; },
       census({0, 0, 20, 0, 0, 0, 0, 1})},
      {"rivers and roads of the map, not of a player's view",
       [](SavedGameBuilder& g) {
         g.tile(11, 5).terrain = kGrassland | kRiver;
         g.tile(9, 7).improvements = kRoad;
         g.tile(10, 8).improvements = 0xFF & ~kRoad;
         g.view(1, 11, 7) = 0x12;
       },
       census({0, 0, 21}), 1, 1},
      {"west edge of a round map", [](SavedGameBuilder& g) { g.cities[0].x = 0; }, census({0, 0, 21})},
      {"west edge of a flat map",
       [](SavedGameBuilder& g) {
         g.cities[0].x = 0;
         g.flat = true;
       },
       census({0, 0, 12})},
      {"the map header's word at M + 6 does not make it flat",
       [](SavedGameBuilder& g) {
         g.cities[0].x = 0;
         g.mapWord6 = 1;
       },
       census({0, 0, 21})},
      {"the first row", [](SavedGameBuilder& g) { g.cities[0].y = 0; }, census({0, 0, 12})},
  };
  for (const auto& c : cases) {
    SavedGameBuilder game;
    for (test::SavedTile& tile : game.tiles()) tile = {kGrassland, 1, 0};
    game.cities = {SavedCity{.owner = 1}};
    c.change(game);
    const GameRuleInputs in = readState(game).cities[0].ruleInputs.value();
    EXPECT_EQ(in.terrain, c.terrain) << c.what;
    EXPECT_EQ(in.rivers, c.rivers) << c.what;
    EXPECT_EQ(in.roads, c.roads) << c.what;
  }
}

// Slot 0 sends Salt to slot 1 and Wool to slot 2; slot 1 sends Coal, then
// Dye, back to slot 0 (the game takes the last); slot 2's route back
// carries nothing.  Trade units count when in use, of a trade type, homed
// in the city and loaded.
TEST(SavedTradeState, RoutesAndTradeUnitsCarryGoods) {
  SavedGameBuilder game;
  game.cities = {
      SavedCity{.routes = {{index(Commodity::Salt), 1}, {index(Commodity::Wool), 2}}},
      SavedCity{.routes = {{index(Commodity::Coal), 0}, {index(Commodity::Dye), 0}}},
      SavedCity{.routes = {{-3, 0}}},
  };
  game.units = {
      {.type = 48, .cargo = index(Commodity::Silk), .home = 0},
      {.type = 49, .cargo = index(Commodity::Gold), .home = 0},
      {.type = 48, .cargo = index(Commodity::Wine), .home = 0, .inUse = false},
      {.type = 0, .cargo = index(Commodity::Oil), .home = 0},
      {.type = 48, .cargo = -1, .home = 0},
      {.type = 48, .cargo = index(Commodity::Spice), .home = 255},
      {.type = 49, .cargo = index(Commodity::Beads), .home = 1},
  };
  game.unitCount = 9;
  const SavedTradeState state = readState(game);
  const struct {
    std::uint16_t out;
    std::uint16_t in;
  } expected[] = {
      {bitsOf({Commodity::Salt, Commodity::Wool, Commodity::Silk, Commodity::Gold}), bitsOf({Commodity::Dye})},
      {bitsOf({Commodity::Coal, Commodity::Dye, Commodity::Beads}), bitsOf({Commodity::Salt})},
      {0, bitsOf({Commodity::Wool})},
  };
  for (std::size_t slot = 0; slot < std::size(expected); ++slot) {
    const GameRuleInputs in = state.cities[slot].ruleInputs.value();
    EXPECT_EQ(in.carriedOut, expected[slot].out) << "slot " << slot;
    EXPECT_EQ(in.carriedIn, expected[slot].in) << "slot " << slot;
  }
}

TEST(SavedTradeState, OnlyVersions40To44KeepListsThisProgramReads) {
  for (std::uint16_t version : {0, 39, 40, 41, 44, 45, 49, 50, 300}) {
    SavedGameBuilder game;
    game.version = version;
    game.cities = {SavedCity{}};
    EXPECT_EQ(readSavedTradeState(readSavedGame(game.bytes())).has_value(), version >= 40 && version <= 44) << version;
  }
}

TEST(SavedTradeState, WhoseTurnItIs) {
  const struct {
    std::uint8_t mask;
    std::optional<RecomputeSchedule> schedule;
  } cases[] = {
      {0x02, RecomputeSchedule{1, 15, false}},  // player 1 has moved in turn 17
      {0x06, RecomputeSchedule{1, 15, false}},  // the highest player of the mask
      {0x01, RecomputeSchedule{1, 15, true}},   // player 1 moves after player 0: last in turn 16
      {0x00, std::nullopt},
  };
  for (const auto& c : cases) {
    SavedGameBuilder game;
    game.playerMask = c.mask;
    game.turn = 17;
    game.cities = {SavedCity{.owner = 1}};
    EXPECT_EQ(readState(game).cities[0].schedule, c.schedule) << int{c.mask};
  }
  SavedGameBuilder game;
  game.turn = 16;
  game.cheatSwitch = 1;
  game.cities = {SavedCity{.owner = 1, .flags = 0xFFFDFFFF}};  // every flag but the pending one
  EXPECT_EQ(readState(game).cities[0].schedule, (RecomputeSchedule{0, 1, true}));
}

// Slot 1 holds one odd value per case; slots 0 and 2 stay readable unless
// the case says otherwise.  Slot 1 has a route to slot 2.
TEST(SavedTradeState, RecordsTheRuleCannotScore) {
  const struct {
    const char* what;
    std::function<std::vector<std::uint8_t>(SavedGameBuilder&)> make;
    bool othersReadable = true;
  } cases[] = {
      {"an owner beyond player 7",
       [](SavedGameBuilder& g) {
         g.cities[1].owner = 8;
         return g.bytes();
       }},
      {"an owner of -1",
       [](SavedGameBuilder& g) {
         g.cities[1].owner = 0xFF;
         return g.bytes();
       }},
      {"x beyond the map",
       [](SavedGameBuilder& g) {
         g.cities[1].x = 20;
         return g.bytes();
       }},
      {"y above the map",
       [](SavedGameBuilder& g) {
         g.cities[1].y = -1;
         return g.bytes();
       }},
      {"a body beyond the continent table",
       [](SavedGameBuilder& g) {
         g.tile(4, 2).continent = 64;
         return g.bytes();
       }},
      {"four routes",
       [](SavedGameBuilder& g) {
         auto bytes = g.bytes();
         bytes[static_cast<std::size_t>(g.cityRecord(1) + 58)] = 4;
         return bytes;
       }},
      {"a route to a slot beyond the table",
       [](SavedGameBuilder& g) {
         g.cities[1].routes[0].partner = 3;
         return g.bytes();
       }},
      {"a route to a city with four routes",
       [](SavedGameBuilder& g) {
         auto bytes = g.bytes();
         bytes[static_cast<std::size_t>(g.cityRecord(2) + 58)] = 4;
         return bytes;
       },
       false},
      {"a map of odd width",
       [](SavedGameBuilder& g) {
         auto bytes = g.bytes();
         put16(bytes, g.layout().mapHeader, 21);  // still 10 tiles a row
         return bytes;
       },
       false},
  };
  for (const auto& c : cases) {
    SavedGameBuilder game;
    game.cities = {SavedCity{}, SavedCity{.x = 4, .y = 2, .routes = {{1, 2}}}, SavedCity{.x = 16, .y = 8}};
    const std::optional<SavedTradeState> state = readSavedTradeState(readSavedGame(c.make(game)));
    ASSERT_TRUE(state) << c.what;
    EXPECT_FALSE(state->cities[1].ruleInputs) << c.what;
    EXPECT_TRUE(state->cities[1].stored) << c.what;
    if (c.othersReadable) {
      EXPECT_TRUE(state->cities[0].ruleInputs && state->cities[2].ruleInputs) << c.what;
    }
  }
}

TEST(SavedTradeState, StoredBytesThatNameNoCommodity) {
  const struct {
    std::array<std::int8_t, 6> bytes;
    bool stored;
  } cases[] = {
      {{15, -15, 0, 1, -1, 14}, true},
      {{16, 0, 0, 0, 0, 0}, false},
      {{0, 0, 0, 0, 0, -16}, false},
      {{0, 0, 0, 0, -128, 0}, false},
  };
  for (const auto& c : cases) {
    SavedGameBuilder game;
    game.cities = {SavedCity{.storedLists = c.bytes}};
    EXPECT_EQ(readState(game).cities[0].stored.has_value(), c.stored) << int{c.bytes[0]};
  }
}

TEST(SavedTradeState, EveryTruncationFails) {
  SavedGameBuilder game;
  game.cities = {SavedCity{.routes = {{4, 1}}}, SavedCity{.owner = 2, .routes = {{5, 0}}}};
  game.units = {{.cargo = 3, .home = 1}};
  const std::vector<std::uint8_t> bytes = game.bytes();
  ASSERT_TRUE(readSavedTradeState(readSavedGame(bytes)));
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_THROW(readSavedTradeState(readSavedGame(std::span(bytes.data(), length))), LedgerwickError)
        << length << " bytes";
  }
}

}  // namespace
}  // namespace ledgerwick
