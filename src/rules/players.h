// The players of a game: eight slots, of which player 0 is the barbarians.
#pragma once

namespace ledgerwick {

inline constexpr int kPlayerCount = 8;
inline constexpr int kBarbarians = 0;

}  // namespace ledgerwick
