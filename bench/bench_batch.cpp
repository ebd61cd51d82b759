// The batch calculator's throughput: JSON lines in, JSON lines out, in memory.
// Wall-clock time: the calculator shares each block between two threads.
#include <benchmark/benchmark.h>

#include <sstream>

#include "batch/batch_calculator.h"
#include "sample_cities.h"

namespace {

// Counts and drops the output, so the benchmark measures the calculator
// rather than a growing in-memory copy of its output.
class DiscardingBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
  int overflow(int c) override { return c; }
};

void BM_BatchCalculation(benchmark::State& state) {
  const int cities = static_cast<int>(state.range(0));
  const std::string input = ledgerwick::bench::sampleJsonLines(cities);
  for (auto _ : state) {
    std::istringstream in(input);
    DiscardingBuffer discard;
    std::ostream out(&discard);
    benchmark::DoNotOptimize(ledgerwick::runBatchCalculation(in, out));
  }
  state.SetItemsProcessed(state.iterations() * cities);
}
BENCHMARK(BM_BatchCalculation)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
