// Imports a Civilization II saved game (*.SAV, *.NET, *.HOT): the map size,
// the advances the human player can see, the size of each continent in seen
// land tiles, and every city the human player owns or knows, with the
// terrain, rivers and roads of its radius as that player has seen them.
#pragma once

#include <cstdint>
#include <span>

#include "human_player.h"
#include "store/trade_store.h"

namespace ledgerwick {

// Whether the bytes begin as every saved game of the game does ("CIVILIZE").
// The content, not the file's name, says what a file is.
bool startsLikeSavedGame(std::span<const std::uint8_t> bytes);

// A fresh store holding the saved game.  choosePlayer is asked only when
// the game's player mask does not name exactly one player.  Throws
// LedgerwickError for a file that is short, truncated or malformed.
TradeStore importSavedGame(std::span<const std::uint8_t> bytes, const PlayerChooser& choosePlayer);

}  // namespace ledgerwick
