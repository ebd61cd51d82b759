// The players of a saved game: the player mask byte has bit k set for each
// human player k, and each player has a colour of the game's own.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "rules/players.h"

namespace ledgerwick {

// The game's player colours, indexed by player number (= bit of the mask).
inline constexpr std::array<std::string_view, kPlayerCount> kPlayerColourNames = {
    "Red", "White", "Green", "Dark Blue", "Yellow", "Light Blue", "Orange", "Purple"};

// The players of a mask in bit order: the entries of the colour dialog.
std::vector<int> playersOfMask(std::uint8_t mask);

}  // namespace ledgerwick
