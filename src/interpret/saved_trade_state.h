// What a saved game keeps about the goods its cities trade: for every
// record of the city table, the three supplied and three demanded goods
// the game stored, when it recomputed them and will next, everything its
// rule (gamerule/game_rule.h) reads to recompute them, and what the rule
// gives then.
//
// Only versions 40 to 44 of the file are read, the layout whose fields are
// known; every real save of the game's last edition is version 44.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gamerule/game_city.h"
#include "files/saved_game/saved_game.h"

namespace ledgerwick {

struct SavedTradeState {
  std::int16_t turn = 0;
  // cities[s] is record s of the city table, the import's city number s.
  std::vector<GameCity> cities;
};

// Nothing for a layout other than versions 40 to 44.  The rule runs here,
// once for every city it can score: the city list and the caravan plan
// both take its forecast from the state.
std::optional<SavedTradeState> readSavedTradeState(const SavedGame& game);

// The lists a city record stores; nothing when a stored byte names no
// commodity (or the file's layout keeps no lists).
std::optional<GameLists> storedListsOf(const SavedCity& city);

}  // namespace ledgerwick
