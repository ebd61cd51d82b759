// The map of a saved game as the human player has seen it: the terrain,
// rivers, roads and continent of each tile of a city's radius, and the size
// of each continent in seen land tiles.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "byte_reader.h"
#include "store/city.h"
#include "saved_game_format.h"
#include "store/trade_store.h"

namespace ledgerwick {

class SavedMap {
 public:
  // Checks that the tile block and the human player's view lie in the file.
  SavedMap(const ByteReader& bytes, const SavedGameFormat& format, int humanPlayer);

  // Counts the seen tiles of the 21-tile radius around the city's x, y into
  // its terrain, river and roads, and takes its continent from its own tile.
  void countCityRadius(City& city) const;

  // The number of seen land tiles of each continent.
  std::array<std::int16_t, kContinentCount> continentSizes() const;

 private:
  struct Tile {
    std::span<const std::uint8_t> bytes;  // the tile's six bytes
    int index;
    bool seen;
  };

  Tile tile(int index) const;
  void countRadiusTile(City& city, int x, int y, bool ownTile) const;

  int halfWidth_;
  int height_;
  bool flat_;
  std::int16_t resourceSeed_;
  std::uint8_t humanBit_;
  std::span<const std::uint8_t> tiles_;
  std::span<const std::uint8_t> humanView_;  // empty for player 0, who has no layer
};

}  // namespace ledgerwick
