#include "true_map_census.h"

#include "files/saved_game/city_radius.h"
#include "map_specials.h"
#include "files/saved_game/map_tile_bytes.h"

namespace ledgerwick {

// (x, y) on the map.  The game addresses tiles by (width >> 1) per row; for
// the even widths countCity accepts that is the map's own row length.
const SavedMapTile& TrueMapCensus::tile(int x, int y) const {
  return map_.tiles[static_cast<std::size_t>((map_.doubledWidth >> 1) * y + (x >> 1))];
}

bool TrueMapCensus::countCity(int x, int y, GameRuleInputs& inputs) const {
  const int width = map_.doubledWidth;
  const int height = map_.height;
  if (width % 2 != 0 || x < 0 || x >= width || y < 0 || y >= height) return false;
  const int body = tile(x, y).body;
  if (body >= kBodyCount) return false;
  inputs.continent = static_cast<std::uint8_t>(body);
  inputs.continentSize = map_.bodySizes[static_cast<std::size_t>(body)];

  inputs.terrain = {};
  inputs.rivers = 0;
  inputs.roads = 0;
  for (const RadiusOffset& offset : kCityRadius) {
    int tx = x + offset.dx;
    const int ty = y + offset.dy;
    if (!map_.flat) {
      if (tx < 0) tx += width;
      if (tx >= width) tx -= width;
    }
    if (ty < 0 || ty >= height || tx < 0 || tx >= width) continue;
    const SavedMapTile& t = tile(tx, ty);
    const std::uint8_t terrainByte = t.terrain;
    const int terrain = terrainByte & kTerrainBits;
    // Codes 11 to 15 name no terrain; no rule would read their count.
    if (terrain < kTerrainCount) {
      // Grassland's "special" is its shield bonus, not a resource.
      const bool special = !(terrainByte & kResourceRemoved) && terrain != index(TerrainType::Grassland) &&
                           hasResourceByGame(tx, ty, map_.resourceSeed);
      inputs.terrain[static_cast<std::size_t>(terrain)] += special ? 4 : 1;
    }
    if (terrainByte & kRiver) ++inputs.rivers;
    if (t.improvements & kTileRoad) ++inputs.roads;
  }
  return true;
}

}  // namespace ledgerwick
