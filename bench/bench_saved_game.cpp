// Importing a large saved game in memory: a 150 x 120 map, every tile seen,
// and 256 cities of the human player.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "interpret/human_player_choice.h"
#include "interpret/import_saved_game.h"
#include "sample_files.h"

namespace {

void BM_ImportLargeSavedGame(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = ledgerwick::bench::largeSavedGame();
  int cities = 0;
  for (auto _ : state) {
    const ledgerwick::SavedGame game = ledgerwick::readSavedGame(bytes);
    auto store =
        ledgerwick::importSavedGame(game, ledgerwick::getHumanPlayer(game, {}), ledgerwick::readSavedTradeState(game));
    benchmark::DoNotOptimize(store);
    cities = store.cityCount();
  }
  state.counters["cities"] = cities;
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ImportLargeSavedGame)->Unit(benchmark::kMicrosecond);

}  // namespace
