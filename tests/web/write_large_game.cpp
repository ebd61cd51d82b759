// Writes a saved game of 256 cities, 224 of the human player (and 32 foreign
// cities it knows) on a 150 x 120 map it has seen whole, each city with
// stored lists that other cities demand: a plan of thousands of
// deliveries, for web/bench/load_time.mjs to measure the browser edition
// with.
//   ledgerwick_write_large_game GAME.SAV
#include <cstdio>
#include <fstream>

#include "saved_game_builder.h"

namespace {

constexpr int kOwn = 224;
constexpr int kForeign = 32;
constexpr std::uint8_t kGrassland = 2;

std::vector<std::uint8_t> largeGame() {
  ledgerwick::test::SavedGameBuilder game;
  game.setMap(150, 120);
  for (ledgerwick::test::SavedTile& tile : game.tiles()) tile = {.terrain = kGrassland, .continent = 1, .seenBy = 0x02};
  game.landBodySizes[1] = static_cast<std::int16_t>(75 * 120);
  game.turn = 200;
  for (int c = 0; c < kOwn + kForeign; ++c) {
    const bool own = c < kOwn;
    ledgerwick::test::SavedCity city;
    // Every fourth doubled column of every sixth row, x + y even as the game's tiles are.
    city.y = static_cast<std::int16_t>(2 + (c / 18) * 6 + (c % 2));
    city.x = static_cast<std::int16_t>(2 + (c % 18) * 8 + city.y % 2);
    city.owner = own ? 1 : static_cast<std::uint8_t>(2 + c % 5);
    city.size = static_cast<std::uint8_t>(1 + c % 20);
    city.knownBy = 0x02;
    city.sizeKnownBy[1] = city.size;
    city.name = (own ? "Home " : "Far ") + std::to_string(c);
    city.storedLists = {static_cast<std::int8_t>(c % 16),       static_cast<std::int8_t>((c + 5) % 16),
                        static_cast<std::int8_t>((c + 9) % 16), static_cast<std::int8_t>((c + 2) % 16),
                        static_cast<std::int8_t>((c + 7) % 16), static_cast<std::int8_t>((c + 12) % 16)};
    city.baseTrade = static_cast<std::int16_t>(4 + c % 30);
    game.tile(city.x, city.y).improvements = 0x02;
    game.tile(city.x, city.y).owner = city.owner;
    game.cities.push_back(city);
  }
  return game.bytes();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ledgerwick_write_large_game FILE\n");
    return 2;
  }
  const std::vector<std::uint8_t> bytes = largeGame();
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "ledgerwick_write_large_game: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
