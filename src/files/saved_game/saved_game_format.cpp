#include "saved_game_format.h"

#include <array>
#include <cmath>
#include <string>

#include "core/ledgerwick_error.h"

namespace ledgerwick {
namespace {

constexpr std::int64_t kVersionWord = 10;
constexpr std::int64_t kGameFlags = 12;
// The game wraps the map east-west unless this flag is set; it ignores the
// map header's word at M + 6 and rewrites it on loading.
constexpr std::uint16_t kFlatWorld = 0x8000;

struct ClassLayout {
  std::int64_t mapHeader;    // M, or its base when mapOffsetAt is set
  std::int64_t mapOffsetAt;  // where a big-endian offset to add to M is stored; 0 for none
  int unitRecordSize;
  int cityRecordSize;
  int block4Size;
  std::int64_t wonderTable;
  int civRecordSize;
  std::int64_t wonderFlag;
};

constexpr std::array<ClassLayout, 5> kClassLayouts = {{
    {13432, 0, 26, 84, 1024, 252, 1396, 174},
    {13702, 0, 32, 88, 1024, 266, 1428, 181},
    {13702, 0, 32, 88, 1024, 266, 1428, 181},
    {29732, 29728, 26, 84, 10240, 266, 1428, 181},
    {29900, 29896, 26, 84, 10240, 266, 1428, 181},
}};

// The civilization records follow the wonder table at this distance.
constexpr std::int64_t kCivRecordsAfterWonders = 2012;

std::int64_t nonNegative(std::int16_t value, const char* what) {
  if (value < 0) {
    throw LedgerwickError(std::string("the saved game gives a negative ") + what + " (" + std::to_string(value) + ")");
  }
  return value;
}

// The game stores the width in doubled columns; odd values round half to even.
int halveWidth(std::int16_t doubledWidth) { return static_cast<int>(std::nearbyint(doubledWidth / 2.0)); }

}  // namespace

int versionClass(std::uint16_t version) {
  if (version <= 39) return 0;
  if (version == 40) return 1;
  if (version <= 44) return 2;
  if (version <= 49) return 3;
  return 4;
}

SavedGameFormat readSavedGameFormat(const ByteReader& bytes) {
  const auto version = static_cast<std::uint16_t>(bytes.word(kVersionWord, "version"));
  const ClassLayout& layout = kClassLayouts[versionClass(version)];

  SavedGameFormat format;
  format.version = version;
  format.mapHeader = layout.mapHeader;
  if (layout.mapOffsetAt != 0) format.mapHeader += bytes.bigEndianLong(layout.mapOffsetAt, "map offset");
  format.wonderTable = layout.wonderTable;
  format.wonderFlag = layout.wonderFlag;
  format.firstCivRecord = layout.wonderTable + kCivRecordsAfterWonders;
  format.civRecordSize = layout.civRecordSize;
  format.cityRecordSize = layout.cityRecordSize;

  const std::int64_t m = format.mapHeader;
  const std::int16_t doubledWidth = bytes.word(m, "map header");
  format.doubledWidth = doubledWidth;
  format.halfWidth = halveWidth(doubledWidth);
  format.height = bytes.word(m + 2, "map header");
  format.area = bytes.word(m + 4, "map header");
  format.flat = (static_cast<std::uint16_t>(bytes.word(kGameFlags, "game flags")) & kFlatWorld) != 0;
  format.resourceSeed = bytes.word(m + 8, "map header");
  const std::int64_t block3Columns = nonNegative(bytes.word(m + 10, "map header"), "block-3 width");
  const std::int64_t block3Rows = nonNegative(bytes.word(m + 12, "map header"), "block-3 height");

  if (format.halfWidth <= 0 || format.height <= 0) {
    throw LedgerwickError("the saved game's map has no tiles (width " + std::to_string(doubledWidth) + ", height " +
                          std::to_string(format.height) + ")");
  }
  // The store keeps the width in doubled columns as a 16-bit number.
  if (2 * format.halfWidth > INT16_MAX) {
    throw LedgerwickError("the saved game's map width " + std::to_string(doubledWidth) + " is too large");
  }
  // Every layer is read with the header's tile count and indexed by row and
  // column: the two must agree, or a tile would lie outside its layer.
  if (format.area != format.halfWidth * format.height) {
    throw LedgerwickError("the saved game's map holds " + std::to_string(format.area) + " tiles per layer, not " +
                          std::to_string(doubledWidth) + " / 2 x " + std::to_string(format.height));
  }

  format.unitCount = static_cast<int>(nonNegative(bytes.word(58, "unit count"), "unit count"));
  format.cityCount = static_cast<int>(nonNegative(bytes.word(60, "city count"), "city count"));

  format.viewBlock = m + 14;
  format.tileBlock = format.viewBlock + 7 * std::int64_t{format.area};
  const std::int64_t block3 = format.tileBlock + 6 * std::int64_t{format.area};
  format.bodyTable = block3 + 2 * block3Columns * block3Rows;
  format.unitTable = format.bodyTable + layout.block4Size;
  format.unitRecordSize = layout.unitRecordSize;
  format.cityTable = format.unitTable + std::int64_t{format.unitCount} * format.unitRecordSize;
  bytes.require(format.cityTable, std::int64_t{format.cityCount} * format.cityRecordSize, "city table");
  return format;
}

}  // namespace ledgerwick
