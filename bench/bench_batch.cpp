// The batch calculator's throughput: JSON lines in, JSON lines out.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string_view>
#include <vector>

#include "batch/batch_calculator.h"
#include "batch/city_json.h"
#include "sample_cities.h"

namespace {

// Counts and drops the output, so the benchmark measures the calculator
// rather than a growing in-memory copy of its output.
class DiscardingBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
  int overflow(int c) override { return c; }
};

// The sample lines, each without its newline.
std::vector<std::string_view> linesOf(const std::string& text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.emplace_back(text.data() + start, end - start);
  }
  return lines;
}

// The whole stream, in memory.  Real time is the wall clock: the calculator
// shares each block between two threads; CPU time is the process's, both
// threads together.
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
BENCHMARK(BM_BatchCalculation)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// One input line to its output line, on one thread: reading the JSON, the
// calculation and writing the result with its labels.
void BM_CalculateJsonLine(benchmark::State& state) {
  const std::string input = ledgerwick::bench::sampleJsonLines(1000);
  const std::vector<std::string_view> lines = linesOf(input);
  std::string out;
  std::size_t next = 0;
  for (auto _ : state) {
    out.clear();
    benchmark::DoNotOptimize(ledgerwick::calculateJsonLine(lines[next], out));
    next = (next + 1) % lines.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CalculateJsonLine);

// Reading one city alone: a plain line, and the same city with its Techs
// as a fraction, which only nlohmann reads.
void BM_ParseCityJson(benchmark::State& state, std::string_view line) {
  for (auto _ : state) benchmark::DoNotOptimize(ledgerwick::parseCityJson(line));
}
const std::string kPlainCity = [] {
  std::string line = ledgerwick::bench::sampleJsonLines(1);
  line.pop_back();  // the newline
  return line;
}();
BENCHMARK_CAPTURE(BM_ParseCityJson, plain, std::string_view(kPlainCity));
const std::string kCityWithFraction = [] {
  std::string line = kPlainCity;
  line.replace(line.find("\"Techs\":0"), 9, "\"Techs\":0.5");
  return line;
}();
BENCHMARK_CAPTURE(BM_ParseCityJson, fraction, std::string_view(kCityWithFraction));

}  // namespace
