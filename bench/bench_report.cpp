// A report of a whole list: every city's answer, one after the other.  Its
// cost grows with the number of cities, not with their square.
#include <benchmark/benchmark.h>

#include "report/city_report.h"
#include "sample_files.h"

namespace {

void BM_ReportCities(benchmark::State& state) {
  ledgerwick::TradeStore store = ledgerwick::bench::fullCityList();
  store.cities.resize(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ledgerwick::reportStore(store));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReportCities)->RangeMultiplier(2)->Range(32, 256)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
