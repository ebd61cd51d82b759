#include "true_map_census.h"

#include "city_radius.h"
#include "map_specials.h"
#include "map_tile_bytes.h"

namespace ledgerwick {
namespace {

// The continent table: 64 entries of 16 bytes, the first word of entry c
// the number of land tiles of body c.  Bodies of land are 1 to 63.
constexpr int kBodyCount = 64;
constexpr int kBodyEntryBytes = 16;

}  // namespace

TrueMapCensus::TrueMapCensus(const ByteReader& bytes, const SavedGameFormat& format)
    : width_(format.doubledWidth),
      height_(format.height),
      flat_(format.flat),
      seed_(format.resourceSeed),
      tiles_(bytes.bytes(format.tileBlock, std::int64_t{kTileBytes} * format.area, "map tiles")),
      bodies_(bytes.bytes(format.bodyTable, kBodyCount * kBodyEntryBytes, "continent table")) {}

// (x, y) on the map.  The game addresses tiles by (width >> 1) per row; for
// the even widths countCity accepts that is the tile block's own row length.
std::span<const std::uint8_t> TrueMapCensus::tile(int x, int y) const {
  const auto at = static_cast<std::size_t>((width_ >> 1) * y + (x >> 1)) * kTileBytes;
  return tiles_.subspan(at, kTileBytes);
}

bool TrueMapCensus::countCity(int x, int y, GameRuleInputs& inputs) const {
  if (width_ % 2 != 0 || x < 0 || x >= width_ || y < 0 || y >= height_) return false;
  const int body = tile(x, y)[kContinentByte];
  if (body >= kBodyCount) return false;
  const auto entry = bodies_.subspan(static_cast<std::size_t>(body) * kBodyEntryBytes, 2);
  inputs.continent = static_cast<std::uint8_t>(body);
  inputs.continentSize = static_cast<std::int16_t>(entry[0] | (entry[1] << 8));

  inputs.terrain = {};
  inputs.rivers = 0;
  inputs.roads = 0;
  for (const RadiusOffset& offset : kCityRadius) {
    int tx = x + offset.dx;
    const int ty = y + offset.dy;
    if (!flat_) {
      if (tx < 0) tx += width_;
      if (tx >= width_) tx -= width_;
    }
    if (ty < 0 || ty >= height_ || tx < 0 || tx >= width_) continue;
    const auto t = tile(tx, ty);
    const std::uint8_t terrainByte = t[kTerrainByte];
    const int terrain = terrainByte & kTerrainBits;
    // Codes 11 to 15 name no terrain; no rule would read their count.
    if (terrain < kTerrainCount) {
      // Grassland's "special" is its shield bonus, not a resource.
      const bool special = !(terrainByte & kResourceRemoved) && terrain != index(TerrainType::Grassland) &&
                           hasResourceByGame(tx, ty, seed_);
      inputs.terrain[static_cast<std::size_t>(terrain)] += special ? 4 : 1;
    }
    if (terrainByte & kRiver) ++inputs.rivers;
    if (t[kTileImprovementByte] & kTileRoad) ++inputs.roads;
  }
  return true;
}

}  // namespace ledgerwick
