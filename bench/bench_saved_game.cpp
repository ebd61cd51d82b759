// Importing a large saved game in memory: a 150 x 120 map, every tile seen,
// and 256 cities of the human player.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "files/saved_game/import_saved_game.h"

namespace {

// A version-44 saved game: map header at 13702, 32-byte unit records,
// 88-byte city records, a 1024-byte block 4.
std::vector<std::uint8_t> largeSavedGame() {
  constexpr int kDoubledWidth = 150;
  constexpr int kHeight = 120;
  constexpr int kHalfWidth = kDoubledWidth / 2;
  constexpr int kArea = kHalfWidth * kHeight;
  constexpr int kCities = 256;
  constexpr std::size_t kMap = 13702;
  constexpr std::size_t kTiles = kMap + 14 + 7 * kArea;
  constexpr std::size_t kCityTable = kTiles + 6 * kArea + 1024;

  std::vector<std::uint8_t> bytes(kCityTable + 88 * kCities, 0);
  auto put16 = [&](std::size_t at, int value) {
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
  };
  put16(10, 44);
  bytes[47] = 0x02;  // player 1
  put16(60, kCities);
  for (int p = 1; p < 8; ++p) bytes[266 + 2012 + 1428 * p + 6] = static_cast<std::uint8_t>(p);
  for (int w = 0; w < 28; ++w) put16(266 + 2 * w, -1);
  put16(kMap, kDoubledWidth);
  put16(kMap + 2, kHeight);
  put16(kMap + 4, kArea);
  put16(kMap + 8, 1234);
  for (int t = 0; t < kArea; ++t) {
    bytes[kMap + 14 + t] = t % 5 == 0 ? 0x12 : 0x00;
    std::uint8_t* tile = &bytes[kTiles + 6 * static_cast<std::size_t>(t)];
    tile[0] = static_cast<std::uint8_t>(t % 11 | (t % 7 == 0 ? 0x80 : 0));
    tile[3] = static_cast<std::uint8_t>(1 + t % 40);
    tile[4] = 0x02;
  }
  for (int c = 0; c < kCities; ++c) {
    const std::size_t record = kCityTable + 88 * static_cast<std::size_t>(c);
    const int y = 2 + (c / 16) * 7;
    put16(record, 2 * ((c % 16) * 4 + 2) + y % 2);  // x + y even, as the game's tiles are
    put16(record + 2, y);
    bytes[record + 8] = 1;
    bytes[record + 9] = static_cast<std::uint8_t>(1 + c % 20);
    bytes[record + 32] = 'C';
    bytes[record + 53] = 0xAE;
  }
  return bytes;
}

void BM_ImportLargeSavedGame(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = largeSavedGame();
  int cities = 0;
  for (auto _ : state) {
    auto store = ledgerwick::importSavedGame(bytes, [](std::uint8_t) { return std::optional<int>(); });
    benchmark::DoNotOptimize(store);
    cities = store.cityCount();
  }
  state.counters["cities"] = cities;
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ImportLargeSavedGame)->Unit(benchmark::kMicrosecond);

}  // namespace
