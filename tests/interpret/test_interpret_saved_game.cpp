// A saved game interpreted once for its player: the city list and the
// caravan plan's world come from one reading of the game's trade, so they
// agree on every city they share, and both follow the one test of which
// cities the player knows.
#include <gtest/gtest.h>

#include <vector>

#include "core/known_to.h"
#include "interpret/interpret_saved_game.h"
#include "named_rows.h"
#include "real_games.h"
#include "saved_game_builder.h"

namespace ledgerwick {
namespace {

using test::RealGame;
using test::SavedGameBuilder;

class InterpretedRealGame : public ::testing::TestWithParam<RealGame> {};

TEST_P(InterpretedRealGame, TheCityListAndThePlanWorldAgreeOnEveryCityTheyShare) {
  const auto bytes = test::realGame(GetParam().file);
  if (!bytes) return;
  const SavedGame game = readSavedGame(*bytes);
  const InterpretedGame meaning = interpretSavedGame(game, GetParam().humanPlayer);
  ASSERT_TRUE(meaning.world) << meaning.planProblem;
  const PlanWorld& world = *meaning.world;

  int shared = 0;
  for (const City& city : meaning.store.cities) {
    SCOPED_TRACE(city.name);
    const PlanCity* planned = world.city(city.cityNumber);
    // The list keeps what the record of a city gone still shows; the plan
    // leaves it out.
    if (!game.cities[static_cast<std::size_t>(city.cityNumber)].inUse) {
      EXPECT_FALSE(planned);
      continue;
    }
    ASSERT_TRUE(planned && city.game);
    EXPECT_EQ(planned->name, city.name);
    EXPECT_TRUE(planned->knownTo(GetParam().humanPlayer)) << "the list holds only cities the player knows";
    ASSERT_TRUE(city.game->forecast && city.game->schedule);
    EXPECT_EQ(planned->nextLists, city.game->forecast->lists);
    EXPECT_EQ(planned->nextRecomputeIn, city.game->schedule->nextRecomputeIn);
    ++shared;
  }
  EXPECT_GT(shared, 0);

  // A city of the world the player knows is in the list, and one the list
  // leaves out is unknown to the player.
  std::vector<bool> listed(world.cities.size());
  for (const City& city : meaning.store.cities) listed[static_cast<std::size_t>(city.cityNumber)] = true;
  for (std::size_t slot = 0; slot < game.cities.size(); ++slot) {
    const SavedCity& record = game.cities[slot];
    if (!record.inUse) continue;
    EXPECT_EQ(listed[slot], knownToPlayer(record.owner, record.knownBy, GetParam().humanPlayer)) << "slot " << slot;
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, InterpretedRealGame, ::testing::ValuesIn(test::kRealGames),
                         [](const ::testing::TestParamInfo<RealGame>& info) {
                           return test::testNameFrom(info.param.file);
                         });

TEST(InterpretSavedGame, AGameThePlanCannotTakeStillGivesItsCitiesAndSaysWhy) {
  SavedGameBuilder older;
  older.version = 39;
  older.playerMask = 0x02;
  older.cities = {test::SavedCity{.owner = 1, .name = "Home"}};
  const InterpretedGame meaning = interpretSavedGame(readSavedGame(older.bytes()), 1);
  ASSERT_EQ(meaning.store.cityCount(), 1);
  EXPECT_FALSE(meaning.store.cities[0].game) << "a layout without lists carries none";
  EXPECT_FALSE(meaning.world);
  EXPECT_EQ(meaning.planProblem, "the caravan plan reads saved games of versions 40 to 44, and this one is version 39");
}

}  // namespace
}  // namespace ledgerwick
