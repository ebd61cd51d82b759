/*
 * Picks the human player of a saved game, asking a chooser only when the player mask does not name
 * exactly one player.
 */
#include "human_player_choice.h"

#include <bit>
#include <string>

#include "core/ledgerwick_error.h"

namespace ledgerwick {

int getHumanPlayer(const SavedGame& game, const PlayerChooser& choosePlayer) {
  const std::uint8_t mask = game.playerMask;
  if (std::popcount(mask) != 1 && choosePlayer) {
    if (const std::optional<int> chosen = choosePlayer(game)) {
      if (*chosen < 0 || *chosen >= kPlayerCount) {
        throw LedgerwickError("the chosen player " + std::to_string(*chosen) + " is not 0 to 7");
      }
      return *chosen;
    }
  }
  // Bit 7 alone, or no bit at all, leaves player 7.
  const std::uint8_t lowSeven = mask & 0x7F;
  // Mask 0x84 with no answer keeps 0x04 and gives player 2; mask 0x10 gives player 4.
  return lowSeven == 0 ? 7 : std::countr_zero(lowSeven);
}

}  // namespace ledgerwick
