// One full calculation: reading the field texts, the sixteen rules, the
// ranking and every result label.
#include <benchmark/benchmark.h>

#include "calc/calculate_trade.h"
#include "sample_cities.h"

namespace {

void BM_CalculateTrade(benchmark::State& state) {
  const ledgerwick::CityInputs city = ledgerwick::bench::sampleCity();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ledgerwick::calculateTrade(city));
  }
}
BENCHMARK(BM_CalculateTrade);

}  // namespace
