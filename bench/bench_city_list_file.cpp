// Reading and writing a full city list (256 cities) in memory.
#include <benchmark/benchmark.h>

#include <string>

#include "files/city_list/city_list_file.h"

namespace {

using namespace ledgerwick;

// Every civilization in use with advances; every city with terrain, river,
// roads and improvements, so that every kind of field is in the file.
TradeStore fullCityList() {
  TradeStore store = emptyTradeStore();
  store.mapSizePosition = index(MapSize::Custom);
  store.mapWidth = 120;
  store.mapHeight = 100;
  for (int civ = 0; civ < index(Civ::Barbarians); ++civ) {
    store.civAdvances[civ].marker = static_cast<std::int16_t>(civ);
    store.civAdvances[civ].techCount = static_cast<std::int16_t>(10 + civ);
    for (int tech = 0; tech < kTechFlagCount; tech += 1 + civ % 3) store.civAdvances[civ].techs[tech] = kFlagSet;
  }
  for (int k = 0; k < kMaxCities; ++k) {
    store.cityNames.push_back("K\u00f6ln " + std::to_string(k));
    CityRecord& city = store.cityStore[k];
    city.civ = static_cast<std::int16_t>(k % 21);
    city.cityNumber = static_cast<std::int16_t>(k);
    city.citySize = static_cast<std::int16_t>(1 + k % 30);
    city.x = static_cast<std::int16_t>(k % 120);
    city.y = static_cast<std::int16_t>(k % 100);
    city.continent = static_cast<std::int16_t>(k % 12);
    store.continentSizes[k % 12] = static_cast<std::int16_t>(200 + k % 12);
    for (int t = 0; t < kTerrainCount; t += 2) city.terrain[t] = static_cast<std::int16_t>(1 + (k + t) % 8);
    city.river = static_cast<std::int16_t>(k % 5);
    city.roads = static_cast<std::int16_t>(k % 7);
    for (int i = 0; i < kImprovementFlagCount; i += 1 + k % 4) city.improvements[i] = kFlagSet;
  }
  return store;
}

void BM_ReadCityList(benchmark::State& state) {
  const std::string file = writeCityListFile(fullCityList());
  for (auto _ : state) benchmark::DoNotOptimize(readCityListFile(file, index(MapSize::Medium)));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_ReadCityList)->Unit(benchmark::kMicrosecond);

void BM_WriteCityList(benchmark::State& state) {
  const TradeStore store = fullCityList();
  for (auto _ : state) benchmark::DoNotOptimize(writeCityListFile(store));
}
BENCHMARK(BM_WriteCityList)->Unit(benchmark::kMicrosecond);

}  // namespace
