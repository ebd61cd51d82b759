/*
 * Builds the bytes of a synthetic saved game from public fields, so tests and the fuzz corpus can
 * feed the import known values at known offsets. The version picks a layout that fixes section
 * starts and record sizes. The map header, seven view layers, tiles, an opaque block, a second
 * block, units and finally cities follow in order, and cityTableEnd adds them up to get the file
 * length. setMap must run before tile or view is used, since it sizes the tile and view storage
 * from the doubled width and height. bytes() fills everything with FF and then writes each known
 * field.
 */
#include "saved_game_builder.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace ledgerwick::test {
namespace {

// Little-endian: the low byte comes first, so -1 is written as FF FF and 0x803F as 3F 80.
void put16(std::vector<std::uint8_t>& out, std::int64_t at, std::int16_t value) {
  out[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(value & 0xFF);
  out[static_cast<std::size_t>(at + 1)] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// Big-endian, most significant byte first: 0x00000102 is written as 00 00 01 02.
void putBigEndian32(std::vector<std::uint8_t>& out, std::int64_t at, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int k = 0; k < 4; ++k) out[static_cast<std::size_t>(at + k)] = static_cast<std::uint8_t>(v >> (24 - 8 * k));
}

// Converts a 64-bit offset into a writable byte reference. operator[] does no bounds check, so the
// offset must already lie below the size of out.
std::uint8_t& at(std::vector<std::uint8_t>& out, std::int64_t position) {
  return out[static_cast<std::size_t>(position)];
}

}  // namespace

// Wonders start at -1, each of the eight civilizations gets its own index as tribe, and the
// default map is 20 wide doubled by 12 high.
SavedGameBuilder::SavedGameBuilder() {
  wonders.fill(-1);
  for (int p = 0; p < 8; ++p) civs[static_cast<std::size_t>(p)].tribe = static_cast<std::uint8_t>(p);
  setMap(20, 12);
}

// Discards every tile and view written so far. A negative area is clamped to 0, which leaves the
// map empty.
void SavedGameBuilder::setMap(std::int16_t doubledWidth, std::int16_t height) {
  doubledWidth_ = doubledWidth;
  height_ = height;
  const auto area = static_cast<std::size_t>(std::max(0, halfWidth() * height_));
  tiles_.assign(area, SavedTile{});
  for (auto& layer : views_) layer.assign(area, 0);
}

// Half the doubled width, halves rounded to the even neighbour.
int SavedGameBuilder::halfWidth() const {
  // 20 gives 10 and 21 gives 10 because 10 is even, while 23 gives 12 because 11 is odd and is
  // raised to the even neighbour.
  const int half = doubledWidth_ / 2;
  return (doubledWidth_ % 2 != 0 && half % 2 != 0) ? half + 1 : half;
}

// Two neighbouring x values share one tile, since x/2 picks it: x 4 and 5 on row 1 of a 20-wide
// map both reach index 12. at() throws when the position is outside the map.
SavedTile& SavedGameBuilder::tile(int x, int y) { return tiles_.at(static_cast<std::size_t>(y * halfWidth() + x / 2)); }

std::uint8_t& SavedGameBuilder::view(int player, int x, int y) {
  return views_.at(static_cast<std::size_t>(player)).at(static_cast<std::size_t>(y * halfWidth() + x / 2));
}

// There are four layouts: up to 39, 40 to 44, 45 to 49, and 50 and later. The two newest start the
// map at a fixed position plus mapOffset, right after the four bytes where bytes() stores that
// offset (29728 and 29896).
LayoutOfVersion SavedGameBuilder::layout() const {
  if (version <= 39) return {13432, 26, 84, 1024, 252, 1396, 174};
  if (version <= 44) return {13702, 32, 88, 1024, 266, 1428, 181};
  if (version <= 49) return {29732 + std::int64_t{mapOffset}, 26, 84, 10240, 266, 1428, 181};
  return {29900 + std::int64_t{mapOffset}, 26, 84, 10240, 266, 1428, 181};
}

std::int64_t SavedGameBuilder::cityTableEnd() const {
  const LayoutOfVersion l = layout();
  const std::int64_t area = std::int64_t{halfWidth()} * height_;
  // For the default 20 by 12 map the area is 120, giving a 14-byte header, 13 bytes per tile
  // position (seven view layers plus six tile bytes) and two bytes per opaque-block cell, followed
  // by block 4, units and city records.
  return l.mapHeader + 14 + 13 * area + 2 * std::int64_t{block3Columns} * block3Rows + l.block4Size +
         unitCount * l.unitRecordSize + static_cast<std::int64_t>(cities.size()) * l.cityRecordSize;
}

std::int64_t SavedGameBuilder::cityRecord(std::size_t city) const {
  // Cities sit at the very end of the file, so city c starts (count - c) records before the end.
  return cityTableEnd() - static_cast<std::int64_t>(cities.size() - city) * layout().cityRecordSize;
}

std::vector<std::uint8_t> SavedGameBuilder::bytes() const {
  const LayoutOfVersion l = layout();
  // Bytes the import must not look at are FF, so that a stray read shows.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(cityTableEnd()), 0xFF);
  std::memcpy(out.data(), "CIVILIZE\0\x1A", 10);
  // Every saved game begins so; it is how the window knows one whatever its name.
  constexpr std::string_view kHeader("CIVILIZE\0\x1a", 10);
  std::copy(kHeader.begin(), kHeader.end(), out.begin());
  put16(out, 10, static_cast<std::int16_t>(version));
  // Bit 15 of this word is set only for a flat map.
  put16(out, 12, static_cast<std::int16_t>(flat ? 0x803F : 0x003F));  // the game's other flags as real saves have them
  put16(out, 20, static_cast<std::int16_t>(worldFlags));
  put16(out, 28, turn);
  at(out, 43) = cheatSwitch;
  at(out, 44) = difficulty;
  put16(out, 62, rulesAdvances);
  at(out, 324) = researchReference;
  at(out, 47) = playerMask;
  // Only the layouts whose block 4 is 1024 bytes long get this byte.
  if (l.block4Size == 1024) at(out, 166 + 14) = combustionKnownBy;
  put16(out, 58, unitCount);
  put16(out, 60, static_cast<std::int16_t>(cities.size()));
  // Versions below 45 have no map-offset field at all.
  if (version >= 50) {
    putBigEndian32(out, 29896, mapOffset);
  } else if (version >= 45) {
    putBigEndian32(out, 29728, mapOffset);
  }
  at(out, l.wonderFlag) = wonderFlag;
  for (std::size_t k = 0; k < wonders.size(); ++k)
    put16(out, l.wonderTable + 2 * static_cast<std::int64_t>(k), wonders[k]);

  for (int p = 0; p < 8; ++p) {
    const SavedCiv& civ = civs[static_cast<std::size_t>(p)];
    // Civilization records begin 2012 bytes after the wonder table. Allies and visibility bytes
    // share a stride of 4 at offsets 32 and 30, so the two series interleave and never overlap.
    const std::int64_t record = l.wonderTable + 2012 + p * l.civRecordSize;
    put16(out, record + 6, civ.tribe);
    at(out, record + 16) = civ.techCount;
    at(out, record + 18) = civ.futureAdvances;
    for (int q = 0; q < 8; ++q) at(out, record + 32 + 4 * q) = (civ.allies & (1 << q)) ? 0x08 : 0x00;
    for (int viewer = 0; viewer < 8; ++viewer) {
      at(out, record + 30 + 4 * viewer) = (civ.visibleTo & (1 << viewer)) ? 0xFF : 0x7F;  // only bit 7 counts
    }
    std::copy(civ.advanceBytes.begin(), civ.advanceBytes.end(), out.begin() + record + 88);
  }

  const std::int64_t m = l.mapHeader;
  const std::int64_t area = std::int64_t{halfWidth()} * height_;
  put16(out, m, doubledWidth_);
  put16(out, m + 2, height_);
  put16(out, m + 4, static_cast<std::int16_t>(area));
  put16(out, m + 6, mapWord6);
  put16(out, m + 8, resourceSeed);
  put16(out, m + 10, block3Columns);
  put16(out, m + 12, block3Rows);
  // Only players 1 to 7 get a view layer, each one area long. Layer 0 is kept by the builder but
  // never written.
  for (int p = 1; p < 8; ++p) {
    const auto& layer = views_[static_cast<std::size_t>(p)];
    std::copy(layer.begin(), layer.end(), out.begin() + m + 14 + (p - 1) * area);
  }
  const std::int64_t tileBlock = m + 14 + 7 * area;
  for (std::size_t t = 0; t < tiles_.size(); ++t) {
    // Each tile takes six bytes. Byte 2 is never written and stays FF, and the owner sits in the
    // high nibble, so owner 2 becomes 0x20.
    const std::int64_t position = tileBlock + 6 * static_cast<std::int64_t>(t);
    at(out, position) = tiles_[t].terrain;
    at(out, position + 1) = tiles_[t].improvements;
    at(out, position + 3) = tiles_[t].continent;
    at(out, position + 4) = tiles_[t].seenBy;
    at(out, position + 5) = static_cast<std::uint8_t>(tiles_[t].owner << 4);
  }

  const std::int64_t block4 = tileBlock + 6 * area + 2 * std::int64_t{block3Columns} * block3Rows;
  if (l.block4Size == 1024) {
    // Land-body sizes are written 16 bytes apart, and only in the layouts whose block 4 is 1024
    // bytes long.
    for (std::size_t body = 0; body < landBodySizes.size(); ++body) {
      put16(out, block4 + 16 * static_cast<std::int64_t>(body), landBodySizes[body]);
    }
  }
  const std::int64_t unitTable = block4 + l.block4Size;
  for (std::size_t u = 0; u < units.size(); ++u) {
    const SavedUnit& unit = units[u];
    // Units follow block 4 directly, in the order of the units vector.
    const std::int64_t record = unitTable + static_cast<std::int64_t>(u) * l.unitRecordSize;
    put16(out, record, unit.x);
    put16(out, record + 2, unit.y);
    at(out, record + 6) = unit.type;
    at(out, record + 7) = unit.owner;
    at(out, record + 13) = static_cast<std::uint8_t>(unit.cargo);
    at(out, record + 16) = unit.home;
    std::fill_n(out.begin() + record + 26, 4, unit.inUse ? 1 : 0);
  }

  for (std::size_t c = 0; c < cities.size(); ++c) {
    const SavedCity& city = cities[c];
    const std::int64_t record = cityRecord(c);
    put16(out, record, city.x);
    put16(out, record + 2, city.y);
    // Flags are stored little-endian, so 0x00020000 puts 02 into byte 6 of the record.
    for (int k = 0; k < 4; ++k) at(out, record + 4 + k) = static_cast<std::uint8_t>(city.flags >> (8 * k));
    at(out, record + 8) = city.owner;
    at(out, record + 9) = city.size;
    at(out, record + 12) = city.knownBy;
    // Players 1 to 7 land at offsets 14 to 20, while player 0 comes after them at offset 21.
    for (int p = 1; p < 8; ++p) at(out, record + 13 + p) = city.sizeKnownBy[static_cast<std::size_t>(p)];
    at(out, record + 21) = city.sizeKnownBy[0];
    std::fill_n(out.begin() + record + 32, 16, 0);  // the game pads names with NUL
    // Names longer than 16 bytes are cut off; shorter ones end in the NUL padding written just
    // before.
    std::copy_n(city.name.begin(), std::min<std::size_t>(city.name.size(), 16), out.begin() + record + 32);
    std::copy(city.improvementBytes.begin(), city.improvementBytes.end(), out.begin() + record + 52);
    put16(out, record + 30, city.baseTrade);
    // Only 88-byte city records carry routes, stored lists, airport and in-use bytes.
    if (l.cityRecordSize == 88) {
      at(out, record + 58) = static_cast<std::uint8_t>(city.routes.size());
      for (int k = 0; k < 6; ++k)
        at(out, record + 59 + k) = static_cast<std::uint8_t>(city.storedLists[static_cast<std::size_t>(k)]);
      for (std::size_t r = 0; r < 3; ++r) {
        // Any of the three slots without a route gets a value-initialized SavedRoute.
        const SavedRoute route = r < city.routes.size() ? city.routes[r] : SavedRoute{};
        at(out, record + 65 + static_cast<std::int64_t>(r)) = static_cast<std::uint8_t>(route.commodity);
        put16(out, record + 68 + 2 * static_cast<std::int64_t>(r), route.partner);
      }
      at(out, record + 56) = city.airport ? 0x01 : 0x00;
      std::fill_n(out.begin() + record + 84, 4, 0);
      // Bytes 85 to 87 stay at the 0 written just above.
      at(out, record + 84) = city.inUse ? 1 : 0;
    }
  }
  return out;
}

}  // namespace ledgerwick::test
