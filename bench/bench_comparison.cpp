// Comparing two saves of a large game: 256 cities on a 150 x 120 map, the
// later save two turns on, with every city grown, every other city's lists
// recomputed, every fourth city with a new route and every eighth Caravan
// gone.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "compare/saved_game_comparison.h"
#include "files/saved_game/byte_reader.h"
#include "files/saved_game/saved_game_format.h"
#include "interpret/plan_from_saved_game.h"
#include "sample_files.h"

namespace {

using ledgerwick::ByteReader;
using ledgerwick::SavedGameFormat;
using Bytes = std::vector<std::uint8_t>;

// Every city in use, and each unit numbered as the game numbers them:
// once, never again.
Bytes earlierSave() {
  Bytes bytes = ledgerwick::bench::largeSavedGame();
  const SavedGameFormat format = ledgerwick::readSavedGameFormat(ByteReader(bytes));
  for (int c = 0; c < format.cityCount; ++c) bytes[static_cast<std::size_t>(format.cityRecord(c)) + 84] = 1;
  for (int u = 0; u < format.unitCount; ++u) {
    const auto unit = static_cast<std::size_t>(format.unitTable + std::int64_t{u} * format.unitRecordSize);
    bytes[unit + 26] = static_cast<std::uint8_t>((u + 1) & 0xFF);
    bytes[unit + 27] = static_cast<std::uint8_t>((u + 1) >> 8);
  }
  return bytes;
}

Bytes laterSave(Bytes bytes) {
  const SavedGameFormat format = ledgerwick::readSavedGameFormat(ByteReader(bytes));
  bytes[28] = 202;  // the turn
  for (int c = 0; c < format.cityCount; ++c) {
    const auto record = static_cast<std::size_t>(format.cityRecord(c));
    ++bytes[record + 9];
    if (c % 2 == 0) bytes[record + 59] = static_cast<std::uint8_t>((bytes[record + 59] + 1) % 16);
    if (c % 4 == 0) {
      bytes[record + 58] = 2;
      bytes[record + 66] = static_cast<std::uint8_t>(c % 16);
      bytes[record + 70] = static_cast<std::uint8_t>((c + 7) % format.cityCount);
    }
  }
  for (int u = 0; u < format.unitCount; u += 8) {
    const auto unit = static_cast<std::size_t>(format.unitTable + std::int64_t{u} * format.unitRecordSize);
    bytes[unit + 27] = 0x80;  // another unit in the record
  }
  return bytes;
}

// What the window and the command line do once both saves are open.
void BM_CompareLargeSaves(benchmark::State& state) {
  const Bytes earlierBytes = earlierSave();
  const ledgerwick::SavedGame earlier = ledgerwick::readSavedGame(earlierBytes);
  const ledgerwick::SavedGame later = ledgerwick::readSavedGame(laterSave(earlierBytes));
  const std::optional<ledgerwick::PlanWorld> earlierWorld = ledgerwick::planWorldFromSavedGame(earlier);
  const std::optional<ledgerwick::PlanWorld> laterWorld = ledgerwick::planWorldFromSavedGame(later);
  std::size_t events = 0;
  for (auto _ : state) {
    const auto comparison = ledgerwick::compareSavedGames({earlier, &*earlierWorld}, {later, &*laterWorld}, 1);
    events = 0;
    for (const auto& city : comparison.cities) events += city.events.size();
    benchmark::DoNotOptimize(events);
  }
  state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(BM_CompareLargeSaves)->Unit(benchmark::kMicrosecond);

// The same from the two files' bytes: both read and both plan worlds made.
void BM_CompareLargeSavesFromBytes(benchmark::State& state) {
  const Bytes earlierBytes = earlierSave();
  const Bytes laterBytes = laterSave(earlierBytes);
  for (auto _ : state) {
    const ledgerwick::SavedGame earlier = ledgerwick::readSavedGame(earlierBytes);
    const ledgerwick::SavedGame later = ledgerwick::readSavedGame(laterBytes);
    const auto earlierWorld = ledgerwick::planWorldFromSavedGame(earlier);
    const auto laterWorld = ledgerwick::planWorldFromSavedGame(later);
    auto comparison = ledgerwick::compareSavedGames({earlier, &*earlierWorld}, {later, &*laterWorld}, 1);
    benchmark::DoNotOptimize(comparison);
  }
}
BENCHMARK(BM_CompareLargeSavesFromBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
