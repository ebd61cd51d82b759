// The game's rule against the lists the game itself stored in the five
// real saved games: every city the game recomputed in its latest turn
// ("fresh") must come out as stored, blocked marks included.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "interpret/saved_trade_state.h"
#include "game_rule_cities.h"
#include "named_rows.h"
#include "real_games.h"

namespace ledgerwick {
namespace {

using test::RealGame;

// Each game read once; nothing when it is absent or unread, and then the
// test returns at once (real_games.h).
const SavedTradeState* stateOf(const std::string& file) {
  return test::readOnce<SavedTradeState>(
      file, [](const std::vector<std::uint8_t>& bytes) { return readSavedTradeState(readSavedGame(bytes)); });
}

class RealGameSchedule : public ::testing::TestWithParam<RealGame> {};

// Every city of the table is readable, and the schedule finds exactly the
// fresh cities, among them some of civilizations after the human player.
TEST_P(RealGameSchedule, FindsTheFreshCities) {
  const SavedTradeState* state = stateOf(GetParam().file);
  if (!state) return;
  std::set<int> fresh;
  for (std::size_t slot = 0; slot < state->cities.size(); ++slot) {
    const GameCity& city = state->cities[slot];
    ASSERT_TRUE(city.stored && city.schedule && city.ruleInputs) << "slot " << slot;
    if (city.schedule->fresh) fresh.insert(static_cast<int>(slot));
  }
  EXPECT_EQ(fresh, GetParam().freshSlots);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RealGameSchedule, ::testing::ValuesIn(test::kRealGames),
                         [](const auto& info) { return test::testNameFrom(info.param.file); });

struct FreshCity {
  const char* file;
  int slot;
};

void PrintTo(const FreshCity& city, std::ostream* out) { *out << city.file << ", slot " << city.slot; }

std::vector<FreshCity> freshCities() {
  std::vector<FreshCity> cities;
  for (const RealGame& game : test::kRealGames) {
    for (int slot : game.freshSlots) cities.push_back({game.file, slot});
  }
  return cities;
}

class RealFreshCity : public ::testing::TestWithParam<FreshCity> {};

TEST_P(RealFreshCity, RuleGivesTheStoredLists) {
  const SavedTradeState* state = stateOf(GetParam().file);
  if (!state) return;
  const GameCity& city = state->cities.at(static_cast<std::size_t>(GetParam().slot));
  ASSERT_TRUE(city.stored && city.ruleInputs);
  EXPECT_EQ(gameRule(*city.ruleInputs).lists, *city.stored);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RealFreshCity, ::testing::ValuesIn(freshCities()), [](const auto& info) {
  return test::testNameFrom(info.param.file) + "_slot_" + std::to_string(info.param.slot);
});

// The four fresh cities of the rule's tests as read from their games: the
// census of the true map, the continent table, the owner, buildings and
// carried goods, and so the game's scores.
TEST(RealGameLists, FreshCitiesAsRead) {
  for (const test::ScoredCity& scored : test::kScoredCities) {
    SCOPED_TRACE(scored.name);
    const SavedTradeState* state = stateOf(scored.file);
    if (!state) return;
    const GameRuleInputs& expected = scored.inputs;
    const GameCity& city = state->cities.at(static_cast<std::size_t>(expected.slot));
    ASSERT_TRUE(city.ruleInputs);
    const GameRuleInputs& read = *city.ruleInputs;
    EXPECT_EQ(read.terrain, expected.terrain);
    EXPECT_EQ(read.rivers, expected.rivers);
    EXPECT_EQ(read.roads, expected.roads);
    EXPECT_EQ(read.x, expected.x);
    EXPECT_EQ(read.y, expected.y);
    EXPECT_EQ(read.width, expected.width);
    EXPECT_EQ(read.height, expected.height);
    EXPECT_EQ(read.size, expected.size);
    EXPECT_EQ(read.continent, expected.continent);
    EXPECT_EQ(read.continentSize, expected.continentSize);
    EXPECT_EQ(read.advanceCount, expected.advanceCount);
    EXPECT_EQ(read.tribe, expected.tribe);
    EXPECT_EQ(read.buildings, expected.buildings);
    EXPECT_EQ(read.michelangelo, expected.michelangelo);
    EXPECT_EQ(read.combustionInGame, expected.combustionInGame);
    EXPECT_EQ(read.carriedOut, expected.carriedOut);
    EXPECT_EQ(read.carriedIn, expected.carriedIn);
    const GameRuleResult result = gameRule(read);
    EXPECT_EQ(result.supplyScores, scored.supply);
    EXPECT_EQ(result.demandScores, scored.demand);
    EXPECT_EQ(*city.stored, scored.lists);
  }
}

}  // namespace
}  // namespace ledgerwick
