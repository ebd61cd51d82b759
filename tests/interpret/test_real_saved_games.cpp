// Five saved games written by the game itself (real_games.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/ledgerwick_error.h"
#include "files/saved_game/game_bits.h"
#include "files/saved_game/saved_game_format.h"
#include "import_helpers.h"
#include "named_rows.h"
#include "real_games.h"
#include "rules/advances.h"
#include "rules/improvements.h"
#include "rules/units.h"

namespace ledgerwick {
namespace {

using test::RealGame;
using test::realGame;

class RealSavedGame : public ::testing::TestWithParam<RealGame> {
 protected:
  void SetUp() override {
    // Absent, the test body does not run.
    if (const auto bytes = realGame(GetParam().file)) bytes_ = *bytes;
  }
  std::vector<std::uint8_t> bytes_;
};

TEST_P(RealSavedGame, ImportsItsCities) {
  const RealGame& game = GetParam();
  const TradeStore store = test::importStore(readSavedGame(bytes_));
  EXPECT_EQ(store.mapSizePosition, index(MapSize::Custom));
  EXPECT_EQ(store.mapWidth, game.width);
  EXPECT_EQ(store.mapHeight, game.height);
  EXPECT_EQ(readSavedGameFormat(ByteReader(bytes_)).flat, game.flat);
  ASSERT_EQ(store.cityCount(), game.owned + game.known);
  EXPECT_EQ(store.humanPlayer, game.humanPlayer);
  EXPECT_TRUE(store.civAdvances[static_cast<std::size_t>(game.humanCiv)].inUse);

  int owned = 0;
  for (int k = 0; k < store.cityCount(); ++k) {
    const City& city = store.cities[static_cast<std::size_t>(k)];
    const std::string& name = city.name;
    SCOPED_TRACE(name);
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name.find('\0'), std::string::npos);
    EXPECT_GE(city.x, 0);
    EXPECT_LT(city.x, game.width);
    EXPECT_GE(city.y, 0);
    EXPECT_LT(city.y, game.height);
    if (k > 0) {
      EXPECT_GT(city.cityNumber, store.cities[static_cast<std::size_t>(k - 1)].cityNumber);
    }
    // Every city taken carries what the game says of its record.
    ASSERT_TRUE(city.game);
    EXPECT_TRUE(city.game->stored && city.game->schedule && city.game->ruleInputs);
    if (city.civ != game.humanCiv) continue;
    ++owned;
    EXPECT_GT(city.continent, 0);
    EXPECT_GT(store.continentSizes[static_cast<std::size_t>(city.continent)], 0);
    EXPECT_GE(test::countedTiles(city), 13);
    EXPECT_LE(test::countedTiles(city), 33);
    EXPECT_LE(city.river, 21);
    EXPECT_LE(city.roads, 21);
  }
  EXPECT_EQ(owned, game.owned);
}

// Every length short of the city table fails cleanly; once the city table
// is complete the rest of the file is not needed and the import is whole.
TEST_P(RealSavedGame, TruncatedCopiesFailCleanly) {
  const TradeStore whole = test::importStore(readSavedGame(bytes_));
  bool imported = false;
  for (std::size_t length = 0; length < bytes_.size(); length += 13) {
    try {
      const TradeStore part = test::importStore(readSavedGame(std::span(bytes_.data(), length)));
      EXPECT_EQ(part, whole) << length << " bytes";
      imported = true;
    } catch (const LedgerwickError&) {
      EXPECT_FALSE(imported) << length << " bytes fail after a shorter copy imported";
    }
  }
  EXPECT_TRUE(imported) << "no copy short of the whole file imported";
}

// The standard rules as the games hold them: the count of advances, one
// Palace for the human player and none twice for anybody, and Caravans and
// Freight that carry a good or food.
TEST_P(RealSavedGame, HoldsTheStandardRules) {
  if (bytes_.empty()) return;
  const SavedGame game = readSavedGame(bytes_);
  EXPECT_EQ(game.rulesAdvanceCount, advance::kStandardCount);
  std::array<int, kPlayerCount> palaces{};
  for (const SavedCity& city : game.cities) {
    if (city.inUse && city.owner < kPlayerCount && hasGameBit(city.improvementBits, improvement::kPalace)) {
      ++palaces[city.owner];
    }
  }
  EXPECT_EQ(palaces[static_cast<std::size_t>(GetParam().humanPlayer)], 1);
  EXPECT_LE(*std::max_element(palaces.begin(), palaces.end()), 1);
  for (const SavedUnit& unit : game.units) {
    if (unit.inUse && unit_type::carriesTrade(unit.type)) EXPECT_LT(unit.cargo, kCommodityCount) << "unit " << unit.id;
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RealSavedGame, ::testing::ValuesIn(test::kRealGames),
                         [](const ::testing::TestParamInfo<RealGame>& info) {
                           return test::testNameFrom(info.param.file);
                         });

TEST(RealSavedGames, NotableCities) {
  const auto si = realGame("Si_Auto2.SAV");
  const auto research = realGame("research_03_americans_met_romans.sav");
  const auto stubear = realGame("20251012_stubear.sav");
  if (!si || !research || !stubear) return;

  // A name with old bytes after its NUL.
  const TradeStore siStore = test::importStore(readSavedGame(*si));
  const auto named = [](const std::string& name) { return [name](const City& city) { return city.name == name; }; };
  EXPECT_TRUE(std::any_of(siStore.cities.begin(), siStore.cities.end(), named("BOB")));

  // The foreign city the Americans met, with the size they know.
  const TradeStore researchStore = test::importStore(readSavedGame(*research));
  const auto rome = std::find_if(researchStore.cities.begin(), researchStore.cities.end(), named("Rome"));
  ASSERT_NE(rome, researchStore.cities.end());
  const City& romeCity = *rome;
  EXPECT_EQ(romeCity.civ, index(Civ::Romans));
  EXPECT_EQ(romeCity.size, 3);
  EXPECT_EQ(romeCity.cityNumber, 1);

  // The human player holds the embassy wonder: every civilization's advances.
  const TradeStore stubearStore = test::importStore(readSavedGame(*stubear));
  const int inUse =
      static_cast<int>(std::count_if(stubearStore.civAdvances.begin(), stubearStore.civAdvances.begin() + 21,
                                     [](const CivAdvances& a) { return a.inUse; }));
  EXPECT_EQ(inUse, 7);
}

}  // namespace
}  // namespace ledgerwick
