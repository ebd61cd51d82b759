// The game's own rule for a city's lists: one city from its inputs, one
// from a city's fields, and the import of a large saved game with the
// game's lists read and every city scored.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "interpret/human_player_choice.h"
#include "interpret/import_saved_game.h"
#include "interpret/saved_trade_state.h"
#include "answer/game_rule_from_fields.h"
#include "sample_cities.h"
#include "sample_files.h"

namespace {

using namespace ledgerwick;

// A mid-game city: a census with every kind of tile, advances, buildings and
// goods on their way.
GameRuleInputs sampleGameCity() {
  GameRuleInputs in;
  in.terrain = {2, 3, 4, 2, 1, 1, 1, 0, 1, 2, 5};
  in.rivers = 3;
  in.roads = 4;
  in.x = 40;
  in.y = 26;
  in.width = 80;
  in.height = 50;
  in.size = 8;
  in.slot = 6;
  in.continent = 3;
  in.continentSize = 420;
  in.advanceCount = 40;
  in.tribe = 9;
  for (TechFlag t : {TechFlag::Industrialization, TechFlag::Pottery, TechFlag::Electricity, TechFlag::IronWorking}) {
    in.advances[static_cast<std::size_t>(index(t))] = true;
  }
  for (ImprovementFlag b : {ImprovementFlag::MarketPlace, ImprovementFlag::Bank, ImprovementFlag::Factory}) {
    in.buildings[static_cast<std::size_t>(index(b))] = true;
  }
  in.combustionInGame = true;
  in.carriedOut = 0x0210;
  in.carriedIn = 0x0040;
  return in;
}

void BM_GameRuleOneCity(benchmark::State& state) {
  const GameRuleInputs city = sampleGameCity();
  for (auto _ : state) {
    benchmark::DoNotOptimize(gameRule(city));
  }
}
BENCHMARK(BM_GameRuleOneCity);

void BM_GameRuleFromFields(benchmark::State& state) {
  const CityInputs city = bench::sampleCity();
  for (auto _ : state) {
    benchmark::DoNotOptimize(estimateGameRule(city));
  }
}
BENCHMARK(BM_GameRuleFromFields);

void BM_ImportLargeSavedGameWithGameRule(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = bench::largeSavedGame();
  int scored = 0;
  for (auto _ : state) {
    const SavedGame game = readSavedGame(bytes);
    // The rule runs over every city as the trade state is read.
    const std::optional<SavedTradeState> trade = readSavedTradeState(game);
    auto store = importSavedGame(game, getHumanPlayer(game, {}), trade);
    benchmark::DoNotOptimize(store);
    scored = 0;
    for (const GameCity& city : trade.value().cities) scored += city.forecast ? 1 : 0;
  }
  state.counters["scored"] = scored;
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ImportLargeSavedGameWithGameRule)->Unit(benchmark::kMicrosecond);

}  // namespace
