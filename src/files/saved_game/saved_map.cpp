#include "saved_map.h"

#include <string>

#include "calc/ledgerwick_error.h"
#include "city_radius.h"
#include "map_specials.h"
#include "map_tile_bytes.h"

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

SavedMap::SavedMap(const ByteReader& bytes, const SavedGameFormat& format, int humanPlayer)
    : halfWidth_(format.halfWidth),
      height_(format.height),
      flat_(format.flat),
      resourceSeed_(format.resourceSeed),
      humanBit_(static_cast<std::uint8_t>(1u << humanPlayer)),
      tiles_(bytes.bytes(format.tileBlock, std::int64_t{kTileBytes} * format.area, "map tiles")) {
  // Block 1 holds layers for players 1 to 7 only.
  if (humanPlayer > 0) {
    humanView_ = bytes.bytes(format.viewBlock + std::int64_t{humanPlayer - 1} * format.area, format.area,
                             "map view of the human player");
  }
}

SavedMap::Tile SavedMap::tile(int index) const {
  const auto bytes = tiles_.subspan(static_cast<std::size_t>(index) * kTileBytes, kTileBytes);
  return {bytes, index, (bytes[kSeenByte] & humanBit_) != 0};
}

void SavedMap::countCityRadius(City& city) const {
  for (const RadiusOffset& offset : kCityRadius) {
    countRadiusTile(city, city.x + offset.dx, city.y + offset.dy, offset.dx == 0 && offset.dy == 0);
  }
}

void SavedMap::countRadiusTile(City& city, int x, int y, bool ownTile) const {
  // Beyond the top and bottom rows there is nothing; beyond the left and
  // right edges a round map wraps and a flat map ends.
  if (y < 0 || y >= height_) return;
  const int columns = 2 * halfWidth_;
  if (x < 0 || x >= columns) {
    if (flat_) return;
    x = (x % columns + columns) % columns;
  }
  const Tile t = tile(halfWidth_ * y + x / 2);
  if (!t.seen) return;

  if (ownTile) city.continent = t.bytes[kContinentByte];
  const std::uint8_t terrainByte = t.bytes[kTerrainByte];
  const int terrain = terrainOf(terrainByte, t.index);
  const bool special = !(terrainByte & kResourceRemoved) && isSpecialTile(x, y, resourceSeed_);
  city.terrain[terrain] = plus(city.terrain[terrain], special ? 4 : 1);
  if (terrainByte & kRiver) city.river = plus(city.river, 1);
  if (!humanView_.empty() && (humanView_[static_cast<std::size_t>(t.index)] & kRoadBits)) {
    city.roads = plus(city.roads, 1);
  }
}

std::array<std::int16_t, kContinentCount> SavedMap::continentSizes() const {
  // A continent has at most `area` tiles, a 16-bit count, so no size overflows.
  std::array<std::int16_t, kContinentCount> sizes{};
  const int area = static_cast<int>(tiles_.size()) / kTileBytes;
  for (int tileIndex = 0; tileIndex < area; ++tileIndex) {
    const Tile t = tile(tileIndex);
    // Every terrain code but Ocean's is land here, also one that names no terrain kind.
    if (!t.seen || (t.bytes[kTerrainByte] & kTerrainBits) == index(TerrainType::Ocean)) continue;
    std::int16_t& size = sizes[t.bytes[kContinentByte]];
    size = plus(size, 1);
  }
  return sizes;
}

}  // namespace ledgerwick
