#include "saved_map.h"

#include <string>

#include "core/ledgerwick_error.h"
#include "files/saved_game/city_radius.h"
#include "map_specials.h"
#include "files/saved_game/map_tile_bytes.h"

namespace ledgerwick {
namespace {

// In a player's view layer.
constexpr std::uint8_t kRoadBits = 0x12;  // road or railroad

int terrainOf(std::uint8_t terrainByte, int tileIndex) {
  const int code = terrainByte & kTerrainBits;
  if (code >= kTerrainCount) {
    throw LedgerwickError("tile " + std::to_string(tileIndex) + " of the saved game's map holds terrain code " +
                          std::to_string(code) + ", which is no terrain kind");
  }
  return code;
}

std::int16_t plus(std::int16_t count, int n) { return static_cast<std::int16_t>(count + n); }

}  // namespace

SavedMap::SavedMap(const SavedGameMap& map, int humanPlayer)
    : map_(map),
      humanBit_(static_cast<std::uint8_t>(1u << humanPlayer)),
      humanView_(map.views[static_cast<std::size_t>(humanPlayer)]) {}

void SavedMap::countCityRadius(City& city) const {
  for (const RadiusOffset& offset : kCityRadius) {
    countRadiusTile(city, city.x + offset.dx, city.y + offset.dy, offset.dx == 0 && offset.dy == 0);
  }
}

void SavedMap::countRadiusTile(City& city, int x, int y, bool ownTile) const {
  // Beyond the top and bottom rows there is nothing; beyond the left and
  // right edges a round map wraps and a flat map ends.
  if (y < 0 || y >= map_.height) return;
  const int columns = 2 * map_.halfWidth;
  if (x < 0 || x >= columns) {
    if (map_.flat) return;
    x = (x % columns + columns) % columns;
  }
  const int tileIndex = map_.halfWidth * y + x / 2;
  const SavedMapTile& t = map_.tiles[static_cast<std::size_t>(tileIndex)];
  if (!seen(t)) return;

  if (ownTile) city.continent = t.body;
  const std::uint8_t terrainByte = t.terrain;
  const int terrain = terrainOf(terrainByte, tileIndex);
  const bool special = !(terrainByte & kResourceRemoved) && isSpecialTile(x, y, map_.resourceSeed);
  city.terrain[terrain] = plus(city.terrain[terrain], special ? 4 : 1);
  if (terrainByte & kRiver) city.river = plus(city.river, 1);
  if (!humanView_.empty() && (humanView_[static_cast<std::size_t>(tileIndex)] & kRoadBits)) {
    city.roads = plus(city.roads, 1);
  }
}

std::array<std::int16_t, kContinentCount> SavedMap::continentSizes() const {
  // A continent has at most `area` tiles, a 16-bit count, so no size overflows.
  std::array<std::int16_t, kContinentCount> sizes{};
  for (const SavedMapTile& t : map_.tiles) {
    // Every terrain code but Ocean's is land here, also one that names no terrain kind.
    if (!seen(t) || (t.terrain & kTerrainBits) == index(TerrainType::Ocean)) continue;
    std::int16_t& size = sizes[t.body];
    size = plus(size, 1);
  }
  return sizes;
}

}  // namespace ledgerwick
