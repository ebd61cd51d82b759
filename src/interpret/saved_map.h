// The map of a saved game as the human player has seen it: the terrain,
// rivers, roads and continent of each tile of a city's radius, and the size
// of each continent in seen land tiles.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "files/saved_game/saved_game.h"
#include "store/city.h"
#include "store/trade_store.h"

namespace ledgerwick {

class SavedMap {
 public:
  SavedMap(const SavedGameMap& map, int humanPlayer);

  // Counts the seen tiles of the 21-tile radius around the city's x, y into
  // its terrain, river and roads, and takes its continent from its own tile.
  void countCityRadius(City& city) const;

  // The number of seen land tiles of each continent.
  std::array<std::int16_t, kContinentCount> continentSizes() const;

 private:
  bool seen(const SavedMapTile& tile) const { return (tile.seenBy & humanBit_) != 0; }
  void countRadiusTile(City& city, int x, int y, bool ownTile) const;

  const SavedGameMap& map_;
  std::uint8_t humanBit_;
  std::span<const std::uint8_t> humanView_;  // empty for player 0, who has no layer
};

}  // namespace ledgerwick
