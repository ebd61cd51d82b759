// The cities of a saved game that the human player owns or knows, taken
// into the city list in the order of the game's city table.
#pragma once

#include "files/saved_game/saved_game.h"
#include "saved_map.h"
#include "saved_players.h"
#include "store/trade_store.h"

namespace ledgerwick {

void readSavedCities(const SavedGame& game, const SavedPlayers& players, const SavedMap& map, TradeStore& store);

}  // namespace ledgerwick
