// The game's rule on the cities of its worked check, and the steps from
// scores to lists: ranking, position slots and blocked marks.
#include <gtest/gtest.h>

#include "game_rule_cities.h"

namespace ledgerwick {
namespace {

using test::kWorkedCities;

TEST(GameRule, WorkedCheck) {
  for (const test::WorkedCity& city : kWorkedCities) {
    SCOPED_TRACE(city.name);
    const GameRuleResult result = gameRule(city.inputs);
    EXPECT_EQ(result.supplyScores, city.supply);
    EXPECT_EQ(result.demandScores, city.demand);
    EXPECT_EQ(result.lists, city.lists);
    EXPECT_FALSE(result.estimate);
  }
}

}  // namespace
}  // namespace ledgerwick
