/*
 * Lists the player numbers whose bits are set in a mask, lowest bit first, over kPlayerCount bits.
 */
#include "human_player.h"

namespace ledgerwick {

std::vector<int> playersOfMask(std::uint8_t mask) {
  std::vector<int> players;
  for (int player = 0; player < kPlayerCount; ++player) {
    if (mask & (1u << player)) players.push_back(player);
  }
  return players;
}

}  // namespace ledgerwick
