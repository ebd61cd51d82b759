// The city list of a saved game: the map size, the advances the human
// player can see, the size of each continent in seen land tiles, and every
// city the human player owns or knows, with the terrain, rivers and roads
// of its radius as that player has seen them, and what the game says of
// its goods.
#pragma once

#include <optional>

#include "files/saved_game/saved_game.h"
#include "saved_trade_state.h"
#include "store/trade_store.h"

namespace ledgerwick {

// A fresh store holding the game's cities for the human player (0-7), each
// with what `trade` (the game's own readSavedTradeState) says of its record;
// a layout that keeps no lists has no trade state, and its cities carry
// none of it.  Throws LedgerwickError when a city taken is malformed (an
// owner who is no player, a position off the map, a civilization that does
// not exist, more cities than a list holds).
TradeStore importSavedGame(const SavedGame& game, int humanPlayer, const std::optional<SavedTradeState>& trade);

}  // namespace ledgerwick
