// What a saved game keeps about the goods its cities trade: for every
// record of the city table, the three supplied and three demanded goods
// the game stored, when it recomputed them and will next, and everything
// its rule (gamerule/game_rule.h) reads to recompute them.
//
// Only versions 40 to 44 of the file are read, the layout whose fields are
// known; every real save of the game's last edition is version 44.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "byte_reader.h"
#include "gamerule/game_city.h"
#include "saved_game_format.h"

namespace ledgerwick {

struct SavedTradeState {
  std::int16_t turn = 0;
  // cities[s] is record s of the city table, the import's city number s.
  std::vector<GameCity> cities;
};

// Nothing for a layout other than versions 40 to 44.  Throws
// LedgerwickError when the file is too short for a table it reads.
std::optional<SavedTradeState> readSavedTradeState(const ByteReader& bytes, const SavedGameFormat& format);
std::optional<SavedTradeState> readSavedTradeState(std::span<const std::uint8_t> bytes);

}  // namespace ledgerwick
