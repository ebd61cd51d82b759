// The five layouts of the game's versions, and files that are short or
// malformed: each ends in LedgerwickError with a message naming the fault.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ledgerwick_error.h"
#include "files/saved_game/saved_game_format.h"
#include "interpret/import_helpers.h"
#include "named_rows.h"
#include "store_helpers.h"

namespace ledgerwick {
namespace {

using test::importGame;
using test::SavedGameBuilder;

constexpr int kGrassland = index(TerrainType::Grassland);

struct VersionCase {
  std::uint16_t version;
  int layoutClass;
};

// The class changes at 40, 41, 45 and 50: 40 alone is class 1, and every word from 50 up to 0xFFFF
// is class 4.
constexpr VersionCase kVersions[] = {{0, 0},  {39, 0}, {40, 1}, {41, 2},  {44, 2},
                                     {45, 3}, {49, 3}, {50, 4}, {300, 4}, {0xFFFF, 4}};

class VersionWord : public test::TableTest<VersionCase> {};

TEST_P(VersionWord, SelectsTheLayoutClass) {
  EXPECT_EQ(versionClass(row().version), row().layoutClass) << row().version;
}

INSTANTIATE_TEST_SUITE_P(, VersionWord,
                         test::namedRows(kVersions,
                                         [](const VersionCase& c) { return "version " + std::to_string(c.version); }),
                         test::RowName{});

// One game per layout class.  The embassy wonder is the human player's and
// the class's flag byte is 0 (the bytes around it FF), so every player's
// advances are read; the big-endian map offset of the late classes is 0x102.
TEST(SavedGameFormat, ReadsEveryLayoutClass) {
  // One version from each class 0 to 4, and 300 as well, to show that class 4 is open-ended.
  for (std::uint16_t version : {39, 40, 44, 49, 50, 300}) {
    SavedGameBuilder game;
    game.version = version;
    // Player 1 plays tribe 12, so the city is expected to carry civilization 12 and tribe 12's
    // count of 33.
    game.civs[1].tribe = 12;
    game.civs[1].techCount = 33;
    game.civs[2].techCount = 44;
    game.wonders[9] = 0;
    // Bit 0x20 of the first improvement byte is what the expectations read as the Market Place.
    game.cities.push_back({.x = 10, .y = 6, .owner = 1, .size = 7, .name = "Ur", .improvementBytes = {0x20, 0, 0, 0}});
    // The fields are terrain, continent and seenBy, and 0x02 means player 1 has seen the tile. The
    // city tile and its diagonal neighbour (11, 7) each add one Grassland and one to continent 3,
    // while the 0x80 on the neighbour supplies the single river.
    game.tile(10, 6) = {kGrassland, 3, 0x02};
    game.tile(11, 7) = {kGrassland | 0x80, 3, 0x02};
    // The road bit in player 1's own view layer is what yields roads 1. The tile record itself
    // carries no road.
    game.view(1, 11, 7) = 0x02;

    const TradeStore store = importGame(game);
    SCOPED_TRACE(version);
    EXPECT_EQ(store.mapSizePosition, index(MapSize::Custom));
    EXPECT_EQ(store.mapWidth, 20);
    EXPECT_EQ(store.mapHeight, 12);
    ASSERT_EQ(store.cityCount(), 1);
    EXPECT_EQ(cityNames(store)[0], "Ur");
    const City& city = store.cities[0];
    EXPECT_EQ(city.civ, 12);
    EXPECT_EQ(city.size, 7);
    EXPECT_EQ(city.x, 10);
    EXPECT_EQ(city.y, 6);
    EXPECT_EQ(city.continent, 3);
    EXPECT_EQ(city.terrain[kGrassland], 2);
    EXPECT_EQ(city.river, 1);
    EXPECT_EQ(city.roads, 1);
    EXPECT_EQ(city.improvements[index(ImprovementFlag::MarketPlace)], true);
    EXPECT_EQ(store.continentSizes[3], 2);
    EXPECT_EQ(store.civAdvances[12].techCount, 33);
    // Player 2 owns no city, yet its advances are read because the flag byte is 0 and the human
    // player holds the embassy wonder.
    EXPECT_TRUE(store.civAdvances[2].inUse);
    EXPECT_EQ(store.civAdvances[2].techCount, 44);
  }
}

// The expected widths show halves rounding to the even half width. 21 gives 10.5, then 10, then
// 20; 23 gives 11.5, then 12, then 24; 3 gives 1.5, then 2, then 4.
TEST(SavedGameFormat, MapWidthIsTwiceTheRoundedHalfWidth) {
  const std::pair<std::int16_t, int> cases[] = {{20, 20}, {21, 20}, {23, 24}, {2, 2}, {3, 4}};
  for (const auto& [widthWord, width] : cases) {
    SavedGameBuilder game;
    game.setMap(widthWord, 5);
    const TradeStore store = importGame(game);
    EXPECT_EQ(store.mapWidth, width) << widthWord;
    EXPECT_EQ(store.mapHeight, 5);
  }
}

// A valid game with one city of the human player, then one fault per case.
struct FaultCase {
  const char* fault;
  // Gets a builder that already holds one default city of player 1 at (10, 6). It returns the
  // bytes to import.
  std::function<std::vector<std::uint8_t>(SavedGameBuilder&)> make;
  // Only a substring of the error text is compared, not the whole message.
  const char* message;
};

// Writes the word little-endian, low byte first, over bytes that already exist.
void put16(std::vector<std::uint8_t>& bytes, std::int64_t at, std::int16_t value) {
  bytes[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[static_cast<std::size_t>(at + 1)] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// The tile is seen by player 1 on continent 1. The (11, 5) used below is a diagonal neighbour of
// the default city at (10, 6), so it lies within the city's radius.
std::vector<std::uint8_t> withTile(SavedGameBuilder& game, int x, int y, std::uint8_t terrain) {
  game.tile(x, y) = {terrain, 1, 0x02};
  return game.bytes();
}

std::vector<FaultCase> faultRows() {
  return {
      {"empty file", [](SavedGameBuilder&) { return std::vector<std::uint8_t>{}; }, "too short for its version"},
      {"cut inside the last city record",
       [](SavedGameBuilder& g) {
         auto bytes = g.bytes();
         // The city table runs to the end of these bytes, so dropping the final byte leaves the
         // last city record one byte short.
         bytes.pop_back();
         return bytes;
       },
       "too short for its city table"},
      {"negative city count",
       [](SavedGameBuilder& g) {
         auto bytes = g.bytes();
         // The word at offset 60 is the one the import reads as the city count.
         put16(bytes, 60, -1);
         return bytes;
       },
       "negative city count"},
      {"negative unit count",
       [](SavedGameBuilder& g) {
         g.unitCount = -3;
         return g.bytes();
       },
       "negative unit count"},
      {"negative block-3 height",
       [](SavedGameBuilder& g) {
         g.block3Rows = -1;
         return g.bytes();
       },
       "negative block-3 height"},
      {"huge unit table",
       [](SavedGameBuilder& g) {
         auto bytes = g.bytes();
         // 32767 unit records push the city table far past the end of the file, so the failure is
         // the length check, not the count.
         put16(bytes, 58, 32767);
         return bytes;
       },
       "too short for its city table"},
      {"tile count disagrees with the dimensions",
       [](SavedGameBuilder& g) {
         auto bytes = g.bytes();
         // The default map has 10 columns by 12 rows, or 120 tiles, so a stored count of 121
         // disagrees with the dimensions.
         put16(bytes, g.layout().mapHeader + 4, 121);
         return bytes;
       },
       "tiles per layer"},
      {"no rows",
       [](SavedGameBuilder& g) {
         // The cities are dropped so that the map check, not a city off the map, raises the
         // failure.
         g.setMap(20, 0);
         g.cities.clear();
         return g.bytes();
       },
       "has no tiles"},
      {"width rounding to no column",
       [](SavedGameBuilder& g) {
         // A width word of 1 gives 0.5, which rounds to the even half width 0, leaving no columns.
         g.setMap(1, 12);
         g.cities.clear();
         return g.bytes();
       },
       "has no tiles"},
      {"negative width",
       [](SavedGameBuilder& g) {
         auto bytes = g.bytes();
         put16(bytes, g.layout().mapHeader, -20);
         return bytes;
       },
       "has no tiles"},
      {"width beyond 16 bits when doubled",
       [](SavedGameBuilder& g) {
         // 32767 gives 16383.5, which rounds to 16384. Doubled, that is 32768, which no signed
         // 16-bit width holds.
         g.setMap(32767, 1);
         g.cities.clear();
         return g.bytes();
       },
       "is too large"},
      {"map header offset far beyond the file",
       [](SavedGameBuilder& g) {
         g.version = 50;
         auto bytes = g.bytes();
         // In class 4 the map offset is a big-endian long at 29896. The bytes 7F FF FF FF make it
         // the largest positive long.
         for (int k = 0; k < 4; ++k) bytes[29896 + static_cast<std::size_t>(k)] = k == 0 ? 0x7F : 0xFF;
         return bytes;
       },
       "too short for its map header"},
      {"map header offset before the file",
       [](SavedGameBuilder& g) {
         g.version = 45;
         auto bytes = g.bytes();
         for (int k = 0; k < 4; ++k) bytes[29728 + static_cast<std::size_t>(k)] = 0xFF;  // -1
         // The class-3 offset sits at 29728 and is added to the map header position, so a large
         // negative offset moves the header before byte 0.
         bytes[29728 + 2] = 0x00;  // -65281: M lands before the start
         return bytes;
       },
       "before the start of the file"},
      {"known city of a player beyond 7",
       [](SavedGameBuilder& g) {
         // The owner only matters once the city is taken, and player 1 knows this one.
         g.cities.push_back({.owner = 8, .knownBy = 0x02});
         return g.bytes();
       },
       "player 8"},
      {"terrain code 11 in a city radius", [](SavedGameBuilder& g) { return withTile(g, 11, 5, 11); },
       "terrain code 11"},
      {"a used player without a civilization",
       [](SavedGameBuilder& g) {
         // Player 1 is in the default player mask, so its tribe is used. An unused slot may hold
         // tribe 200, as a test below shows.
         g.civs[1].tribe = 22;
         return g.bytes();
       },
       "civilization 22"},
      {"own city east of the map",
       [](SavedGameBuilder& g) {
         // Doubled columns of a 20-wide map run from 0 to 19, so x = 20 lies one past the east
         // edge.
         g.cities[0].x = 20;
         return g.bytes();
       },
       "city 0 of the saved game lies at (20, 6), off the 20 x 12 map"},
      {"own city west of the map",
       [](SavedGameBuilder& g) {
         g.cities[0].x = -2;
         return g.bytes();
       },
       "city 0 of the saved game lies at (-2, 6), off the 20 x 12 map"},
      {"own city above the map",
       [](SavedGameBuilder& g) {
         g.cities[0].y = -10;
         return g.bytes();
       },
       "lies at (10, -10), off the"},
      {"own city below the map",
       [](SavedGameBuilder& g) {
         g.cities[0].y = 12;
         return g.bytes();
       },
       "lies at (10, 12), off the"},
      {"known city far below the map",
       [](SavedGameBuilder& g) {
         // This city is not player 1's, but player 1 knows it, so its position is checked even
         // with size 255 and an empty name.
         g.cities.push_back({.x = 0, .y = 1024, .owner = 2, .size = 255, .knownBy = 0x02, .name = ""});
         return g.bytes();
       },
       "city 1 of the saved game lies at (0, 1024), off the"},
      {"own city between tiles",
       [](SavedGameBuilder& g) {
         // In doubled coordinates a tile exists only where x + y is even. At (11, 6) the sum is
         // odd.
         g.cities[0].x = 11;
         return g.bytes();
       },
       "city 0 of the saved game lies at (11, 6), where no tile is"},
      {"257 cities to take",
       [](SavedGameBuilder& g) {
         // Resizing fills the table with default cities of player 1 at (10, 6). The 256 cities
         // accepted below set the limit.
         g.cities.resize(257);
         return g.bytes();
       },
       "more than 256"},
  };
}

class MalformedSavedGame : public test::TableTest<FaultCase> {};

TEST_P(MalformedSavedGame, FailsWithAMessage) {
  const FaultCase& c = row();
  SavedGameBuilder game;
  // Pushed before make runs, so every fault row starts from one valid city of the human player.
  game.cities.push_back({});
  const std::vector<std::uint8_t> bytes = c.make(game);
  try {
    test::importStore(readSavedGame(bytes));
    ADD_FAILURE() << c.fault << ": imported";
  } catch (const LedgerwickError& error) {
    EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
        << c.fault << ": \"" << error.what() << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(, MalformedSavedGame, test::namedRows(faultRows(), &FaultCase::fault), test::RowName{});

TEST(SavedGameFormat, ToleratesWhatItDoesNotUse) {
  SavedGameBuilder game;
  // Exactly 256 cities is the largest count accepted.
  game.cities.resize(256);
  game.civs[3].tribe = 200;           // an unused player slot
  // Seen only by player 2 (0x04), so the bad terrain code is never counted.
  game.tile(0, 0) = {0x0F, 1, 0x04};  // a bad terrain code nobody here has seen
  game.wonders[10] = 256;             // beyond the city table: no owner
  game.wonders[22] = -7;
  const TradeStore store = importGame(game);
  EXPECT_EQ(store.cityCount(), 256);
  // A city's number is its slot in the saved game.
  EXPECT_EQ(store.cities[255].cityNumber, 255);
  EXPECT_EQ(store.cities[0].improvements[index(ImprovementFlag::Cathedral)], false);
}

// Odd values count where the import uses them and nowhere else: a city
// nobody here knows is skipped whoever owns it and wherever it lies, a seen land tile away from
// the cities adds to its continent whatever its terrain code, and position
// 21 (Barbarians) is a civilization like the others.
TEST(SavedGameFormat, OddValuesAwayFromWhatIsTaken) {
  SavedGameBuilder game;
  game.civs[2].tribe = index(Civ::Barbarians);
  // 0x8F is the river bit over the unknown code 0x0F, and 0x0B is code 11. Code 11 fails only
  // inside a city radius; both tiles here are far from the cities.
  game.tile(0, 0) = {0x8F, 3, 0x02};
  game.tile(2, 0) = {0x0B, 3, 0x02};
  // Only player 2 knows the first city, so its owner 9 and row 1000 are never examined.
  game.cities = {{.x = 7, .y = 1000, .owner = 9, .knownBy = 0x04, .name = "Lost"},
                 {.owner = 1, .name = "Own"},
                 {.owner = 2, .knownBy = 0x02, .name = "Camp"}};
  // Bit 1 lets the human player see player 2's advances, so the count of 5 reaches the Barbarians'
  // entry.
  game.civs[2].visibleTo = 0x02;
  game.civs[2].techCount = 5;
  const TradeStore store = importGame(game);
  EXPECT_EQ(cityNames(store), (std::vector<std::string>{"Own", "Camp"}));
  // The skipped slot 0 leaves Own with number 1, which shows that numbers keep their slots rather
  // than counting taken cities.
  EXPECT_EQ(store.cities[0].cityNumber, 1);
  EXPECT_EQ(store.cities[1].civ, index(Civ::Barbarians));
  EXPECT_EQ(store.civAdvances[index(Civ::Barbarians)].techCount, 5);
  // The two seen land tiles on continent 3 count despite their codes. The cities stand on the
  // default Ocean of continent 0.
  EXPECT_EQ(store.continentSizes[3], 2);
}

TEST(SavedGameFormat, EveryTruncationFails) {
  for (std::uint16_t version : {39, 44, 49, 50}) {
    SavedGameBuilder game;
    game.version = version;
    game.cities.push_back({.knownBy = 0x02});
    game.cities.push_back({.owner = 2, .knownBy = 0x02});
    const std::vector<std::uint8_t> bytes = game.bytes();
    // The full file must import, so every failure in the loop below comes from the cut alone.
    ASSERT_NO_THROW(test::importStore(readSavedGame(bytes)));
    // Every prefix from 0 bytes up to one byte short must fail. No cut may land on a boundary that
    // happens to parse.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
      EXPECT_THROW(test::importStore(readSavedGame(std::span(bytes.data(), length))), LedgerwickError)
          << "version " << version << ", " << length << " bytes";
    }
  }
}

}  // namespace
}  // namespace ledgerwick
