// What a Civilization II saved game (*.SAV, *.NET, *.HOT) holds, read once
// into plain values: the header, the map with every tile and each player's
// view of it, the continent table, the civilizations, the cities and the
// Caravans and Freight.  Everything else is built from this record: the
// city list of an import, the inputs of the game's rule and the caravan
// plan's world.  It knows nothing of any of them.
//
// Fields keep the game's own encoding (bit fields, signed bytes, the game's
// improvement and advance numbers of src/rules); the builders decode
// what they need.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "human_player.h"
#include "rules/advances.h"
#include "rules/wonders.h"

namespace ledgerwick {

// The continent table has this many entries; bodies of land are 1 to 63.
inline constexpr int kBodyCount = 64;
// A civilization record holds advance bits up to advance 71.
inline constexpr int kAdvanceBitBytes = 9;
// The header's table of who knows each advance covers the standard rules' 89.
inline constexpr int kAdvanceTableSize = advance::kStandardCount;

// One tile of the map, with the bits of map_tile_bytes.h.
struct SavedMapTile {
  std::uint8_t terrain = 0;       // terrain code in the low four bits, resource removed, river
  std::uint8_t improvements = 0;  // units, city, road, railroad
  std::uint8_t body = 0;          // the land or sea body
  std::uint8_t seenBy = 0;        // bit p: player p has seen the tile
  std::uint8_t owner = 0;         // high four bits: the owner of the city or units on it

  bool operator==(const SavedMapTile&) const = default;
};

struct SavedGameMap {
  std::int16_t doubledWidth = 0;  // the width as stored, in the game's doubled columns
  int halfWidth = 0;              // tiles per row
  int height = 0;
  bool flat = false;  // from the game's flags: a flat map does not wrap east-west
  std::int16_t resourceSeed = 0;
  std::vector<SavedMapTile> tiles;  // halfWidth x height, row by row
  // views[p], for players 1 to 7: a byte per tile of what player p has seen
  // built there (road or railroad among it).  Player 0 has no view.
  std::array<std::vector<std::uint8_t>, kPlayerCount> views{};
  std::array<std::int16_t, kBodyCount> bodySizes{};  // land tiles of each body, as the game counts them

  int area() const { return halfWidth * height; }
};

// The advance a civilization researches when it researches none.
inline constexpr std::uint8_t kNoResearch = 0xFF;

struct SavedCiv {
  std::int32_t treasury = 0;               // gold
  std::int16_t tribe = 0;                  // the civilization's position in the game's list
  std::uint16_t beakers = 0;               // research gathered toward the advance researched
  std::uint8_t researching = kNoResearch;  // the game's advance number
  std::uint8_t advanceCount = 0;
  std::uint8_t futureAdvances = 0;
  // visibility[q] bit 7: player q sees this civilization's advances.
  std::array<std::uint8_t, kPlayerCount> visibility{};
  std::array<std::uint8_t, kPlayerCount> treaties{};  // with each player
  std::array<std::uint8_t, kAdvanceBitBytes> advanceBits{};
};

struct SavedCity {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::uint8_t flagsThirdByte = 0;  // bits 16-23 of the city's flags
  std::uint8_t owner = 0;
  std::uint8_t size = 0;
  std::uint8_t knownBy = 0;  // bit p: player p knows the city
  // The size each player last saw: [p] for players 1-7, [0] what player 0 sees.
  std::array<std::uint8_t, kPlayerCount> sizeSeenBy{};
  std::array<std::uint8_t, 16> name{};  // Windows-1252, ended by the first NUL
  std::array<std::uint8_t, 5> improvementBits{};
  // Read only when the game's trade fields are known (SavedGame::tradeFieldsKnown).
  std::int16_t baseTrade = 0;
  std::int8_t routeCount = 0;
  std::array<std::int8_t, 6> storedLists{};  // three supplies, then three demands
  std::array<std::int8_t, 3> routeCommodities{};
  std::array<std::int16_t, 3> routePartners{};
  bool inUse = false;  // a slot whose city is gone reads false
};

// A Caravan or Freight, or any other unit: read only when the game's trade
// fields are known.
struct SavedUnit {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::uint8_t type = 0;
  std::uint8_t owner = 0;
  std::int8_t cargo = 0;  // negative: food
  std::uint8_t home = 0;  // the home city's slot, 255 for none
  std::uint16_t id = 0;   // the game numbers every unit it makes and never reuses a number
  bool inUse = false;
};

struct SavedGame {
  std::uint16_t version = 0;
  // Versions 40 to 44, the layout whose lists, routes, base trade and units
  // are known; every real save of the game's last edition is version 44.
  bool tradeFieldsKnown = false;
  std::uint16_t worldFlags = 0;
  std::int16_t turn = 0;
  std::uint8_t cheatSwitch = 0;
  std::uint8_t difficulty = 0;
  std::uint8_t playerMask = 0;  // bit p: player p is human
  std::int16_t rulesAdvanceCount = 0;
  std::uint8_t researchReference = 0;                            // whose advance count the research cost compares with
  std::array<std::uint8_t, kAdvanceTableSize> advanceKnownBy{};  // bit p: player p knows the advance
  std::array<std::int16_t, wonder::kCount> wonderCities{};       // the city slot holding each wonder
  std::uint8_t wonderFlag = 0;                                   // non-zero: the embassy wonder shows no advances
  SavedGameMap map;
  std::array<SavedCiv, kPlayerCount> civs{};
  std::vector<SavedCity> cities;  // by slot of the game's city table
  std::vector<SavedUnit> units;   // empty unless tradeFieldsKnown

  const SavedCity* city(int slot) const {
    return slot >= 0 && slot < static_cast<int>(cities.size()) ? &cities[static_cast<std::size_t>(slot)] : nullptr;
  }
  // The player owning the city that holds a wonder; -1 when the wonder's
  // entry names no city of the table.
  int wonderOwner(int wonder) const;
};

// Whether the bytes begin as every saved game of the game does ("CIVILIZE").
// The content, not the file's name, says what a file is.
bool startsLikeSavedGame(std::span<const std::uint8_t> bytes);

// Reads the whole file.  Throws LedgerwickError for a file that is short,
// truncated or malformed, naming what is missing or wrong.
SavedGame readSavedGame(std::span<const std::uint8_t> bytes);

// The civilization a player plays (a position in kCivNames): the tribe's
// low byte of a used slot, the Barbarians for player 0; nothing where the
// slot names none.
std::optional<int> civOfPlayer(const SavedGame& game, int player);

// The city's name as text: up to its first NUL (the game leaves old bytes
// after it), control characters left out.
std::string cityNameOf(const SavedCity& city);

}  // namespace ledgerwick
