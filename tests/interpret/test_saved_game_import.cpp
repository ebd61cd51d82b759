// What the import takes from a saved game: which cities, with what size,
// civilization, improvements and radius counts; which advances; the
// continent sizes.  Games are synthetic (saved_game_builder.h), player 1 is
// the human player unless a test says otherwise.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/ledgerwick_error.h"
#include "import_helpers.h"
#include "named_rows.h"
#include "store_helpers.h"

namespace ledgerwick {
namespace {

using test::countedTiles;
using test::fillMap;
using test::importGame;
using test::SavedCity;
using test::SavedGameBuilder;

// The terrain bytes below hold the terrain type in their low four bits, which is why a count is
// looked up with `terrain & 0x0F`; kRiver and kRemoved are flags OR'ed on top of it.
constexpr std::uint8_t kDesert = index(TerrainType::Desert);
constexpr std::uint8_t kGrassland = index(TerrainType::Grassland);
constexpr std::uint8_t kHills = index(TerrainType::Hills);
constexpr std::uint8_t kSwamp = index(TerrainType::Swamp);
constexpr std::uint8_t kJungle = index(TerrainType::Jungle);
constexpr std::uint8_t kOcean = index(TerrainType::Ocean);
constexpr std::uint8_t kRiver = 0x80;
constexpr std::uint8_t kRemoved = 0x40;
// Bit p of a mask stands for player p, so 0x02 is player 1 and 0x04 player 2; these masks fill
// seenBy, knownBy and the player mask.
constexpr std::uint8_t kHuman = 0x02;  // player 1
constexpr std::uint8_t kOther = 0x04;  // player 2

// The radius is the diamond |dx| + |dy| <= 4 around the city without its
// four tips; its tiles count once each, the city's own tile gives the
// continent, rivers and the human player's road bits (02, 10) count.
TEST(SavedGameImport, OwnCityCountsItsSeenRadius) {
  // With tiles only where x + y is even, the full diamond around (10, 6) has 1 + 8 + 16 = 25
  // tiles; dropping the four tips leaves 21, which is the 19 grassland plus one desert and one
  // jungle expected below.
  SavedGameBuilder game;
  game.civs[1].tribe = 9;
  fillMap(game, kGrassland, kHuman, 4);
  // (14, 6) is dx 4, dy 0, one of the four excluded tips.
  game.tile(14, 6).terrain = kHills;   // a tip: outside
  game.tile(12, 2).terrain = kSwamp;   // |2| + |4|: outside
  game.tile(13, 5).terrain = kDesert;  // inside
  game.tile(12, 4).terrain = kJungle;  // |2| + |2|: inside
  game.tile(10, 6).terrain = kGrassland | kRiver;
  // (7, 7) is |3| + |1| = 4, inside, so with the city's own tile the river count comes to 2.
  game.tile(7, 7).terrain = kGrassland | kRiver;
  game.tile(10, 10).terrain = kGrassland | kRiver;  // a tip: outside
  game.view(1, 9, 5) = 0x02;
  game.view(1, 11, 7) = 0x10;
  // Road bits are looked for only in the human player's view layer (the first argument); the other
  // bits set here add nothing to the road count.
  game.view(1, 10, 8) = 0x01 | 0x04 | 0x08 | 0x20 | 0x40 | 0x80;  // no road bit
  game.view(1, 10, 2) = 0x12;                                     // a tip: outside
  game.view(2, 9, 7) = 0x12;                                      // another player's roads
  game.cities.push_back({.x = 10, .y = 6, .owner = 1, .size = 12, .name = "Thebes"});

  // The city's continent is taken from its own tile, which fillMap set to 4; its civ 9 is the
  // tribe of its owner, player 1.
  const TradeStore store = importGame(game);
  ASSERT_EQ(store.cityCount(), 1);
  EXPECT_EQ(cityNames(store)[0], "Thebes");
  EXPECT_EQ(store.currentCity, 0);
  EXPECT_EQ(store.currentCiv, 0);
  const City& city = store.cities[0];
  EXPECT_EQ(city.cityNumber, 0);
  EXPECT_EQ(city.size, 12);
  EXPECT_EQ(city.civ, 9);
  EXPECT_EQ(city.continent, 4);
  std::array<std::int16_t, kTerrainCount> terrain{};
  terrain[kDesert] = 1;
  terrain[kJungle] = 1;
  terrain[kGrassland] = 19;
  EXPECT_EQ(city.terrain, terrain);
  EXPECT_EQ(city.river, 2);
  EXPECT_EQ(city.roads, 2);
}

// A foreign city is taken only when its knownBy has the human player's bit, and then with the size
// the human player knows rather than its true size.
TEST(SavedGameImport, TakesOwnAndKnownCitiesWithWhatTheHumanKnows) {
  SavedGameBuilder game;
  game.civs[1].tribe = 5;
  game.civs[3].tribe = 17;
  game.civs[0].tribe = 3;  // never used: player 0 is the Barbarians
  SavedCity own{.owner = 1, .size = 8, .name = "Own"};
  // Known only to player 2, so this city is left out.
  SavedCity unknown{.owner = 2, .size = 9, .knownBy = kOther, .name = "Unknown"};
  SavedCity known{
      .owner = 3, .size = 9, .knownBy = kHuman | kOther, .name = "Known", .improvementBytes = {0xFF, 0xFF, 0xFF, 0xFF}};
  // The human player is player 1, so size 4 is the one imported; the true 9 and player 2's 6 are
  // ignored.
  known.sizeKnownBy[1] = 4;
  known.sizeKnownBy[2] = 6;
  // Player 0's city is still taken, and its civilization is the Barbarians whatever tribe player 0
  // has.
  SavedCity barbarian{.owner = 0, .size = 9, .knownBy = kHuman, .name = "Camp"};
  barbarian.sizeKnownBy[1] = 2;
  game.cities = {own, unknown, known, barbarian};

  const TradeStore store = importGame(game);
  // Unknown is skipped, but cityNumber stays the slot in the game's table, so the numbers run 0,
  // 2, 3 with a gap.
  EXPECT_EQ(cityNames(store), (std::vector<std::string>{"Own", "Known", "Camp"}));
  const struct {
    int cityNumber;
    int size;
    int civ;
  } expected[] = {{0, 8, 5}, {2, 4, 17}, {3, 2, index(Civ::Barbarians)}};
  for (std::size_t k = 0; k < std::size(expected); ++k) {
    const City& city = store.cities[k];
    EXPECT_EQ(city.cityNumber, expected[k].cityNumber) << k;
    EXPECT_EQ(city.size, expected[k].size) << k;
    EXPECT_EQ(city.civ, expected[k].civ) << k;
  }
  // The human player cannot see a foreign city's improvements.
  EXPECT_EQ(store.cities[1].improvements, (std::array<bool, kImprovementFlagCount>{}));
}

// Names are Windows-1252 up to their first NUL; control characters, which
// only a damaged file holds, are left out.
TEST(SavedGameImport, NamesLoseControlCharacters) {
  // Each pair is the raw name bytes and the UTF-8 name expected; the last case holds an embedded
  // NUL, so the byte after it is never read.
  const std::pair<std::string, std::string> cases[] = {
      {"Ro\x01me", "Rome"},
      {"\tThebes\x7F", "Thebes"},
      {"\x81\x8D\x8F\x90\x9DUr", "Ur"},  // the bytes the code page leaves undefined
      {"\xC9vora", "\xC3\x89vora"},
      {std::string("A\0\x01B", 4), "A"},
  };
  for (const auto& [bytes, name] : cases) {
    SavedGameBuilder game;
    game.cities.push_back({.name = bytes});
    EXPECT_EQ(cityNames(importGame(game)), std::vector<std::string>{name});
  }
}

TEST(SavedGameImport, UnseenTilesCountNothing) {
  SavedGameBuilder game;
  // Every tile is hills with a river, continent 6, but seen only by player 2, so nothing counts
  // until a tile is marked seen by the human player.
  fillMap(game, kHills | kRiver, kOther, 6);
  // 0x12 has both road bits, and roads still comes out 1: a tile counts once however many of its
  // road bits are set.
  game.view(1, 9, 5) = 0x12;
  game.tile(9, 5).seenBy = kHuman;
  game.cities.push_back({});
  City city = importGame(game).cities[0];
  EXPECT_EQ(city.terrain[kHills], 1);
  EXPECT_EQ(countedTiles(city), 1);
  EXPECT_EQ(city.river, 1);
  EXPECT_EQ(city.roads, 1);
  // The continent comes from the city's own tile, and only when the human player has seen it;
  // unseen gives 0.
  EXPECT_EQ(city.continent, 0);  // its own tile is unseen

  // Seeing the own tile adds it to the count (1 to 2) and makes its continent 6 readable.
  game.tile(10, 6).seenBy = kHuman | kOther;
  city = importGame(game).cities[0];
  EXPECT_EQ(countedTiles(city), 2);
  EXPECT_EQ(city.continent, 6);
}

// With seed 2 the city's own tile (10, 6) carries a special resource, with
// seed 1 it does not; bit 40 hex marks a resource the game removed.
TEST(SavedGameImport, SpecialResourceTileCountsFour) {
  // A special resource on the seen own tile makes that tile count four times in its terrain; the
  // removed flag takes the resource away, and the count goes back to 1.
  const struct {
    std::int16_t seed;
    std::uint8_t terrain;
    int count;
  } cases[] = {{2, kGrassland, 4},
               {2, kGrassland | kRemoved, 1},
               {1, kGrassland, 1},
               {1, kGrassland | kRemoved, 1},
               {2, kOcean | kRemoved | kRiver, 1}};
  for (const auto& c : cases) {
    SavedGameBuilder game;
    game.resourceSeed = c.seed;
    // The three fields are terrain, continent and the seen-by mask.
    game.tile(10, 6) = {c.terrain, 1, kHuman};
    game.cities.push_back({});
    const City city = importGame(game).cities[0];
    EXPECT_EQ(city.terrain[c.terrain & 0x0F], c.count) << "seed " << c.seed << ", terrain " << int{c.terrain};
    EXPECT_EQ(countedTiles(city), c.count);
  }
}

// Rivers on every seen tile (or on a band of columns) show which tiles the
// radius reached: rows beyond the map count nothing; a round map wraps its
// columns, a flat one ends at its edges.  Only the game's flag makes a map
// flat: the map header's word at M + 6 does not.
enum class RiverBand { All, EastColumns, WestColumns };

// One row of the edge table: the city's position, whether the game's flat flag is set, which
// columns carry rivers, the river tiles expected, and the map header word at M + 6.
struct EdgeCase {
  const char* where;
  std::int16_t x;
  std::int16_t y;
  bool flat;
  RiverBand rivers;
  int count;
  std::int16_t mapWord6 = 0;
};

// Worked counts: at the first row only dy 0 to 3 exist, giving 3 + 4 + 3 + 2 = 12 of the 21; at
// the west edge a flat map keeps dx >= 0, again 12, while a round map wraps the other 9 tiles to
// columns 16 to 19.
std::vector<EdgeCase> edgeRows() {
  using enum RiverBand;
  return {
      {"inside", 10, 6, false, All, 21},
      {"second row", 11, 1, false, All, 16},
      {"first row", 10, 0, false, All, 12},
      {"last but one row", 10, 10, false, All, 16},
      {"last row", 11, 11, true, All, 12},
      {"west edge, flat", 0, 6, true, All, 12},
      {"west edge, round", 0, 6, false, All, 21},
      {"west edge wraps to the east columns of the same rows", 0, 6, false, EastColumns, 9},
      {"west edge, flat, east columns", 0, 6, true, EastColumns, 0},
      {"east edge, flat", 19, 7, true, All, 12},
      {"east edge wraps to the west columns", 19, 7, false, WestColumns, 9},
      {"west edge, round though M + 6 is 1", 0, 6, false, All, 21, 1},
      {"west edge, round though M + 6 is 8000 hex", 0, 6, false, EastColumns, 9, -0x8000},
      {"west edge, flat with M + 6 at 8000 hex", 0, 6, true, All, 12, -0x8000},
  };
}

class RadiusAtTheMapEdges : public test::TableTest<EdgeCase> {};

TEST_P(RadiusAtTheMapEdges, CountsTheRiversReached) {
  const EdgeCase& c = row();
  SavedGameBuilder game;
  game.flat = c.flat;
  game.mapWord6 = c.mapWord6;
  // Tiles sit only where x + y is even, ten to a row of the doubled width 20, so every real tile
  // is set and seen by the human player; only the river flag varies by column.
  for (int y = 0; y < game.height(); ++y) {
    for (int x = y % 2; x < 20; x += 2) {
      const bool river = c.rivers == RiverBand::All || (c.rivers == RiverBand::EastColumns && x >= 16) ||
                         (c.rivers == RiverBand::WestColumns && x < 4);
      game.tile(x, y) = {static_cast<std::uint8_t>(kGrassland | (river ? kRiver : 0)), 1, kHuman};
    }
  }
  game.cities.push_back({.x = c.x, .y = c.y});
  // Rivers are counted on the radius' tiles, so the count shows exactly which tiles the radius
  // reached.
  EXPECT_EQ(importGame(game).cities[0].river, c.count) << c.where;
}

// Each row is named by its `where` text.
INSTANTIATE_TEST_SUITE_P(, RadiusAtTheMapEdges, test::namedRows(edgeRows(), &EdgeCase::where), test::RowName{});

// Player 0 has no view layer: the first layer belongs to player 1.
TEST(SavedGameImport, HumanPlayerZeroHasNoRoads) {
  // Mask 0x01 makes player 0 the human player, whose city here is the barbarian one.
  SavedGameBuilder game;
  game.playerMask = 0x01;
  fillMap(game, kGrassland, 0x01);
  for (int y = 0; y < game.height(); ++y) {
    // Player 1's layer is full of road bits, yet the expected road count is 0, because player 0
    // has no view layer of its own.
    for (int x = y % 2; x < 20; x += 2) game.view(1, x, y) = 0x12;
  }
  SavedCity known{.owner = 2, .size = 9, .knownBy = 0x01};
  known.sizeKnownBy[0] = 5;
  game.cities = {SavedCity{.owner = 0, .size = 3}, known};

  const TradeStore store = importGame(game);
  ASSERT_EQ(store.cityCount(), 2);
  EXPECT_EQ(store.cities[0].civ, index(Civ::Barbarians));
  EXPECT_EQ(store.cities[0].size, 3);
  EXPECT_EQ(store.cities[0].roads, 0);
  // All 21 radius tiles count: fillMap marked them seen by player 0's bit.
  EXPECT_EQ(countedTiles(store.cities[0]), 21);
  EXPECT_EQ(store.cities[1].civ, 2);
  // Player 2's city is known to player 0 and comes out with the size player 0 knows, 5.
  EXPECT_EQ(store.cities[1].size, 5);
}

// One improvement bit of a city record: the record byte (52 to 55) and the single-bit mask within
// it.
struct ImprovementBit {
  ImprovementFlag flag;
  int byte;  // 52-55
  std::uint8_t mask;
};

constexpr ImprovementBit kImprovementBits[] = {
    {ImprovementFlag::Aqueduct, 53, 0x02},     {ImprovementFlag::Bank, 53, 0x04},
    {ImprovementFlag::Cathedral, 53, 0x08},    {ImprovementFlag::Factory, 53, 0x80},
    {ImprovementFlag::HydroPlant, 54, 0x10},   {ImprovementFlag::MarketPlace, 52, 0x20},
    {ImprovementFlag::MassTransit, 53, 0x20},  {ImprovementFlag::NuclearPlant, 54, 0x20},
    {ImprovementFlag::PowerPlant, 54, 0x08},   {ImprovementFlag::RecyclingCenter, 54, 0x04},
    {ImprovementFlag::SDI, 54, 0x02},          {ImprovementFlag::SolarPlant, 55, 0x20},
    {ImprovementFlag::Superhighway, 55, 0x02},
};

class ImprovementBits : public test::TableTest<ImprovementBit> {};

// Only this one bit is set, and the result must have only its flag, so a bit sets no other flag
// and no other flag comes from it.
TEST_P(ImprovementBits, SetTheirFlagOnly) {
  const ImprovementBit& c = row();
  SavedGameBuilder game;
  SavedCity city{};
  // improvementBytes starts at record byte 52, so byte 52 is index 0.
  city.improvementBytes[static_cast<std::size_t>(c.byte - 52)] = c.mask;
  game.cities.push_back(city);
  std::array<bool, kImprovementFlagCount> expected{};
  expected[static_cast<std::size_t>(index(c.flag))] = true;
  EXPECT_EQ(importGame(game).cities[0].improvements, expected) << kImprovementCaptions[index(c.flag)];
}

INSTANTIATE_TEST_SUITE_P(, ImprovementBits,
                         test::namedRows(kImprovementBits,
                                         [](const ImprovementBit& c) { return kImprovementCaptions[index(c.flag)]; }),
                         test::RowName{});

// The wonders of entries 10 and 22 act as a Cathedral and a Hydro Plant in
// every city of their owner.  Cities: 0 and 1 the human player's, 2 known
// and foreign.
TEST(SavedGameImport, WondersActAsImprovementsOfTheirOwner) {
  // game.wonders holds, for each wonder, the index of the city holding it; the wonder then counts
  // for every city of that city's owner.
  const struct {
    int wonder;
    std::int16_t city;
    bool humanHasIt;
  } cases[] = {
      {10, 1, true},   {22, 0, true},  {10, 2, false},
      {22, 2, false},  {10, 3, false},  // beyond the city table: nobody's
      {22, -2, false},
  };
  for (const auto& c : cases) {
    SavedGameBuilder game;
    // Cities 0 and 1 use the defaults of player 1, the human player; city 2 is player 2's.
    game.cities = {SavedCity{}, SavedCity{}, SavedCity{.owner = 2, .knownBy = kHuman}};
    game.wonders[static_cast<std::size_t>(c.wonder)] = c.city;
    const TradeStore store = importGame(game);
    const auto flag =
        static_cast<std::size_t>(index(c.wonder == 10 ? ImprovementFlag::Cathedral : ImprovementFlag::HydroPlant));
    const bool expected = c.humanHasIt;
    EXPECT_EQ(store.cities[0].improvements[flag], expected) << c.wonder << " in city " << c.city;
    EXPECT_EQ(store.cities[1].improvements[flag], expected) << c.wonder << " in city " << c.city;
    // City 2 never gets the flag, not even when its owner holds the wonder, since the human player
    // does not see a foreign city's improvements.
    EXPECT_EQ(store.cities[2].improvements[flag], false) << c.wonder << " in city " << c.city;
  }
}

// One advance bit: its byte in the civilization record, counted from 88, and its single-bit mask.
struct AdvanceBit {
  TechFlag flag;
  int byte;  // from 88
  std::uint8_t mask;
};

constexpr AdvanceBit kAdvanceBits[] = {
    {TechFlag::Automobile, 88, 0x20},        {TechFlag::Combustion, 89, 0x40},  {TechFlag::Computers, 90, 0x01},
    {TechFlag::Chemistry, 89, 0x04},         {TechFlag::Economics, 90, 0x40},   {TechFlag::Electricity, 90, 0x80},
    {TechFlag::Industrialization, 92, 0x20}, {TechFlag::IronWorking, 92, 0x80}, {TechFlag::MassProduction, 94, 0x01},
    {TechFlag::NuclearFission, 95, 0x04},    {TechFlag::Pottery, 96, 0x02},     {TechFlag::Refrigeration, 96, 0x40},
};

class AdvanceBits : public test::TableTest<AdvanceBit> {};

TEST_P(AdvanceBits, SetTheirFlagOnly) {
  const AdvanceBit& c = row();
  SavedGameBuilder game;
  game.civs[1].tribe = 20;
  game.civs[1].techCount = 77;
  game.civs[1].advanceBytes[static_cast<std::size_t>(c.byte - 88)] = c.mask;
  // Advances are stored by civilization, so player 1 with tribe 20 appears at civAdvances[20], in
  // use and with its techCount of 77.
  const CivAdvances advances = importGame(game).civAdvances[20];
  CivAdvances expected{.inUse = true, .techCount = 77};
  expected.techs[static_cast<std::size_t>(index(c.flag))] = true;
  EXPECT_EQ(advances, expected) << kTechCaptions[index(c.flag)];
}

INSTANTIATE_TEST_SUITE_P(, AdvanceBits,
                         test::namedRows(kAdvanceBits,
                                         [](const AdvanceBit& c) { return kTechCaptions[index(c.flag)]; }),
                         test::RowName{});

// Player p plays civilization 2p and knows 10 + p advances; city p - 1 is
// player p's.  Read advances are marked in use, so saving keeps them.
TEST(SavedGameImport, AdvancesTheHumanPlayerCanSee) {
  // With the embassy wonder held by the human player (wonders[9] set to its city) every
  // civilization is read, unless the wonder flag is 1; then only the visibility bits count.
  const struct {
    const char* situation;
    int embassyOwner;  // 0 for nobody
    std::uint8_t flag;
    std::set<int> visibleToHuman;
    std::set<int> read;
  } cases[] = {
      {"own only", 0, 0, {}, {1}},
      {"visibility bits", 0, 0, {3, 6}, {1, 3, 6}},
      {"embassy wonder", 1, 0, {}, {1, 2, 3, 4, 5, 6, 7}},
      {"embassy wonder, flagged off", 1, 1, {3}, {1, 3}},
      {"another player's embassy wonder", 2, 0, {}, {1}},
  };
  for (const auto& c : cases) {
    SavedGameBuilder game;
    for (int p = 1; p < 8; ++p) {
      auto& civ = game.civs[static_cast<std::size_t>(p)];
      civ.tribe = static_cast<std::uint8_t>(2 * p);
      civ.techCount = static_cast<std::uint8_t>(10 + p);
      civ.visibleTo = c.visibleToHuman.count(p) ? kHuman : kOther;  // player 2 sees everybody's
      game.cities.push_back({.owner = static_cast<std::uint8_t>(p)});
    }
    // Player p owns city p - 1, so embassyOwner - 1 is the index of that player's city.
    if (c.embassyOwner != 0) game.wonders[9] = static_cast<std::int16_t>(c.embassyOwner - 1);
    game.wonderFlag = c.flag;
    const TradeStore store = importGame(game);
    for (int p = 1; p < 8; ++p) {
      const bool read = c.read.count(p) != 0;
      // Player p plays civilization 2p, so that is where its advances land; unread civilizations
      // stay not in use with a count of 0.
      const CivAdvances& advances = store.civAdvances[static_cast<std::size_t>(2 * p)];
      EXPECT_EQ(advances.inUse, read) << c.situation << ", player " << p;
      EXPECT_EQ(advances.techCount, read ? 10 + p : 0) << c.situation << ", player " << p;
    }
    EXPECT_FALSE(store.civAdvances[0].inUse) << c.situation;
  }
}

// Each player owns one city here, so the one city name that comes out shows which player was taken
// as human.
TEST(SavedGameImport, AsksForThePlayerOnlyWhenTheMaskIsAmbiguous) {
  SavedGameBuilder game;
  game.cities = {SavedCity{.owner = 1, .name = "One"}, SavedCity{.owner = 2, .name = "Two"}};
  // asked counts how often the question was put, reset on each call; answer is what the question
  // returns.
  auto citiesOf = [&](std::uint8_t mask, std::optional<int> answer, int& asked) {
    game.playerMask = mask;
    asked = 0;
    const SavedGame record = readSavedGame(game.bytes());
    return cityNames(interpretSavedGame(record, getHumanPlayer(record,
                                                               [&](const SavedGame& question) {
                                                                 ++asked;
                                                                 EXPECT_EQ(&question, &record)
                                                                     << "the question is asked of the record read";
                                                                 return answer;
                                                               }))
                         .store);
  };
  int asked = 0;
  // Mask 0x04 names one player, so player 2 is taken without asking.
  EXPECT_EQ(citiesOf(0x04, std::nullopt, asked), std::vector<std::string>{"Two"});
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(citiesOf(0x06, 2, asked), std::vector<std::string>{"Two"});
  EXPECT_EQ(asked, 1);
  // With two players and no answer, player 1 is taken.
  EXPECT_EQ(citiesOf(0x06, std::nullopt, asked), std::vector<std::string>{"One"});
  EXPECT_EQ(asked, 1);
  // An answer of 8 names no player, and the read throws.
  EXPECT_THROW(citiesOf(0x06, 8, asked), LedgerwickError);
}

// Cut at the first NUL, then converted: the one byte C9 becomes the two bytes C3 89, and 80
// becomes three bytes.
TEST(SavedGameImport, NamesEndAtTheirFirstNulAndBecomeUtf8) {
  const std::pair<std::string, std::string> cases[] = {
      {std::string("BOB\0epolis", 10), "BOB"},
      {"\xC9vora", "\xC3\x89vora"},
      {"\x80uro",
       "\xE2\x82\xAC"
       "uro"},
      {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
      {"", ""},
  };
  for (const auto& [bytes, name] : cases) {
    SavedGameBuilder game;
    game.cities.push_back({.name = bytes});
    EXPECT_EQ(cityNames(importGame(game)).at(0), name);
  }
}

// Continent sizes count land tiles the human player has seen, each under the continent byte of its
// tile.
TEST(SavedGameImport, ContinentSizesCountSeenLand) {
  SavedGameBuilder game;
  game.tile(0, 0) = {kGrassland, 1, kHuman};
  // River and removed flags do not stop a tile from counting, so continent 1 reaches 2.
  game.tile(2, 0) = {kHills | kRiver | kRemoved, 1, kHuman | kOther};
  // Seen only by player 2, so continent 1 does not count it.
  game.tile(4, 0) = {kDesert, 1, kOther};  // unseen
  game.tile(1, 1) = {kDesert, 2, kHuman};
  // Ocean is not land: continents 2 and 7 gain nothing from these.
  game.tile(3, 1) = {kOcean, 2, kHuman};
  game.tile(5, 1) = {kOcean, 7, kHuman};
  // Continent 255 is the last index the table holds.
  game.tile(19, 11) = {kJungle, 255, kHuman};
  std::array<std::int16_t, kContinentCount> expected{};
  expected[1] = 2;
  expected[2] = 1;
  expected[255] = 1;
  EXPECT_EQ(importGame(game).continentSizes, expected);
}

TEST(SavedGameImport, GameWithoutCities) {
  // The only city belongs to player 2 and is unknown to the human player, so the store keeps just
  // the map's size and the human player's own advances.
  SavedGameBuilder game;
  game.cities.push_back({.owner = 2});
  TradeStore expected = TradeStore{};
  expected.mapSizePosition = index(MapSize::Custom);
  expected.mapWidth = 20;
  expected.mapHeight = 12;
  expected.civAdvances[1].inUse = true;  // the human player's own advances are always read
  expected.humanPlayer = 1;
  EXPECT_EQ(importGame(game), expected);
}

}  // namespace
}  // namespace ledgerwick
