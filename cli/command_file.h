// The file a command names, opened as the window opens it.
#pragma once

#include <optional>
#include <string>

#include "open/open_file.h"

namespace ledgerwick {

// humanPlayer (--player) answers which player is human when a saved game
// does not say; without it such a game is an error.  asSavedGame
// (--saved-game) reads the file as a saved game whatever it holds.  Throws
// LedgerwickError with the reason.
OpenedFile openCommandFile(const std::string& utf8Path, bool asSavedGame, std::optional<int> humanPlayer);

}  // namespace ledgerwick
