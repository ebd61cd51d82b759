// Where things are in a saved game: the layout of its version class, the map
// header and the positions of the map blocks and record tables, all checked
// against the file before anything else is read.
#pragma once

#include <cstdint>

#include "byte_reader.h"

namespace ledgerwick {

// The version word at offsets 10-11 sorts saved games into five layouts.
int versionClass(std::uint16_t version);

struct SavedGameFormat {
  std::uint16_t version = 0;

  // Layout of the version class.
  std::int64_t mapHeader = 0;       // M
  std::int64_t wonderTable = 0;     // W: 28 words, the city index holding each wonder
  std::int64_t wonderFlag = 0;      // non-zero: the embassy wonder shows no advances
  std::int64_t firstCivRecord = 0;  // the civilization record of player 0
  int civRecordSize = 0;
  int cityRecordSize = 0;

  // Map header.
  std::int16_t doubledWidth = 0;  // the width as stored, in the game's doubled columns
  int halfWidth = 0;              // tiles per row; the game's x runs over twice as many columns
  int height = 0;
  int area = 0;       // tiles per layer = halfWidth * height
  bool flat = false;  // from the game's flags: a flat map does not wrap east-west
  std::int16_t resourceSeed = 0;

  // Tables.
  std::int64_t viewBlock = 0;  // one layer of `area` bytes per player 1-7
  std::int64_t tileBlock = 0;  // 6 bytes per tile
  std::int64_t bodyTable = 0;  // block 4: a 16-byte entry per land or sea body
  std::int64_t unitTable = 0;
  int unitRecordSize = 0;
  int unitCount = 0;
  std::int64_t cityTable = 0;
  int cityCount = 0;

  std::int64_t civRecord(int player) const { return firstCivRecord + std::int64_t{player} * civRecordSize; }
  std::int64_t cityRecord(int city) const { return cityTable + std::int64_t{city} * cityRecordSize; }
};

// Reads the header and map header and checks that the file holds everything
// up to the end of its city table.  Throws LedgerwickError otherwise.
SavedGameFormat readSavedGameFormat(const ByteReader& bytes);

}  // namespace ledgerwick
