// Writes the seed corpus of the saved-game fuzz target: small synthetic
// games of every layout class with cities, wonders, roads, rivers, special
// resources, stored lists, routes, caravans and freight, so that the fuzzer
// starts from files that import, whose cities the game's rule scores and
// whose cities a caravan plan ranks.
//   ledgerwick_saved_game_corpus fuzz/corpus/saved_game
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "saved_game_builder.h"

namespace {

using ledgerwick::test::SavedCity;
using ledgerwick::test::SavedGameBuilder;

SavedGameBuilder smallGame(std::uint16_t version) {
  SavedGameBuilder game;
  game.version = version;
  game.mapOffset = 0;
  game.unitCount = 1;
  game.block3Columns = 1;
  game.block3Rows = 1;
  game.setMap(12, 8);
  for (int y = 0; y < game.height(); ++y) {
    for (int x = y % 2; x < 12; x += 2) {
      game.tile(x, y) = {static_cast<std::uint8_t>((x + y) % 11 | (x == 5 ? 0x80 : 0)),
                         static_cast<std::uint8_t>(1 + y / 4), static_cast<std::uint8_t>(y < 6 ? 0x0F : 0x0D)};
      game.view(1, x, y) = x % 3 == 0 ? 0x12 : 0x00;
    }
  }
  game.tile(6, 4).terrain = 2 | 0x40;
  game.resourceSeed = 2;
  game.civs[1].tribe = 4;
  game.civs[1].techCount = 40;
  game.civs[1].advanceBytes = {0x20, 0x44, 0xC1, 0, 0xA0, 0, 0x01, 0x04, 0x42};
  game.civs[2].visibleTo = 0x02;
  game.civs[2].techCount = 12;
  SavedCity own{.x = 6,
                .y = 4,
                .owner = 1,
                .size = 9,
                .name = "Capital",
                .improvementBytes = {0x20, 0xAE, 0x3E, 0x22},
                .flags = 0x00020000,
                .storedLists = {2, -4, 13, 6, 10, 0},
                .routes = {{4, 1}, {-1, 2}}};
  SavedCity known{.x = 1,
                  .y = 1,
                  .owner = 2,
                  .size = 5,
                  .knownBy = 0x02,
                  .name = std::string("BOB\0epolis", 10),
                  .storedLists = {-9, 2, 5, 7, 6, 8},
                  .routes = {{1, 0}}};
  known.sizeKnownBy[1] = 4;
  SavedCity barbarian{.x = 11, .y = 7, .owner = 0, .size = 2, .knownBy = 0x02, .name = "\xC9vora"};
  SavedCity unknown{.x = 3, .y = 5, .owner = 3, .size = 3, .name = "Hidden"};
  game.cities = {own, known, barbarian, unknown};
  game.wonders[9] = 0;
  game.wonders[10] = 0;
  game.wonders[22] = 1;
  game.turn = 210;
  game.combustionKnownBy = 0x04;
  for (std::size_t body = 0; body < game.landBodySizes.size(); ++body)
    game.landBodySizes[body] = static_cast<std::int16_t>(7 * body);
  game.units = {{.type = 48, .cargo = 9, .home = 0}};
  return game;
}

void write(const std::filesystem::path& folder, const std::string& name, const SavedGameBuilder& game) {
  const auto bytes = game.bytes();
  std::ofstream out(folder / name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (std::uint16_t version : {39, 44, 45, 50})
    write(folder, "version_" + std::to_string(version) + ".sav", smallGame(version));

  SavedGameBuilder flat = smallGame(44);
  flat.flat = true;
  flat.wonderFlag = 1;
  write(folder, "flat_map.sav", flat);

  SavedGameBuilder ambiguous = smallGame(44);
  ambiguous.playerMask = 0x06;
  write(folder, "ambiguous_mask.sav", ambiguous);

  SavedGameBuilder barbarianHuman = smallGame(40);
  barbarianHuman.playerMask = 0x01;
  barbarianHuman.cities[2].sizeKnownBy[0] = 1;
  write(folder, "human_player_zero.sav", barbarianHuman);

  // Everything the caravan plan reads: roads and railroads between the
  // cities, units and cities on the tiles, an alliance, three routes,
  // Freight from The Corporation, and trade units with and without a home.
  SavedGameBuilder caravans = smallGame(44);
  caravans.worldFlags = 0x0008;
  caravans.difficulty = 3;
  caravans.researchReference = 2;
  caravans.civs[1].advanceBytes[2] = 0x08;
  caravans.civs[1].allies = 0x04;
  for (int x = 2; x < 6; x += 2) caravans.tile(x, 4).improvements = 0x30;
  caravans.tile(4, 2).improvements = 0x13;
  caravans.tile(4, 2).owner = 2;
  for (int c = 0; c < 4; ++c)
    caravans.cities[static_cast<std::size_t>(c)].baseTrade = static_cast<std::int16_t>(4 + 7 * c);
  caravans.cities[0].routes = {{4, 1}, {-1, 2}, {7, 3}};
  caravans.cities[0].airport = true;
  caravans.cities[1].airport = true;
  caravans.cities[3].inUse = false;
  caravans.unitCount = 2;
  caravans.units = {{.type = 49, .cargo = 13, .home = 0, .owner = 1, .x = 5, .y = 3},
                    {.type = 48, .cargo = 2, .home = 255, .owner = 1, .x = 2, .y = 2}};
  write(folder, "caravan_plan.sav", caravans);
  return 0;
}
