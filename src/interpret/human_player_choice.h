// Which player of a saved game is the human one: the player the mask names,
// else the one the user picks by the colour of their civilization.
#pragma once

#include <functional>
#include <optional>

#include "files/saved_game/saved_game.h"

namespace ledgerwick {

// Asks the user to pick a player among those of the game's mask, shown by
// the record (the colours of the mask, the civilization each plays);
// returns the player number 0-7, or nullopt when the user closed the
// dialog without a choice.
using PlayerChooser = std::function<std::optional<int>(const SavedGame& game)>;

// The human player: the single player of the mask; otherwise the chooser's
// answer; when there is no chooser or it gives no answer, the lowest
// player of bits 0-6, else 7.
// A chooser answer outside 0-7 throws LedgerwickError.
int getHumanPlayer(const SavedGame& game, const PlayerChooser& choosePlayer);

}  // namespace ledgerwick
