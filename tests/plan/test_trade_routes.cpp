// Trade routes: the value per turn, the weight a city gives its routes
// when it looks for one to give up, the outcome of adding a route, and the
// good of the route back; on the trips of the payment tests (own cities
// without a road, a foreign city across the sea between Airports, own
// cities along a railroad, Rome and Marseilles in Lu_Auto2.SAV).
#include <gtest/gtest.h>

#include "plan/trade_routes.h"
#include "stored_lists.h"

namespace ledgerwick {
namespace {

// Builds a plan city from only its owner and base trade, leaving every other field at its default,
// so each case sets just what it tests.
PlanCity city(int owner, int trade) {
  PlanCity c;
  c.owner = owner;
  c.baseTrade = trade;
  return c;
}

// Each case calls routeValue for the holder's side of one route; the first traces as (12 + 9 + 4)
// / 8 = 3, halved to 1.
TEST(RouteValue, ByRoadAirportsSuperhighwaysAndOwner) {
  PlanCity home = city(1, 40);
  home.airport = true;
  home.superhighways = true;
  PlanCity foreign = city(2, 30);
  foreign.airport = true;
  const struct {
    const char* what;
    // The city that earns the value; swapping holder and partner gives the route back, where only
    // the holder's Superhighways count (18 one way, 13 back).
    const PlanCity& holder;
    const PlanCity& partner;
    // The cases pass 0 where the cities have no road between them and 2 for a railroad.
    int connection;
    Cargo good;
    int value;
  } cases[] = {
      {"own cities, no road: (12 + 9 + 4) / 8 halved", city(1, 12), city(1, 9), 0, Commodity::Silk, 1},
      {"Airports count as a road, Superhighways add one", home, foreign, 0, Commodity::Oil, 18},
      {"the route back: the partner's Superhighways do not count", foreign, home, 0, Commodity::Wine, 13},
      {"a railroad between own cities", city(1, 20), city(1, 16), 2, Commodity::Salt, 5},
      {"an Airport pair adds nothing to a railroad", home, foreign, 2, Commodity::Oil, 22},
      {"Lu_Auto2: Rome's route to Marseilles, foreign and across the sea", city(1, 29), city(3, 6), 0, Commodity::Wool,
       4},
      {"food brings no trade", city(1, 29), city(3, 6), 0, kFoodSupplies, 0},
  };
  for (const auto& c : cases) {
    // Labels any failed expectation below with the case's text, since all cases share one loop.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(routeValue(c.holder, c.partner, c.connection, c.good), c.value);
  }
}

// A city with three routes weighs them by partner and gives up the lightest
// when the newcomer's bare base trade reaches that weight.
TEST(RouteAddition, ThreeRoutesReplaceTheLightest) {
  const PlanCity home = [] {
    PlanCity c = city(1, 20);
    // Each route pairs a good with a partner number; addRoute matches a newcomer against these
    // pairs by both.
    c.routes = {{Commodity::Coal, 11}, {Commodity::Wine, 12}, {Commodity::Gems, 13}};
    return c;
  }();
  // Weighs each existing route by its partner and connection; the weakest weight decides whether a
  // newcomer may replace a route.
  const std::array<int, 3> weights = {routeWeight(home, city(1, 14), 0), routeWeight(home, city(2, 10), 1),
                                      routeWeight(home, city(1, 30), 0)};
  EXPECT_EQ(weights, (std::array<int, 3>{7, 15, 15}));
  // The lowest weight, 7, lies in slot 0, so that route is the one given up.
  const int slot = weakestRoute(weights);
  ASSERT_EQ(slot, 0);
  const WeakestRoute weakest{slot, weights[0]};

  // Partner 20 with base trade 16 against the weakest weight 7: 16 ≥ 7, so the route replaces slot
  // 0.
  const RouteAddition replaced = addRoute(home, 20, 16, Commodity::Salt, weakest);
  EXPECT_EQ(replaced.change, RouteChange::Replaces);
  EXPECT_EQ(replaced.slot, 0);
  // Base trade 6 falls below the weight 7, so the city keeps its three routes.
  EXPECT_EQ(addRoute(home, 20, 6, Commodity::Salt, weakest).change, RouteChange::Refused);
  EXPECT_EQ(addRoute(home, 20, 7, Commodity::Salt, weakest).change, RouteChange::Replaces) << "equal weight is enough";
  // Partner 12 already carries Wine, so the trade offered does not matter.
  EXPECT_EQ(addRoute(home, 12, 50, Commodity::Wine, weakest).change, RouteChange::AlreadyThere);
  // With all slots full and no weakest route given, the outcome cannot be decided.
  EXPECT_EQ(addRoute(home, 20, 50, Commodity::Salt, std::nullopt).change, RouteChange::Unknown)
      << "a partner not known";
}

TEST(RouteAddition, FreeSlotsAndFood) {
  PlanCity home = city(1, 20);
  home.routes = {{Commodity::Wool, 30}};
  // A route to an existing partner with a new good fills a free slot.
  EXPECT_EQ(addRoute(home, 30, 6, Commodity::Copper, std::nullopt).change, RouteChange::Added)
      << "another good to the same partner";
  EXPECT_EQ(addRoute(home, 30, 6, Commodity::Wool, std::nullopt).change, RouteChange::AlreadyThere);
  home.routes = {{kFoodSupplies, 3}, {Commodity::Wine, 4}, {Commodity::Gems, 5}};
  // A food route already holds slot 0, so even trade 99 against weight 0 is refused.
  EXPECT_EQ(addRoute(home, 9, 99, kFoodSupplies, WeakestRoute{1, 0}).change, RouteChange::Refused)
      << "a second food route never replaces";
  // Once the routes are only estimated, no outcome is given even where one would otherwise follow.
  home.estimated = {Estimate::Routes};
  EXPECT_EQ(addRoute(home, 9, 99, Commodity::Wine, WeakestRoute{1, 0}).change, RouteChange::Unknown);
}

TEST(ReverseGood, BandsOfTheRouteBack) {
  using C = Commodity;
  // Turns a good into its bit in the candidates mask, by the good's index.
  const auto bit = [](Commodity good) { return static_cast<std::uint16_t>(1u << index(good)); };
  const struct {
    const char* what;
    GameList destinationSupply;
    GameList homeDemand;
    Commodity carried;
    // Holds the mask of possible goods, the likeliest one, and whether the choice among them is
    // random.
    ReverseGood good;
  } cases[] = {
      {"a supply home demands wins for certain",
       {listed(C::Wine), listed(C::Wool), blocked(C::Coal)},
       {listed(C::Wool), listed(C::Gems), listed(C::Oil)},
       C::Silk,
       {bit(C::Wool), C::Wool, false}},
      {"two unshipped supplies: either, the later likelier",
       {listed(C::Beads), blocked(C::Salt), listed(C::Gold)},
       {listed(C::Silk), listed(C::Gems), blocked(C::Salt)},
       C::Copper,
       {static_cast<std::uint16_t>(bit(C::Beads) | bit(C::Gold)), C::Gold, true}},
      {"the carried good is skipped",
       {listed(C::Beads), blocked(C::Salt), listed(C::Gold)},
       {listed(C::Silk), listed(C::Gems), blocked(C::Salt)},
       C::Gold,
       {bit(C::Beads), C::Beads, false}},
      {"a demand met at home does not raise the band",
       {listed(C::Salt), listed(C::Wine), listed(C::Cloth)},
       {blocked(C::Salt), listed(C::Hides), listed(C::Dye)},
       C::Silk,
       {static_cast<std::uint16_t>(bit(C::Salt) | bit(C::Wine) | bit(C::Cloth)), C::Cloth, true}},
      {"shipped supplies only",
       {blocked(C::Salt), blocked(C::Wine), listed(C::Silk)},
       {listed(C::Hides), listed(C::Cloth), listed(C::Dye)},
       C::Silk,
       {static_cast<std::uint16_t>(bit(C::Salt) | bit(C::Wine)), C::Wine, true}},
      {"Hides as they are",
       {listed(C::Hides), listed(C::Wine), listed(C::Silk)},
       {listed(C::Hides), listed(C::Cloth), listed(C::Dye)},
       C::Wine,
       {bit(C::Hides), C::Hides, false}},
      {"nothing left: food",
       {listed(C::Silk), blocked(C::Silk), listed(C::Silk)},
       {listed(C::Hides), listed(C::Cloth), listed(C::Dye)},
       C::Silk,
       {0, kFoodSupplies, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Picks the good sent back from the destination's supply, the home's demand, and the good the
    // route already carries, which is never chosen.
    const ReverseGood good = reverseGood(c.destinationSupply, c.homeDemand, c.carried);
    // Compared field by field, so a failure names the field that differs.
    EXPECT_EQ(good.candidates, c.good.candidates);
    EXPECT_EQ(good.likeliest, c.good.likeliest);
    EXPECT_EQ(good.random, c.good.random);
  }
}

}  // namespace
}  // namespace ledgerwick
