// What a delivery meets on arrival: the stored lists until the
// destination's next recompute, the rule's forecast after it, and within
// the turn of the recompute the order in which the players move.
#include <gtest/gtest.h>

#include "plan/arrival.h"
#include "stored_lists.h"

namespace ledgerwick {
namespace {

using enum Commodity;

constexpr int kSavedTurn = 120;
constexpr int kPlayer = 3;
// demands Silk, Gold, Dye
const GameLists kStored{{listed(Hides), listed(Wool), listed(Beads)}, {listed(Silk), listed(Gold), listed(Dye)}};
// Dye gives way to Salt
const GameLists kForecast{{listed(Hides), listed(Wool), listed(Beads)}, {listed(Silk), listed(Gold), listed(Salt)}};

PlanCity cityRecomputedIn(std::optional<int> turns, int owner, bool withForecast = true) {
  PlanCity city;
  city.owner = owner;
  city.lists = kStored;
  city.nextRecomputeIn = turns;
  if (withForecast) city.nextLists = kForecast;
  return city;
}

std::optional<TravelTime> inTurns(int turns) { return TravelTime{.turns = static_cast<std::int16_t>(turns)}; }

TEST(Arrival, TheStoredListsHoldUntilTheRecompute) {
  const struct {
    const char* what;
    std::optional<int> recomputeIn;
    int owner;
    std::optional<TravelTime> travel;
    std::optional<bool> before;
    bool forecast;
  } cases[] = {
      {"arrives this turn, recompute next turn", 1, 5, inTurns(1), true, false},
      {"arrives in the turn of the recompute, owner moves later", 3, 5, inTurns(4), true, false},
      {"arrives in the turn of the recompute, owner moved first", 3, 1, inTurns(4), false, true},
      {"own city: its lists are recomputed before its units move", 3, kPlayer, inTurns(4), false, true},
      {"arrives a turn after the recompute", 3, 5, inTurns(5), false, true},
      {"the owner recomputes later in the saved turn", 0, 5, inTurns(1), true, false},
      {"no schedule: a city list", std::nullopt, 5, inTurns(9), std::nullopt, false},
      {"it cannot get there", 3, 5, std::nullopt, std::nullopt, false},
  };
  for (const auto& c : cases) {
    const PlanCity city = cityRecomputedIn(c.recomputeIn, c.owner);
    const Arrival arrival = arrivalAt(city, kPlayer, kSavedTurn, c.travel);
    EXPECT_EQ(arrival.beforeRecompute, c.before) << c.what;
    EXPECT_EQ(arrival.forecast, c.forecast) << c.what;
    EXPECT_EQ(*arrival.lists, c.forecast ? kForecast : kStored) << c.what;
  }
}

TEST(Arrival, TheTurnOfArrivalCountsTheSavedTurnAsTheFirst) {
  const PlanCity city = cityRecomputedIn(10, 5);
  EXPECT_EQ(arrivalAt(city, kPlayer, kSavedTurn, inTurns(1)).turn, kSavedTurn);
  EXPECT_EQ(arrivalAt(city, kPlayer, kSavedTurn, inTurns(7)).turn, kSavedTurn + 6);
}

// Past the recompute without a forecast the stored lists stand in, but
// they are a guess as much as the rule's would be.
TEST(Arrival, AfterTheRecomputeWithoutAForecastTheStoredListsAreAGuess) {
  const PlanCity city = cityRecomputedIn(2, 5, /*withForecast=*/false);
  const Arrival arrival = arrivalAt(city, kPlayer, kSavedTurn, inTurns(6));
  EXPECT_EQ(arrival.beforeRecompute, false);
  EXPECT_TRUE(arrival.forecast);
  EXPECT_EQ(*arrival.lists, kStored);
}

TEST(Arrival, HomeStillSuppliesAGoodItKeepsOrShipsAlready) {
  PlanCity home;
  EXPECT_EQ(stillSupplied(home, Beads), std::nullopt) << "no forecast";
  home.nextLists =
      GameLists{{listed(Hides), blocked(Copper), listed(Beads)}, {listed(Silk), listed(Gold), listed(Salt)}};
  EXPECT_EQ(stillSupplied(home, Beads), true);
  EXPECT_EQ(stillSupplied(home, Copper), true) << "Copper, already shipped, stays listed";
  EXPECT_EQ(stillSupplied(home, Dye), false);
}

}  // namespace
}  // namespace ledgerwick
