// The caravan plan: a player's 256 cities against 256 destinations with
// every good each city supplies, on a large map whose roads the road check
// walks (as from a saved game) and without a map (as from a city list);
// and 256 cities against 512 destinations, half of them foreign; and that
// plan's rows as ledgerwick-cli plan --top 9999 writes them.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "empire/plan_rows.h"
#include "plan/caravan_plan.h"

namespace {

using namespace ledgerwick;

constexpr int kDoubledWidth = 150;
constexpr int kHeight = 120;
constexpr int kColumns = kDoubledWidth / 2;
constexpr int kPlayer = 1;
constexpr int kNeighbour = 2;

// Four continents split by ocean; a road every third column and fourth
// row, railroad on every eighth row; a few foreign units on the roads.
std::vector<PlanTile> largeMap() {
  std::vector<PlanTile> tiles(static_cast<std::size_t>(kColumns * kHeight));
  for (int y = 0; y < kHeight; ++y) {
    for (int column = 0; column < kColumns; ++column) {
      PlanTile& tile = tiles[static_cast<std::size_t>(y * kColumns + column)];
      if (column % 37 == 0 || y % 60 < 2) continue;  // ocean
      tile.bits = PlanTile::kLand;
      if (y % 4 == 0 || column % 3 == 0) tile.bits |= PlanTile::kRoad;
      if (y % 8 == 0) tile.bits |= PlanTile::kRailroad;
      if ((y * kColumns + column) % 97 == 0) {
        tile.bits |= PlanTile::kUnits;
        tile.owner = kNeighbour;
      }
    }
  }
  return tiles;
}

PlanCity benchCity(int c, int owner, int columnShift) {
  const int column = 2 + (c % 16) * 4 + columnShift;
  const int y = 2 + (c / 16) * 7;
  PlanCity city;
  city.owner = owner;
  city.x = 2 * column + (y & 1);
  city.y = y;
  city.landmass = 1 + column / 37 + 2 * (y / 60);
  city.size = 1 + c % 20;
  city.baseTrade = 5 + c % 23;
  // The last demand is met, save Hides, which never shows so.
  const auto good = [&](int k, bool met = false) {
    const auto commodity = static_cast<Commodity>((c + k) % kCommodityCount);
    return ListedGood{commodity, met && commodity != Commodity::Hides};
  };
  city.lists = {{good(0), good(5), good(11)}, {good(2), good(7), good(13, true)}};
  city.airport = c % 9 == 0;
  city.superhighways = c % 7 == 0;
  city.knownBy = 0xFF;
  return city;
}

// `own` cities of the player and `foreign` of its neighbour, every fourth
// of them with three routes.
PlanWorld benchWorld(int own, int foreign, bool withMap) {
  PlanWorld world;
  world.game = {.doubledWidth = kDoubledWidth,
                .height = kHeight,
                .largeWorld = true,
                .turn = 180,
                .difficulty = 3,
                .estimated = {}};
  world.players.resize(8);
  world.players[kPlayer] = {.advances = 40, .knows = {false, true, false, true, false}, .human = true, .estimated = {}};
  world.players[kNeighbour].advances = 38;
  for (int c = 0; c < own; ++c) world.cities.emplace_back(benchCity(c, kPlayer, 0));
  for (int c = 0; c < foreign; ++c) world.cities.emplace_back(benchCity(c, kNeighbour, 2));
  const int count = own + foreign;
  for (int c = 0; c < count; c += 4) {
    for (int r = 1; r <= kRouteSlots; ++r)
      world.cities[c]->routes.push_back({static_cast<Commodity>(r), (c + r) % count});
  }
  if (withMap) {
    world.tiles = largeMap();
    for (const auto& city : world.cities) {
      PlanTile& tile = world.tiles[static_cast<std::size_t>(city->y * kColumns + city->x / 2)];
      tile.bits = PlanTile::kLand | PlanTile::kCity;
      tile.owner = static_cast<std::uint8_t>(city->owner);
    }
  } else {
    for (auto& city : world.cities) city->estimated = {Estimate::BaseTrade, Estimate::Lists, Estimate::Routes};
  }
  return world;
}

void runPlan(benchmark::State& state, const PlanWorld& world) {
  std::size_t deliveries = 0;
  for (auto _ : state) {
    const CaravanPlan plan = planCaravans(world, kPlayer);
    deliveries = 0;
    deliveries = plan.deliveries.size();
    benchmark::DoNotOptimize(plan);
  }
  state.counters["deliveries"] = static_cast<double>(deliveries);
}

void BM_CaravanPlan256WithRoads(benchmark::State& state) { runPlan(state, benchWorld(256, 0, true)); }
BENCHMARK(BM_CaravanPlan256WithRoads)->Unit(benchmark::kMillisecond);

void BM_CaravanPlan256WithoutMap(benchmark::State& state) { runPlan(state, benchWorld(256, 0, false)); }
BENCHMARK(BM_CaravanPlan256WithoutMap)->Unit(benchmark::kMillisecond);

void BM_CaravanPlan256Against512WithRoads(benchmark::State& state) { runPlan(state, benchWorld(256, 256, true)); }
BENCHMARK(BM_CaravanPlan256Against512WithRoads)->Unit(benchmark::kMillisecond);

void BM_SendersToOneCity(benchmark::State& state) {
  const CaravanPlan plan = planCaravans(benchWorld(256, 0, true), kPlayer);
  for (auto _ : state) benchmark::DoNotOptimize(sendersTo(plan, 100));
}
BENCHMARK(BM_SendersToOneCity)->Unit(benchmark::kMicrosecond);

// Every destination of every home and good (391,680 rows), grouped by
// home or ranked best first across the empire, by the payment on arrival
// or by the gold per turn.
void BM_PlanRowsEveryDestination(benchmark::State& state) {
  Empire empire;
  empire.savedGame = true;
  empire.player = kPlayer;
  empire.world = benchWorld(256, 256, true);
  empire.plan = planCaravans(empire.world, kPlayer);
  const PlanQuery query{.top = 9999,
                        .rank = state.range(1) ? PlanRanking::PerTurn : PlanRanking::Payment,
                        .order = state.range(0) ? PlanOrder::BestFirst : PlanOrder::ByHome};
  std::size_t rows = 0;
  for (auto _ : state) {
    rows = 0;
    forEachPlanRow(empire, query, [&](const PlanRow& row) {
      benchmark::DoNotOptimize(row);
      ++rows;
    });
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_PlanRowsEveryDestination)
    ->ArgNames({"bestFirst", "perTurn"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
