// Trade routes: the value per turn, the weight a city gives its routes
// when it looks for one to give up, the outcome of adding a route, and the
// good of the route back; on the trips of the payment tests (own cities
// without a road, a foreign city across the sea between Airports, own
// cities along a railroad, Rome and Marseilles in Lu_Auto2.SAV).
#include <gtest/gtest.h>

#include "plan/trade_routes.h"

namespace ledgerwick {
namespace {

constexpr std::int8_t kWool = 1;
constexpr std::int8_t kBeads = 2;
constexpr std::int8_t kSalt = 4;
constexpr std::int8_t kCoal = 5;
constexpr std::int8_t kCopper = 6;
constexpr std::int8_t kWine = 8;
constexpr std::int8_t kSilk = 9;
constexpr std::int8_t kGems = 12;
constexpr std::int8_t kGold = 13;
constexpr std::int8_t kOil = 14;

PlanCity city(int owner, int trade) {
  PlanCity c;
  c.owner = owner;
  c.baseTrade = trade;
  return c;
}

TEST(RouteValue, ByRoadAirportsSuperhighwaysAndOwner) {
  PlanCity home = city(1, 40);
  home.airport = true;
  home.superhighways = true;
  PlanCity foreign = city(2, 30);
  foreign.airport = true;
  const struct {
    const char* what;
    const PlanCity& holder;
    const PlanCity& partner;
    int connection;
    std::int8_t good;
    int value;
  } cases[] = {
      {"own cities, no road: (12 + 9 + 4) / 8 halved", city(1, 12), city(1, 9), 0, kSilk, 1},
      {"Airports count as a road, Superhighways add one", home, foreign, 0, kOil, 18},
      {"the route back: the partner's Superhighways do not count", foreign, home, 0, kWine, 13},
      {"a railroad between own cities", city(1, 20), city(1, 16), 2, kSalt, 5},
      {"an Airport pair adds nothing to a railroad", home, foreign, 2, kOil, 22},
      {"Lu_Auto2: Rome's route to Marseilles, foreign and across the sea", city(1, 29), city(3, 6), 0, kWool, 4},
      {"food brings no trade", city(1, 29), city(3, 6), 0, kFoodSupplies, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(routeValue(c.holder, c.partner, c.connection, c.good), c.value);
  }
}

// A city with three routes weighs them by partner and gives up the lightest
// when the newcomer's bare base trade reaches that weight.
TEST(RouteAddition, ThreeRoutesReplaceTheLightest) {
  const PlanCity home = [] {
    PlanCity c = city(1, 20);
    c.routes = {{kCoal, 11}, {kWine, 12}, {kGems, 13}};
    return c;
  }();
  const std::array<int, 3> weights = {routeWeight(home, city(1, 14), 0), routeWeight(home, city(2, 10), 1),
                                      routeWeight(home, city(1, 30), 0)};
  EXPECT_EQ(weights, (std::array<int, 3>{7, 15, 15}));
  const int slot = weakestRoute(weights);
  ASSERT_EQ(slot, 0);
  const WeakestRoute weakest{slot, weights[0]};

  const RouteAddition replaced = addRoute(home, 20, 16, kSalt, weakest);
  EXPECT_EQ(replaced.change, RouteChange::Replaces);
  EXPECT_EQ(replaced.slot, 0);
  EXPECT_EQ(addRoute(home, 20, 6, kSalt, weakest).change, RouteChange::Refused);
  EXPECT_EQ(addRoute(home, 20, 7, kSalt, weakest).change, RouteChange::Replaces) << "equal weight is enough";
  EXPECT_EQ(addRoute(home, 12, 50, kWine, weakest).change, RouteChange::AlreadyThere);
  EXPECT_EQ(addRoute(home, 20, 50, kSalt, std::nullopt).change, RouteChange::Unknown) << "a partner not known";
}

TEST(RouteAddition, FreeSlotsAndFood) {
  PlanCity home = city(1, 20);
  home.routes = {{kWool, 30}};
  EXPECT_EQ(addRoute(home, 30, 6, kCopper, std::nullopt).change, RouteChange::Added) << "another good to the same partner";
  EXPECT_EQ(addRoute(home, 30, 6, kWool, std::nullopt).change, RouteChange::AlreadyThere);
  home.routes = {{kFoodSupplies, 3}, {kWine, 4}, {kGems, 5}};
  EXPECT_EQ(addRoute(home, 9, 99, kFoodSupplies, WeakestRoute{1, 0}).change, RouteChange::Refused)
      << "a second food route never replaces";
  home.estimated = {Estimate::Routes};
  EXPECT_EQ(addRoute(home, 9, 99, kWine, WeakestRoute{1, 0}).change, RouteChange::Unknown);
}

TEST(ReverseGood, BandsOfTheRouteBack) {
  const struct {
    const char* what;
    std::array<std::int8_t, 3> destinationSupply;
    std::array<std::int8_t, 3> homeDemand;
    std::int8_t carried;
    ReverseGood good;
  } cases[] = {
      {"a supply home demands wins for certain", {kWine, kWool, -kCoal}, {kWool, kGems, kOil}, kSilk,
       {1u << kWool, kWool, false}},
      {"two unshipped supplies: either, the later likelier", {kBeads, -kSalt, kGold}, {kSilk, kGems, -kSalt}, kCopper,
       {(1u << kBeads) | (1u << kGold), kGold, true}},
      {"the carried good is skipped", {kBeads, -kSalt, kGold}, {kSilk, kGems, -kSalt}, kGold,
       {1u << kBeads, kBeads, false}},
      {"a demand met at home does not raise the band", {kSalt, kWine, 3}, {-kSalt, 0, 7}, kSilk,
       {(1u << kSalt) | (1u << kWine) | (1u << 3), 3, true}},
      {"shipped supplies only", {-kSalt, -kWine, kSilk}, {0, 3, 7}, kSilk, {(1u << kSalt) | (1u << kWine), kWine, true}},
      {"Hides as they are", {0, kWine, kSilk}, {0, 3, 7}, kWine, {1u << 0, 0, false}},
      {"nothing left: food", {kSilk, -kSilk, kSilk}, {0, 3, 7}, kSilk, {0, kFoodSupplies, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ReverseGood good = reverseGood(c.destinationSupply, c.homeDemand, c.carried);
    EXPECT_EQ(good.candidates, c.good.candidates);
    EXPECT_EQ(good.likeliest, c.good.likeliest);
    EXPECT_EQ(good.random, c.good.random);
  }
}

}  // namespace
}  // namespace ledgerwick
