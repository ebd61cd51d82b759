// Which player of a saved game is the human one.  The player mask byte has
// bit k set for player k; when it does not name exactly one player, the user
// is asked for the colour of their civilization.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace ledgerwick {

inline constexpr int kPlayerCount = 8;

// The game's player colours, indexed by player number (= bit of the mask).
inline constexpr std::array<std::string_view, kPlayerCount> kPlayerColourNames = {
    "Red", "White", "Green", "Dark Blue", "Yellow", "Light Blue", "Orange", "Purple"};

// Asks the user to pick a player among those of the mask; returns the
// player number 0-7, or nullopt when the user closed the dialog without a
// choice.
using PlayerChooser = std::function<std::optional<int>(std::uint8_t mask)>;

// The players of a mask in bit order: the entries of the colour dialog.
std::vector<int> playersOfMask(std::uint8_t mask);

// The human player: the single player of the mask; otherwise the chooser's
// answer; when there is no chooser or it gives no answer, the lowest
// player of bits 0-6, else 7.
// A chooser answer outside 0-7 throws LedgerwickError.
int getHumanPlayer(std::uint8_t mask, const PlayerChooser& choosePlayer);

}  // namespace ledgerwick
