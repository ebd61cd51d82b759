// Whether a player knows a city, the one test everything that shows or
// plans a player's cities takes: its owner always knows it, any other
// player when the city's knownBy bit p is set for player p.
#pragma once

#include <cstdint>

namespace ledgerwick {

constexpr bool knownToPlayer(int owner, std::uint32_t knownBy, int player) {
  return owner == player || (player >= 0 && player < 32 && ((knownBy >> player) & 1u));
}

}  // namespace ledgerwick
