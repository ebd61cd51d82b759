// The game's rule on four fresh cities of real saved games, and the steps from
// scores to lists: ranking, position slots and blocked marks.
#include <gtest/gtest.h>

#include "core/ledgerwick_error.h"
#include "game_rule_cities.h"

namespace ledgerwick {
namespace {

using test::advancesOf;
using test::bitsOf;
using test::kScoredCities;

TEST(GameRule, FreshCitiesOfRealGames) {
  for (const test::ScoredCity& city : kScoredCities) {
    SCOPED_TRACE(city.name);
    const GameRuleResult result = gameRule(city.inputs);
    EXPECT_EQ(result.supplyScores, city.supply);
    EXPECT_EQ(result.demandScores, city.demand);
    EXPECT_EQ(result.lists, city.lists);
    EXPECT_FALSE(result.estimate);
  }
}

// A city with no tile, size 0 and no advance at (0, 0) of a 0 x 0 map
// scores supply 1 for Silk, 2 for Gold, -1 for Oil and Uranium and 0 for
// the rest; demand 1,000,000 for Dye, 46 for Beads, 4 for Wine and 0 for the
// rest.  Both position slots are 0 (Hides).
GameRuleInputs emptyCity(std::initializer_list<TechFlag> advances = {}) { return {.advances = advancesOf(advances)}; }

TEST(GameRule, RankingAndPositionSlots) {
  const struct {
    const char* what;
    GameRuleInputs inputs;
    GameLists lists;
  } cases[] = {
      // Of the ten supply scores of 0 the highest commodity comes first; a
      // score of 0 is chosen.  Slot b equals slot a and so counts as used;
      // a (Hides) is unused and replaces the middle demand.
      {"ties go to the higher commodity", emptyCity(), storedLists({13, 9, 12}, {7, 0, 8})},
      // b is used and no supply is Oil or Uranium: Oil replaces the middle supply.
      {"Oil for a used slot b", emptyCity({TechFlag::Industrialization}), storedLists({13, 14, 12}, {7, 0, 8})},
      // Uranium supply scores 0 and ranks first of the ties; with Uranium
      // already supplied, Oil does not replace the middle supply.
      {"no Oil beside Uranium", emptyCity({TechFlag::Industrialization, TechFlag::NuclearFission}),
       storedLists({13, 9, 15}, {7, 0, 8})},
      // Orleans: both slots are 12 (Gems), which it supplies; Uranium
      // replaces the middle demand once the owner knows Nuclear Fission.
      {"Uranium for a used slot a",
       [] {
         GameRuleInputs in = kScoredCities[3].inputs;
         in.advances = advancesOf({TechFlag::NuclearFission});
         return in;
       }(),
       storedLists({8, 0, 12}, {6, 15, 11})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gameRule(c.inputs).lists, c.lists) << c.what;
  }
}

// Goods already carried show negative, after the position slots have been
// placed; Hides cannot show it.  Marseilles: supplies 2, 4, 13 and demands
// 6, 10, 0, where 10 (Silver) comes from its position.
TEST(GameRule, CarriedGoodsShowBlocked) {
  const struct {
    const char* what;
    std::uint16_t out;
    std::uint16_t in;
    GameLists lists;
  } cases[] = {
      {"nothing carried", 0, 0, storedLists({2, 4, 13}, {6, 10, 0})},
      {"a route carrying Salt", bitsOf({Commodity::Salt}), 0, storedLists({2, -4, 13}, {6, 10, 0})},
      {"supplies carried, also Hides and goods off the list",
       bitsOf({Commodity::Hides, Commodity::Beads, Commodity::Gold, Commodity::Wool}), 0,
       storedLists({-2, 4, -13}, {6, 10, 0})},
      {"routes back carrying Copper, Hides and the slot's Silver", 0,
       bitsOf({Commodity::Copper, Commodity::Hides, Commodity::Silver}), storedLists({2, 4, 13}, {-6, -10, 0})},
      {"each side marks only its own list", bitsOf({Commodity::Copper}), bitsOf({Commodity::Salt}),
       storedLists({2, 4, 13}, {6, 10, 0})},
  };
  for (const auto& c : cases) {
    GameRuleInputs in = kScoredCities[0].inputs;
    in.carriedOut = c.out;
    in.carriedIn = c.in;
    EXPECT_EQ(gameRule(in).lists, c.lists) << c.what;
  }
}

TEST(GameRule, ListEntryTexts) {
  EXPECT_EQ(gameListEntryText({Commodity::Silk, false}), "Silk");
  EXPECT_EQ(gameListEntryText({Commodity::Silk, true}), "(Silk)");
  EXPECT_EQ(gameListEntryText({Commodity::Hides, false}), "Hides");
  EXPECT_EQ(gameListEntryText({Commodity::Uranium, true}), "(Uranium)");
  EXPECT_EQ(gameListText({{{Commodity::Silk, false}, {Commodity::Coal, true}, {Commodity::Wine, false}}}),
            "Silk, (Coal), Wine");
}

}  // namespace
}  // namespace ledgerwick
