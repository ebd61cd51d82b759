// Large files for the benchmarks: a full city list and a big saved game.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "store/trade_store.h"

namespace ledgerwick::bench {

// Every civilization in use with advances; every city with terrain, river,
// roads and improvements, so that every kind of field is in the file.
inline TradeStore fullCityList() {
  TradeStore store = TradeStore{};
  store.mapSizePosition = index(MapSize::Custom);
  store.mapWidth = 120;
  store.mapHeight = 100;
  for (int civ = 0; civ < index(Civ::Barbarians); ++civ) {
    store.civAdvances[civ].inUse = true;
    store.civAdvances[civ].techCount = static_cast<std::int16_t>(10 + civ);
    for (int tech = 0; tech < kTechFlagCount; tech += 1 + civ % 3) store.civAdvances[civ].techs[tech] = true;
  }
  for (int k = 0; k < kMaxCities; ++k) {
    City& city = store.cities.emplace_back();
    city.name = "K\u00f6ln " + std::to_string(k);
    city.civ = static_cast<std::int16_t>(k % 21);
    city.cityNumber = static_cast<std::int16_t>(k);
    city.size = static_cast<std::int16_t>(1 + k % 30);
    city.x = static_cast<std::int16_t>(k % 120);
    city.y = static_cast<std::int16_t>(k % 100);
    city.continent = static_cast<std::int16_t>(k % 12);
    store.continentSizes[k % 12] = static_cast<std::int16_t>(200 + k % 12);
    for (int t = 0; t < kTerrainCount; t += 2) city.terrain[t] = static_cast<std::int16_t>(1 + (k + t) % 8);
    city.river = static_cast<std::int16_t>(k % 5);
    city.roads = static_cast<std::int16_t>(k % 7);
    for (int i = 0; i < kImprovementFlagCount; i += 1 + k % 4) city.improvements[i] = true;
  }
  return store;
}

// A version-44 saved game: map header at 13702, 32-byte unit records,
// 88-byte city records, a 1024-byte block 4.
// A 150 x 120 map, every tile seen, 256 cities of the human player, each
// with its base trade and lists, a trade route to the next and a caravan
// on its way: a plan of some four thousand deliveries.
inline std::vector<std::uint8_t> largeSavedGame() {
  constexpr int kDoubledWidth = 150;
  constexpr int kHeight = 120;
  constexpr int kHalfWidth = kDoubledWidth / 2;
  constexpr int kArea = kHalfWidth * kHeight;
  constexpr int kCities = 256;
  constexpr int kUnits = kCities;
  constexpr std::size_t kMap = 13702;
  constexpr std::size_t kTiles = kMap + 14 + 7 * kArea;
  constexpr std::size_t kBodies = kTiles + 6 * kArea;
  constexpr std::size_t kUnitTable = kBodies + 1024;
  constexpr std::size_t kCityTable = kUnitTable + 32 * kUnits;

  std::vector<std::uint8_t> bytes(kCityTable + 88 * kCities, 0);
  auto put16 = [&](std::size_t at, int value) {
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
  };
  constexpr char kHeader[] = "CIVILIZE\0\x1a";  // every saved game begins so
  std::copy(kHeader, kHeader + 10, bytes.begin());
  put16(10, 44);
  bytes[47] = 0x02;  // player 1
  put16(28, 200);    // the turn
  put16(58, kUnits);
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
  for (int body = 0; body < 64; ++body) put16(kBodies + 16 * static_cast<std::size_t>(body), 50 * body);
  for (int u = 0; u < kUnits; ++u) {
    std::uint8_t* unit = &bytes[kUnitTable + 32 * static_cast<std::size_t>(u)];
    unit[6] = 48;  // Caravan
    unit[13] = static_cast<std::uint8_t>(u % 16);
    unit[16] = static_cast<std::uint8_t>(u);  // its home
    unit[26] = 1;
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
    put16(record + 30, 4 + c % 30);  // base trade
    bytes[record + 58] = 1;
    for (int k = 0; k < 3; ++k) {  // the stored lists: three supplies, three demands
      bytes[record + 59 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>((c + 5 * k) % 16);
      bytes[record + 62 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>((c + 2 + 5 * k) % 16);
    }
    bytes[record + 65] = static_cast<std::uint8_t>((c + 3) % 16);
    put16(record + 68, (c + 1) % kCities);
    bytes[record + 84] = 1;  // in use: the city is there
  }
  return bytes;
}

}  // namespace ledgerwick::bench
