// Synthetic saved games for the tests: a test names what it needs and
// bytes() lays it out as the game does for the chosen version.  By default:
// version 44, player 1 is the human player, a round 20 x 12 map (doubled
// columns) of unseen Ocean, no city, every wonder unowned, turn 0.  With
// the default resource seed no tile around (10, 6) carries a special
// resource.  The file begins with the game's "CIVILIZE" header; other bytes
// the import does not read are FF.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ledgerwick::test {

struct SavedTile {
  std::uint8_t terrain = 10;  // byte 0: terrain code, 0x40 resource removed, 0x80 river
  std::uint8_t continent = 0;
  std::uint8_t seenBy = 0;        // bit p: player p has seen the tile
  std::uint8_t improvements = 0;  // byte 1: 0x01 units, 0x02 city, 0x10 road, 0x20 railroad
  std::uint8_t owner = 0;         // byte 5, high four bits: the owner of the city or units on it
};

struct SavedRoute {
  std::int8_t commodity = 0;
  std::int16_t partner = 0;  // the partner city's slot
};

struct SavedCity {
  std::int16_t x = 10;
  std::int16_t y = 6;
  std::uint8_t owner = 1;
  std::uint8_t size = 1;                      // as the owner knows it
  std::uint8_t knownBy = 0;                   // bit p: player p knows the city
  std::array<std::uint8_t, 8> sizeKnownBy{};  // [p] for players 1-7; [0] the size a human player 0 sees
  std::string name = "City";                  // raw bytes, at most 16
  std::array<std::uint8_t, 4> improvementBytes{};
  std::uint32_t flags = 0;                   // bit 17: recompute pending
  std::array<std::int8_t, 6> storedLists{};  // three supplies, three demands
  std::vector<SavedRoute> routes{};          // at most 3
  std::int16_t baseTrade = 0;                // word 30
  bool airport = false;                      // improvement 32, byte 56
  bool inUse = true;                         // bytes 84-87 non-zero
};

// Written into the first records of the unit table (unitCount must cover
// them); the other records are FF: in use, of no trade type, homed nowhere.
struct SavedUnit {
  std::uint8_t type = 48;  // Caravan
  std::int8_t cargo = 0;
  std::uint8_t home = 0;  // the home city's slot, 255 for none
  bool inUse = true;
  std::uint8_t owner = 1;
  std::int16_t x = 0;
  std::int16_t y = 0;
};

struct SavedCiv {
  std::uint8_t tribe = 0;
  std::uint8_t techCount = 0;
  std::uint8_t visibleTo = 0;  // bit p: player p sees these advances
  std::array<std::uint8_t, 9> advanceBytes{};
  std::uint8_t futureAdvances = 0;
  std::uint8_t allies = 0;  // bit q: an alliance with player q (treaty byte 32 + 4q, bit 08)
};

struct LayoutOfVersion {
  std::int64_t mapHeader;
  std::int64_t unitRecordSize;
  std::int64_t cityRecordSize;
  std::int64_t block4Size;
  std::int64_t wonderTable;
  std::int64_t civRecordSize;
  std::int64_t wonderFlag;
};

class SavedGameBuilder {
 public:
  SavedGameBuilder();

  std::uint16_t version = 44;
  std::int32_t mapOffset = 258;  // versions 45 and later: added to the map header position
  std::uint8_t playerMask = 0x02;
  bool flat = false;          // the game's flag: bit 15 of the word at offset 12
  std::int16_t mapWord6 = 0;  // the map header's word at M + 6, which the game ignores
  std::int16_t resourceSeed = 1;
  std::int16_t unitCount = 2;
  std::int16_t block3Columns = 3;
  std::int16_t block3Rows = 2;
  std::uint8_t wonderFlag = 0;
  std::int16_t turn = 0;
  std::uint8_t cheatSwitch = 0;
  std::uint8_t combustionKnownBy = 0;            // bit p: player p knows Combustion
  std::uint16_t worldFlags = 0;                  // word 20: 4 large world, 8 small world, 80 hex network game
  std::uint8_t difficulty = 0;                   // byte 44
  std::uint8_t researchReference = 0;            // byte 324
  std::int16_t rulesAdvances = 89;               // word 62
  std::array<std::int16_t, 64> landBodySizes{};  // the continent table of versions 40-44
  std::vector<SavedUnit> units;
  std::array<std::int16_t, 28> wonders;  // city index per wonder, -1 for none
  std::array<SavedCiv, 8> civs;          // tribes: player p plays civilization p
  std::vector<SavedCity> cities;

  // Changes the map size; all tiles and views start over.
  void setMap(std::int16_t doubledWidth, std::int16_t height);
  int halfWidth() const;
  int height() const { return height_; }

  // The tile at doubled coordinates (x, y).
  SavedTile& tile(int x, int y);
  // Player p's view of the tile at (x, y) (road bits 0x02 and 0x10).
  std::uint8_t& view(int player, int x, int y);
  // Every tile of the map, for a test that fills the whole map.
  std::vector<SavedTile>& tiles() { return tiles_; }

  LayoutOfVersion layout() const;
  std::int64_t cityTableEnd() const;
  std::int64_t cityRecord(std::size_t city) const;
  std::vector<std::uint8_t> bytes() const;

 private:
  std::int16_t doubledWidth_ = 0;
  std::int16_t height_ = 0;
  std::vector<SavedTile> tiles_;
  std::array<std::vector<std::uint8_t>, 8> views_;  // entry 0 unused: player 0 has no view layer
};

}  // namespace ledgerwick::test
