// Synthetic saved games for the tests: a test names what it needs and
// bytes() lays it out as the game does for the chosen version.  By default:
// version 44, player 1 is the human player, a round 20 x 12 map (doubled
// columns) of unseen Ocean, no city, every wonder unowned.  With the default
// resource seed no tile around (10, 6) carries a special resource.  The
// file begins with the game's "CIVILIZE" header; other bytes the import
// does not read are FF.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ledgerwick::test {

struct SavedTile {
  std::uint8_t terrain = 10;  // byte 0: terrain code, 0x40 resource removed, 0x80 river
  std::uint8_t continent = 0;
  std::uint8_t seenBy = 0;    // bit p: player p has seen the tile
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
};

struct SavedCiv {
  std::uint8_t tribe = 0;
  std::uint8_t techCount = 0;
  std::uint8_t visibleTo = 0;  // bit p: player p sees these advances
  std::array<std::uint8_t, 9> advanceBytes{};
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
  bool flat = false;
  std::int16_t resourceSeed = 1;
  std::int16_t unitCount = 2;
  std::int16_t block3Columns = 3;
  std::int16_t block3Rows = 2;
  std::uint8_t wonderFlag = 0;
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
  std::vector<std::uint8_t> bytes() const;

 private:
  std::int16_t doubledWidth_ = 0;
  std::int16_t height_ = 0;
  std::vector<SavedTile> tiles_;
  std::array<std::vector<std::uint8_t>, 8> views_;  // entry 0 unused: player 0 has no view layer
};

}  // namespace ledgerwick::test
