// The caravan plan of every player of the five real saved games: it sends
// only goods its homes supply and have not shipped, to cities the player
// knows, ranked by payment, and never lets a city hold more than three
// routes; and in Lu_Auto2.SAV a Caravan of Copper from Rome to Marseilles,
// across the sea to a city that demands Copper, pays 232.
// Every civilization's saved research progress lies below the research
// cost the payment cap rests on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "files/saved_game/byte_reader.h"
#include "files/saved_game/saved_game_format.h"
#include "files/saved_game/saved_game.h"
#include "interpret/plan_from_saved_game.h"
#include "named_rows.h"
#include "plan/caravan_plan.h"
#include "real_games.h"
#include "stored_lists.h"

namespace ledgerwick {
namespace {

using enum Commodity;

using test::RealGame;

// Each game read once; nothing when it is absent or unread, and then the
// test returns at once (real_games.h).
const PlanWorld* worldOf(const std::string& file) {
  return test::readOnce<PlanWorld>(
      file, [](const std::vector<std::uint8_t>& bytes) { return planWorldFromSavedGame(readSavedGame(bytes)); });
}

bool knows(const PlanCity& city, int player) { return city.owner == player || ((city.knownBy >> player) & 1u); }

// A route added where the city already has three, or one replacing a
// route of a city with fewer, would make the game hold a fourth.
void expectAtMostThreeRoutes(const PlanCity& city, const RouteAddition& addition) {
  EXPECT_LE(city.routes.size(), 3u);
  if (addition.change == RouteChange::Added) {
    EXPECT_LT(city.routes.size(), 3u);
  }
  if (addition.change == RouteChange::Replaces) {
    EXPECT_EQ(city.routes.size(), 3u);
    EXPECT_TRUE(addition.slot >= 0 && addition.slot < 3);
  }
}

// The higher payment on arrival first, then the fewer turns, the better
// route, the lower number.
void expectRankedAfter(const CaravanPlan& plan, const Shipment& shipment, const Delivery& before,
                       const Delivery& after) {
  const Trip& a = plan.trips[static_cast<std::size_t>(before.trip)];
  const Trip& b = plan.trips[static_cast<std::size_t>(after.trip)];
  const auto rank = [&](const Delivery& d, const Trip& t) {
    return std::tuple(-d.paymentOnArrival, travelRank(travelOf(plan, shipment, d)), -t.routeValue, t.destination);
  };
  EXPECT_LT(rank(before, a), rank(after, b)) << "to " << a.destination << " before " << b.destination;
}

class RealGamePlans : public ::testing::TestWithParam<RealGame> {};

TEST_P(RealGamePlans, EveryPlayerSendsOnlyUnshippedSuppliesToKnownCities) {
  const PlanWorld* found = worldOf(GetParam().file);
  if (!found) return;
  const PlanWorld& world = *found;
  std::vector<int> gone;
  for (std::size_t slot = 0; slot < world.cities.size(); ++slot) {
    if (!world.cities[slot]) gone.push_back(static_cast<int>(slot));
  }
  EXPECT_EQ(gone, GetParam().goneSlots);

  for (int player = 1; player < 8; ++player) {
    SCOPED_TRACE("player " + std::to_string(player));
    const CaravanPlan plan = planCaravans(world, player);
    const auto known =
        std::count_if(world.cities.begin(), world.cities.end(), [&](const auto& c) { return c && knows(*c, player); });
    for (const Shipment& shipment : plan.shipments) {
      const PlanCity& home = *world.city(shipment.home);
      if (shipment.fieldUnit < 0) {
        EXPECT_EQ(home.owner, player);
        EXPECT_NE(std::find(home.lists.supply.begin(), home.lists.supply.end(), listed(shipment.commodity)),
                  home.lists.supply.end())
            << "city " << shipment.home << " does not offer good " << index(shipment.commodity);
      }
      EXPECT_EQ(static_cast<long>(shipment.count), known - (knows(home, player) ? 1 : 0));
      const Delivery* previous = nullptr;
      for (const Delivery& delivery : deliveriesOf(plan, shipment)) {
        const Trip& trip = plan.trips[static_cast<std::size_t>(delivery.trip)];
        if (previous) expectRankedAfter(plan, shipment, *previous, delivery);
        previous = &delivery;
        ASSERT_EQ(trip.home, shipment.home);
        ASSERT_NE(trip.destination, trip.home);
        const PlanCity& destination = *world.city(trip.destination);
        EXPECT_TRUE(knows(destination, player));
        expectAtMostThreeRoutes(home, delivery.homeRoute);
        expectAtMostThreeRoutes(destination, delivery.reverseRoute);
      }
    }
    if (player == GetParam().humanPlayer) {
      EXPECT_FALSE(plan.shipments.empty());
    }
  }
}

// The game moves to the next advance once the research progress reaches
// the cost, so a saved progress never reaches it: a cost computed too low
// would show here.
TEST_P(RealGamePlans, ResearchProgressStaysBelowTheCost) {
  const auto bytes = test::realGame(GetParam().file);
  if (!bytes) return;
  const ByteReader reader(*bytes);
  const SavedGameFormat format = readSavedGameFormat(reader);
  const PlanWorld& world = *worldOf(GetParam().file);
  for (int player = 1; player < 8; ++player) {
    if (world.players[static_cast<std::size_t>(player)].advances == 0) continue;
    const int progress = reader.word(format.civRecord(player) + 8, "research progress");
    EXPECT_LT(progress, planCaravans(world, player).researchCost) << "player " << player;
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RealGamePlans, ::testing::ValuesIn(test::kRealGames),
                         [](const auto& info) { return test::testNameFrom(info.param.file); });

constexpr int kRome = 5;
constexpr int kMarseilles = 30;

// Rome (player 1) sends Copper to Marseilles (player 3) at turn 210.
TEST(LuAuto2Plan, RomesCopperToMarseillesPaysAsTheGameDoes) {
  const PlanWorld* found = worldOf("Lu_Auto2.SAV");
  if (!found) return;
  const PlanWorld& world = *found;
  const CaravanPlan plan = planCaravans(world, 1);
  EXPECT_EQ(plan.researchCost, 456);
  EXPECT_EQ(plan.cap.lowest, 304);
  EXPECT_EQ(plan.unit, TradeUnit::Caravan);

  const auto copper = std::find_if(plan.shipments.begin(), plan.shipments.end(), [](const Shipment& s) {
    return s.home == kRome && s.commodity == Copper && s.fieldUnit < 0;
  });
  ASSERT_NE(copper, plan.shipments.end());
  const auto deliveries = deliveriesOf(plan, *copper);
  const auto toMarseilles = std::find_if(deliveries.begin(), deliveries.end(), [&](const Delivery& d) {
    return plan.trips[static_cast<std::size_t>(d.trip)].destination == kMarseilles;
  });
  ASSERT_NE(toMarseilles, deliveries.end());
  const Delivery& d = *toMarseilles;
  const Trip& trip = plan.trips[static_cast<std::size_t>(d.trip)];
  EXPECT_EQ(trip.distance, 30);
  EXPECT_TRUE(trip.otherLandmass);
  EXPECT_FALSE(trip.ownCity);
  EXPECT_EQ(trip.connection, 0);
  EXPECT_EQ(trip.basePayment, 116);
  EXPECT_TRUE(d.demanded);
  EXPECT_EQ(d.payment, 232);
  EXPECT_FALSE(d.atLeast);
  EXPECT_FALSE(paymentEstimates(plan, *copper, d).any());
  EXPECT_EQ(d.homeRoute.change, RouteChange::Added) << "a second route to the same partner";
  EXPECT_EQ(trip.routeValue, 4);
  EXPECT_EQ(trip.reverseRouteValue, 4);
  EXPECT_EQ(d.reverseGood.candidates, (1u << 2) | (1u << 13)) << "Beads or Gold";
  EXPECT_TRUE(d.reverseGood.random);
}

// Both cities' saved net trade is their base trade and their one route's
// value: the reader and the route rule agree with what the game computed.
TEST(LuAuto2Plan, RouteValuesExplainRomeAndMarseillesNetTrade) {
  const PlanWorld* found = worldOf("Lu_Auto2.SAV");
  if (!found) return;
  const PlanWorld& world = *found;
  const PlanCity& rome = *world.city(kRome);
  const PlanCity& marseilles = *world.city(kMarseilles);
  ASSERT_EQ(rome.routes.size(), 1u);
  ASSERT_EQ(marseilles.routes.size(), 1u);
  EXPECT_EQ(rome.baseTrade + routeValue(rome, marseilles, 0, rome.routes[0].commodity), 33);
  EXPECT_EQ(marseilles.baseTrade + routeValue(marseilles, rome, 0, marseilles.routes[0].commodity), 10);
}

}  // namespace
}  // namespace ledgerwick
