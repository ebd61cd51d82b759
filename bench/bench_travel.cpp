// Travel times: a player's 256 homes each searched once and asked for 256
// foreign destinations, on a 150 x 120 map of mixed terrain with roads,
// railroads and rivers; split into four continents with a ship and some
// Airports (every way of travel), or one continent without (the most land
// each home's search covers).  The range argument is the doubled width.
// The homes are searched as the plan searches them, on two threads where
// the build has threads.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "plan/travel.h"

namespace {

using namespace ledgerwick;

constexpr int kHeight = 120;
constexpr int kPlayer = 1;
constexpr int kNeighbour = 2;
constexpr int kCities = 256;

PlanWorld travelWorld(int doubledWidth, bool continents) {
  const int columns = doubledWidth / 2;
  PlanWorld world;
  world.game.doubledWidth = doubledWidth;
  world.game.height = kHeight;
  world.players.resize(8);
  world.players[kPlayer].shipThirds = continents ? 12 : 0;
  world.tiles.resize(static_cast<std::size_t>(columns * kHeight));
  for (int y = 0; y < kHeight; ++y) {
    for (int column = 0; column < columns; ++column) {
      PlanTile& tile = world.tiles[static_cast<std::size_t>(y * columns + column)];
      tile.seenBy = 0xFF;
      tile.terrain = 10;
      if (continents && (column % 37 == 0 || y % 60 < 2)) continue;  // ocean
      tile.bits = PlanTile::kLand;
      tile.terrain = static_cast<std::uint8_t>((column * 7 + y * 3) % 10);
      if (y % 4 == 0 || column % 3 == 0) tile.bits |= PlanTile::kRoad;
      if (y % 8 == 0) tile.bits |= PlanTile::kRailroad;
      if ((column + y) % 5 == 0) tile.bits |= PlanTile::kRiver;
    }
  }
  // The player's homes and, two columns east of each, a neighbour's city.
  for (int owner : {kPlayer, kNeighbour}) {
    for (int c = 0; c < kCities; ++c) {
      const int column = (2 + (c % 16) * 4 + (owner == kNeighbour ? 2 : 0)) * columns / 75;
      const int y = 2 + (c / 16) * 7;
      PlanCity city;
      city.owner = owner;
      city.x = 2 * column + (y & 1);
      city.y = y;
      city.airport = owner == kPlayer && c % 9 == 0;
      PlanTile& tile = world.tiles[static_cast<std::size_t>(y * columns + column)];
      tile.bits = PlanTile::kLand | PlanTile::kCity;
      tile.owner = static_cast<std::uint8_t>(owner);
      world.cities.emplace_back(city);
    }
  }
  return world;
}

void runTravel(benchmark::State& state, bool continents) {
  const PlanWorld world = travelWorld(static_cast<int>(state.range(0)), continents);
  std::vector<int> homes(kCities);
  std::iota(homes.begin(), homes.end(), 0);
  int reached = 0;
  for (auto _ : state) {
    const TravelMap map(world, kPlayer, TradeUnit::Caravan);
    std::vector<int> reachedFrom(homes.size(), 0);
    searchHomes(map, homes, [&](std::size_t h, const HomeTravel& travel) {
      for (int destination = kCities; destination < 2 * kCities; ++destination) {
        if (const auto time = travel.to(destination)) reachedFrom[h] += time->turns > 0;
      }
    });
    reached = std::accumulate(reachedFrom.begin(), reachedFrom.end(), 0);
    benchmark::DoNotOptimize(reached);
  }
  state.counters["reached"] = reached;
}

void BM_Travel256HomesFourContinents(benchmark::State& state) { runTravel(state, true); }
BENCHMARK(BM_Travel256HomesFourContinents)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_Travel256HomesOneContinent(benchmark::State& state) { runTravel(state, false); }
BENCHMARK(BM_Travel256HomesOneContinent)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
