// The game's own answer beside the results: for a city of a saved game the
// stored lists, their schedule and the rule at the next recompute; for any
// city the rule estimated from the fields.
#include "form_test_helpers.h"
#include "game_rule_cities.h"
#include "answer/game_rule_from_fields.h"
#include "store_helpers.h"
#include "stored_lists.h"

namespace ledgerwick::testing {
namespace {

using enum Commodity;

// Marseilles as the import leaves it: the fields the player has seen and
// what the game says of it.
TradeStore savedGameWithMarseilles(std::optional<GameLists> stored) {
  const test::ScoredCity& marseilles = test::kScoredCities[0];
  TradeStore store;
  store.mapSizePosition = index(MapSize::Custom);
  store.mapWidth = 100;
  store.mapHeight = 80;
  setCities(store, {"Marseilles"});
  City& city = store.cities[0];
  city.civ = index(Civ::French);
  city.cityNumber = 30;
  city.size = 5;
  city.x = 17;
  city.y = 73;
  city.continent = 12;
  city.terrain[index(TerrainType::Ocean)] = 14;
  city.game = GameCity{.owner = 3,
                       .stored = stored,
                       .schedule = RecomputeSchedule{3, 13, false},
                       .ruleInputs = marseilles.inputs,
                       .forecast = gameRule(marseilles.inputs)};
  return store;
}

TEST(GameAnswer, ACityTypedInGetsTheRuleFromItsFieldsAsAnEstimate) {
  TradeForm form;
  addCity(form, "Typed");
  type(form, NumericField::CitySize, "6");
  type(form, tileField(TerrainType::Grassland), "9");
  const GameAnswer& game = form.controls().game;
  EXPECT_FALSE(game.fromSavedGame);
  EXPECT_FALSE(game.stored);
  EXPECT_FALSE(game.schedule);
  EXPECT_FALSE(game.atNextRecompute);
  ASSERT_TRUE(game.fromFields);
  EXPECT_TRUE(game.fromFields->estimate);
  EXPECT_EQ(*game.fromFields, estimateGameRule(form.controls().inputs));
  EXPECT_EQ(game.rule(), &*game.fromFields);

  // What the game cannot hold leaves no estimate, and says why.
  type(form, NumericField::CitySize, "200");
  EXPECT_FALSE(form.controls().game.fromFields);
  EXPECT_NE(form.controls().game.fieldsProblem.find("City Size"), std::string::npos);
  EXPECT_EQ(form.controls().game.rule(), nullptr);
}

TEST(GameAnswer, ACityOfASavedGameShowsWhatTheGameStoredAndWillCompute) {
  const GameLists stale{{listed(Wool), listed(Beads), listed(Cloth)}, {listed(Salt), listed(Coal), listed(Copper)}};
  TradeForm form;
  form.adoptSavedGame(savedGameWithMarseilles(stale), "Lu_Auto2.SAV");
  const GameAnswer& game = form.controls().game;
  EXPECT_TRUE(game.fromSavedGame);
  EXPECT_FALSE(game.unseen);
  EXPECT_EQ(game.stored, stale);
  EXPECT_EQ(game.schedule, (RecomputeSchedule{3, 13, false}));
  ASSERT_TRUE(game.atNextRecompute);
  EXPECT_EQ(game.atNextRecompute->lists, test::kScoredCities[0].lists);
  EXPECT_FALSE(game.atNextRecompute->estimate);
  EXPECT_EQ(game.rule(), &*game.atNextRecompute);
  EXPECT_TRUE(game.fromFields);  // the fields give their own estimate beside it

  // Editing the city changes the estimate, never what the game stored.
  type(form, NumericField::CitySize, "12");
  EXPECT_EQ(form.controls().game.stored, stale);
  EXPECT_EQ(form.controls().game.atNextRecompute, game.atNextRecompute);
}

TEST(GameAnswer, ACityThePlayerHasNotSeenSaysSo) {
  TradeStore store = savedGameWithMarseilles(std::nullopt);
  store.cities[0].terrain = {};
  TradeForm form;
  form.adoptSavedGame(store, "Lu_Auto2.SAV");
  EXPECT_TRUE(form.controls().game.unseen);
  EXPECT_FALSE(form.controls().game.stored);
}

}  // namespace
}  // namespace ledgerwick::testing
