// The caravan plan on small worlds: which goods each home offers, which
// destinations it ranks and in what order, the unit, the trade units on
// their way, the reverse question, and the estimates of a plan from a city
// list.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "core/ledgerwick_error.h"
#include "plan/caravan_plan.h"
#include "plan/plan_from_city_list.h"
#include "stored_lists.h"

namespace ledgerwick {
namespace {

using enum Commodity;

constexpr int kPlayer = 1;
constexpr int kRival = 2;

PlanCity cityAt(int owner, int x, int y, int trade, GameLists lists) {
  PlanCity c;
  c.owner = owner;
  c.x = x;
  c.y = y;
  c.landmass = 1;
  c.baseTrade = trade;
  c.lists = lists;
  c.knownBy = 1u << kPlayer;
  return c;
}

// A round 100 x 80 map without tiles, turn 250, the player with a research
// cost high enough that no payment here meets the cap.
PlanWorld smallWorld() {
  PlanWorld world;
  world.game = {
      .doubledWidth = 100, .height = 80, .turn = 250, .difficulty = 3, .referencePlayer = kPlayer, .estimated = {}};
  world.players.resize(8);
  world.players[kPlayer] = {.advances = 60, .human = true, .estimated = {}};
  world.players[kRival].advances = 40;
  // 0: home
  world.cities.emplace_back(
      cityAt(kPlayer, 10, 10, 20,
             {{listed(Silk), blocked(Wine), listed(Gold)}, {listed(Beads), listed(Salt), listed(Hides)}}));
  // 1: demands Silk
  world.cities.emplace_back(
      cityAt(kPlayer, 30, 10, 10,
             {{listed(Wool), listed(Beads), listed(Salt)}, {listed(Silk), listed(Copper), listed(Cloth)}}));
  // 2: Silk met
  world.cities.emplace_back(cityAt(
      kRival, 40, 20, 12, {{listed(Copper), listed(Wine), listed(Cloth)}, {blocked(Silk), listed(Dye), listed(Coal)}}));
  world.cities.emplace_back(cityAt(
      kRival, 60, 30, 5, {{listed(Wool), listed(Beads), listed(Salt)}, {listed(Dye), listed(Coal), listed(Spice)}}));
  world.cities[3]->knownBy = 0;             // 3: unknown to the player
  world.cities.emplace_back(std::nullopt);  // 4: no city
  // 5: other landmass
  world.cities.emplace_back(cityAt(
      kRival, 10, 30, 9, {{listed(Copper), listed(Wine), listed(Cloth)}, {listed(Dye), listed(Coal), listed(Spice)}}));
  world.cities[5]->landmass = 2;
  return world;
}

const Shipment* shipmentOf(const CaravanPlan& plan, int home, Commodity good) {
  const auto s = std::find_if(plan.shipments.begin(), plan.shipments.end(), [&](const Shipment& x) {
    return x.home == home && x.commodity == good && x.fieldUnit < 0;
  });
  return s == plan.shipments.end() ? nullptr : &*s;
}

std::vector<int> destinationsOf(const CaravanPlan& plan, const Shipment& shipment) {
  std::vector<int> numbers;
  for (const Delivery& d : deliveriesOf(plan, shipment))
    numbers.push_back(plan.trips[static_cast<std::size_t>(d.trip)].destination);
  return numbers;
}

TEST(CaravanPlan, OffersUnshippedSuppliesToKnownCitiesOtherThanHome) {
  const PlanWorld world = smallWorld();
  const CaravanPlan plan = planCaravans(world, kPlayer);
  std::vector<std::pair<int, Commodity>> offered;
  for (const Shipment& s : plan.shipments) offered.emplace_back(s.home, s.commodity);
  // Home 0 offers Silk and Gold, not its shipped Wine; city 1 all three.
  EXPECT_EQ(offered, (std::vector<std::pair<int, Commodity>>{{0, Silk}, {0, Gold}, {1, Wool}, {1, Beads}, {1, Salt}}));
  for (const Shipment& s : plan.shipments) {
    std::vector<int> to = destinationsOf(plan, s);
    std::sort(to.begin(), to.end());
    EXPECT_EQ(to, s.home == 0 ? (std::vector<int>{1, 2, 5}) : (std::vector<int>{0, 2, 5}));
  }
}

// From home 0 with Silk: city 1 demands it, city 2 had its Silk demand met.
TEST(CaravanPlan, RanksByPaymentWithTheGamesFigures) {
  const PlanWorld world = smallWorld();
  const CaravanPlan plan = planCaravans(world, kPlayer);
  const Shipment* silk = shipmentOf(plan, 0, Silk);
  ASSERT_TRUE(silk);
  const auto deliveries = deliveriesOf(plan, *silk);
  ASSERT_EQ(deliveries.size(), 3u);

  const struct {
    int destination;
    int distance;
    bool otherLandmass;
    bool ownCity;
    bool demanded;
    bool demandMet;
    int payment;
    int routeValue;
    int reverseRouteValue;
    Cargo reverseGood;
  } expected[] = {
      // Other landmass: (20 + 9) x (15 + 10) / 24 = 30, doubled: 60.  No supply
      // home demands: any of the three comes back, Cloth likeliest.
      {5, 15, true, false, false, false, 60, 4, 4, Cloth},
      // Own city: (20 + 10) x (15 + 10) / 24 = 31, halved 15; Silk demanded:
      // 2 x 15 + 15 = 45.  Home demands its Beads and Salt.
      {1, 15, false, true, true, false, 45, 2, 2, Salt},
      // (20 + 12) x (25 + 10) / 24 = 46; the Silk demand is met: no multiplier.
      {2, 25, false, false, false, true, 46, 4, 4, Cloth},
  };
  // 60, 46, 45: the met demand earns nothing, so the foreign city pays more.
  const int order[] = {0, 2, 1};
  for (std::size_t k = 0; k < deliveries.size(); ++k) {
    const auto& e = expected[order[k]];
    SCOPED_TRACE(e.destination);
    const Delivery& d = deliveries[k];
    const Trip& trip = plan.trips[static_cast<std::size_t>(d.trip)];
    EXPECT_EQ(trip.home, 0);
    EXPECT_EQ(trip.destination, e.destination);
    EXPECT_EQ(trip.distance, e.distance);
    EXPECT_EQ(trip.otherLandmass, e.otherLandmass);
    EXPECT_EQ(trip.ownCity, e.ownCity);
    EXPECT_EQ(trip.connection, 0);
    EXPECT_EQ(d.commodity, Silk);
    EXPECT_EQ(d.demanded, e.demanded);
    EXPECT_EQ(d.demandMet, e.demandMet);
    EXPECT_EQ(d.payment, e.payment);
    EXPECT_FALSE(d.atLeast);
    EXPECT_EQ(trip.routeValue, e.routeValue);
    EXPECT_EQ(trip.reverseRouteValue, e.reverseRouteValue);
    EXPECT_EQ(d.reverseGood.likeliest, e.reverseGood);
    EXPECT_EQ(d.homeRoute.change, RouteChange::Added);
    EXPECT_EQ(d.reverseRoute.change, RouteChange::Added);
  }
}

TEST(CaravanPlan, EqualPaymentsGoToTheBetterRouteThenTheLowerNumber) {
  PlanWorld world;
  world.game = {.doubledWidth = 100, .height = 80, .turn = 250, .estimated = {}};
  world.players.resize(8);
  world.players[kPlayer].advances = 60;
  world.cities.emplace_back(cityAt(
      kPlayer, 40, 40, 10, {{listed(Silk), listed(Wool), listed(Beads)}, {listed(Cloth), listed(Coal), listed(Dye)}}));
  // Own cities ten tiles away: (10 + 10) x 25 / 24 = 20, halved 10, a route of 1.
  world.cities.emplace_back(cityAt(
      kPlayer, 60, 40, 10, {{listed(Cloth), listed(Coal), listed(Dye)}, {listed(Hides), listed(Beads), listed(Salt)}}));
  world.cities.emplace_back(cityAt(
      kPlayer, 20, 40, 10, {{listed(Cloth), listed(Coal), listed(Dye)}, {listed(Hides), listed(Beads), listed(Salt)}}));
  // A foreign city next door: (10 + 12) x 11 / 24 = 10 too, but a route of 3.
  world.cities.emplace_back(cityAt(
      kRival, 42, 40, 12, {{listed(Cloth), listed(Coal), listed(Dye)}, {listed(Hides), listed(Beads), listed(Salt)}}));
  const CaravanPlan plan = planCaravans(world, kPlayer);
  const Shipment* silk = shipmentOf(plan, 0, Silk);
  ASSERT_TRUE(silk);
  const auto d = deliveriesOf(plan, *silk);
  ASSERT_EQ(d.size(), 3u);
  for (const Delivery& delivery : d) EXPECT_EQ(delivery.payment, 10);
  EXPECT_EQ(destinationsOf(plan, *silk), (std::vector<int>{3, 1, 2}));
}

// Forty cities of two players on two landmasses, with repeated trades,
// demands and a low cap, so that many payments tie and many destinations
// demand each good: every shipment holds each destination once, ranked.
TEST(CaravanPlan, EveryShipmentRanksEachDestinationOnce) {
  PlanWorld world;
  world.game = {.doubledWidth = 80, .height = 50, .turn = 100, .estimated = {}};
  world.players.resize(8);
  world.players[kPlayer].advances = 6;  // a cap of 200-209
  for (int c = 0; c < 40; ++c) {
    const auto good = [&](int k) { return listed(static_cast<Commodity>((c * 5 + k) % kCommodityCount)); };
    PlanCity city = cityAt(c % 3 == 0 ? kRival : kPlayer, 2 * (c % 10) * 4 + (c / 10) % 2, 2 + (c / 10) * 11,
                           3 + (c * 7) % 11, {{good(0), good(3), good(9)}, {good(1), good(4), good(12)}});
    city.landmass = 1 + c % 2;
    world.cities.emplace_back(std::move(city));
  }
  const CaravanPlan plan = planCaravans(world, kPlayer);
  ASSERT_FALSE(plan.shipments.empty());
  for (const Shipment& s : plan.shipments) {
    SCOPED_TRACE(s.home);
    std::vector<int> to = destinationsOf(plan, s);
    const auto d = deliveriesOf(plan, s);
    for (std::size_t k = 1; k < d.size(); ++k) {
      const Trip& a = plan.trips[static_cast<std::size_t>(d[k - 1].trip)];
      const Trip& b = plan.trips[static_cast<std::size_t>(d[k].trip)];
      EXPECT_LT(std::tuple(-d[k - 1].paymentOnArrival, travelRank(a.travel), -a.routeValue, a.destination),
                std::tuple(-d[k].paymentOnArrival, travelRank(b.travel), -b.routeValue, b.destination));
    }
    std::sort(to.begin(), to.end());
    std::vector<int> expected;
    for (int c = 0; c < 40; ++c) {
      if (c != s.home) expected.push_back(c);
    }
    EXPECT_EQ(to, expected);
  }
}

TEST(CaravanPlan, FreightWithTheCorporationAndTheCapsRandomFloor) {
  PlanWorld world = smallWorld();
  world.players[kPlayer].knows[static_cast<std::size_t>(PlanAdvance::Corporation)] = true;
  world.players[kPlayer].advances = 3;  // a research cost of 48: the cap is 200-209
  const CaravanPlan plan = planCaravans(world, kPlayer);
  EXPECT_EQ(plan.unit, TradeUnit::Freight);
  EXPECT_EQ(plan.cap.lowest, 200);
  EXPECT_EQ(plan.cap.highest, 209);
  const Shipment* silk = shipmentOf(plan, 0, Silk);
  ASSERT_TRUE(silk);
  EXPECT_EQ(silk->unit, TradeUnit::Freight);
  const auto d = deliveriesOf(plan, *silk);
  // 30, doubled for the other landmass, then half as much again for Freight.
  EXPECT_EQ(d[0].payment, 90);
  EXPECT_FALSE(d[0].atLeast);

  world.cities[5]->baseTrade = 200;  // (220 x 25 / 24) x 2 x 1.5 = 687: the floor decides
  const CaravanPlan capped = planCaravans(world, kPlayer);
  const Delivery& top = deliveriesOf(capped, *shipmentOf(capped, 0, Silk))[0];
  EXPECT_EQ(top.payment, 200);
  EXPECT_TRUE(top.atLeast);
  EXPECT_TRUE(top.capped);
}

TEST(CaravanPlan, TradeUnitsOnTheirWay) {
  PlanWorld world = smallWorld();
  world.units = {
      {.owner = kPlayer, .type = TradeUnit::Freight, .commodity = Wine, .home = 0, .x = 12, .y = 10},
      {.owner = kPlayer, .commodity = Copper, .home = -1, .x = 28, .y = 12},  // no home: city 1 is nearest
      {.owner = kPlayer, .commodity = kFoodSupplies, .home = 0},              // food pays nothing
      {.owner = kRival, .commodity = Salt, .home = 2},                        // not the player's
  };
  const CaravanPlan plan = planCaravans(world, kPlayer);
  std::vector<const Shipment*> field;
  for (const Shipment& s : plan.shipments) {
    if (s.fieldUnit >= 0) field.push_back(&s);
  }
  ASSERT_EQ(field.size(), 2u);
  EXPECT_EQ(field[0]->fieldUnit, 0);
  EXPECT_EQ(field[0]->home, 0);
  EXPECT_EQ(field[0]->commodity, Wine) << "a unit carries its good even once the list shows it shipped";
  EXPECT_EQ(field[0]->unit, TradeUnit::Freight);
  EXPECT_FALSE(field[0]->homeEstimates.any());
  EXPECT_EQ(field[1]->home, 1);
  EXPECT_TRUE(field[1]->homeEstimates.has(Estimate::HomeCity));
  const Delivery& first = deliveriesOf(plan, *field[0])[0];
  EXPECT_TRUE(paymentEstimates(plan, *field[0], first) == Estimates{});
  EXPECT_TRUE(paymentEstimates(plan, *field[1], deliveriesOf(plan, *field[1])[0]).has(Estimate::HomeCity));
}

TEST(CaravanPlan, ReverseQuestionRanksEverySenderToOneCity) {
  const PlanWorld world = smallWorld();
  const CaravanPlan plan = planCaravans(world, kPlayer);
  const std::vector<Sending> senders = sendersTo(plan, 2);
  ASSERT_EQ(senders.size(), 5u);  // every shipment: two goods of home 0, three of city 1
  for (std::size_t k = 0; k < senders.size(); ++k) {
    EXPECT_EQ(plan.trips[static_cast<std::size_t>(senders[k].delivery.trip)].destination, 2);
    if (k > 0) {
      EXPECT_GE(senders[k - 1].delivery.payment, senders[k].delivery.payment);
    }
  }
  EXPECT_TRUE(sendersTo(plan, 3).empty()) << "an unknown city gets nothing";
}

TEST(CaravanPlan, ThreeRoutesMeanAReplacementOrNone) {
  PlanWorld world = smallWorld();
  world.cities[0]->routes = {{Silk, 1}, {Gold, 1}, {Silk, 2}};
  const CaravanPlan plan = planCaravans(world, kPlayer);
  const Shipment* silk = shipmentOf(plan, 0, Silk);
  ASSERT_TRUE(silk);
  for (const Delivery& d : deliveriesOf(plan, *silk)) {
    const int to = plan.trips[static_cast<std::size_t>(d.trip)].destination;
    SCOPED_TRACE(to);
    // Weights: city 1 (own, base trade 10) 5 twice, city 2 (foreign, base trade 12) 12: slot 0 is the weakest.
    if (to == 5) {
      EXPECT_EQ(d.homeRoute.change, RouteChange::Replaces);  // base trade 9 >= 5
      EXPECT_EQ(d.homeRoute.slot, 0);
    } else {
      EXPECT_EQ(d.homeRoute.change, RouteChange::AlreadyThere);
    }
  }
}

TEST(CaravanPlan, FromACityListEveryStandInIsAnEstimate) {
  std::vector<City> cities(3);
  cities[0] = {.civ = 4, .size = 8, .continent = 2, .x = 10, .y = 10};
  cities[1] = {.civ = 4, .size = 5, .continent = 2, .x = 30, .y = 10};
  cities[2] = {.civ = 9, .size = 6, .continent = 3, .x = 40, .y = 30};
  cities[1].improvements[static_cast<std::size_t>(index(ImprovementFlag::Superhighway))] = true;
  const std::vector<GameLists> lists = {
      {{listed(Silk), listed(Wool), listed(Salt)}, {listed(Cloth), listed(Coal), listed(Dye)}},
      {{listed(Cloth), listed(Coal), listed(Dye)}, {listed(Silk), listed(Hides), listed(Beads)}},
      {{listed(Cloth), listed(Coal), listed(Dye)}, {listed(Silk), listed(Hides), listed(Beads)}}};
  std::vector<CivAdvances> advances(kCivCount);
  advances[4].techCount = 20;
  const PlanWorld world = planWorldFromCityList(
      {.doubledWidth = 80, .height = 50, .cities = cities, .lists = lists, .civAdvances = advances, .player = 4});
  EXPECT_TRUE(world.game.smallWorld) << "40 x 50 tiles";
  ASSERT_TRUE(world.cities[1]);
  EXPECT_EQ(world.cities[1]->baseTrade, 5) << "the size stands in";
  EXPECT_TRUE(world.cities[1]->superhighways);

  const CaravanPlan plan = planCaravans(world, 4);
  EXPECT_EQ(plan.unitEstimates, Estimates{Estimate::Advances});
  EXPECT_TRUE(plan.researchEstimates.has(Estimate::ResearchCost));
  const Shipment* silk = shipmentOf(plan, 0, Silk);
  ASSERT_TRUE(silk);
  for (const Delivery& d : deliveriesOf(plan, *silk)) {
    const Trip& trip = plan.trips[static_cast<std::size_t>(d.trip)];
    SCOPED_TRACE(trip.destination);
    const Estimates payment = paymentEstimates(plan, *silk, d);
    for (Estimate e : {Estimate::BaseTrade, Estimate::Lists, Estimate::SizeFlags, Estimate::Advances}) {
      EXPECT_TRUE(payment.has(e)) << kEstimateNames[static_cast<std::size_t>(e)];
    }
    // Only a city on the same landmass within 23 steps could have a road.
    EXPECT_EQ(trip.paymentEstimates.has(Estimate::Connection), trip.destination == 1);
    EXPECT_EQ(d.homeRoute.change, RouteChange::Unknown);
    EXPECT_TRUE(routeEstimates(plan, d).has(Estimate::Routes));
  }
  EXPECT_THROW(planWorldFromCityList({.cities = cities, .lists = std::span(lists).first(2), .civAdvances = {}}),
               LedgerwickError);
}

}  // namespace
}  // namespace ledgerwick
