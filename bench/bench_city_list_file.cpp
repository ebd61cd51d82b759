// Reading and writing a full city list (256 cities) in memory.
#include <benchmark/benchmark.h>

#include <string>

#include "files/city_list/city_list_file.h"
#include "sample_files.h"

namespace {

using namespace ledgerwick;
using ledgerwick::bench::fullCityList;

void BM_ReadCityList(benchmark::State& state) {
  // The file is written once, before timing, so each iteration times only the read of the same
  // 256-city text.
  const std::string file = writeCityListFile(fullCityList());
  for (auto _ : state) benchmark::DoNotOptimize(readCityListFile(file, index(MapSize::Medium)));
  // Iterations times the file's size, so the report shows read throughput in bytes per second.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_ReadCityList)->Unit(benchmark::kMicrosecond);

void BM_WriteCityList(benchmark::State& state) {
  // Built once outside the loop, so only the writing is timed.
  const TradeStore store = fullCityList();
  for (auto _ : state) benchmark::DoNotOptimize(writeCityListFile(store));
}
BENCHMARK(BM_WriteCityList)->Unit(benchmark::kMicrosecond);

}  // namespace
