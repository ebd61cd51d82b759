// The players of a saved game as the import needs them: the civilization
// each plays, the owners of the wonders that matter, and the advances of
// every civilization the human player can see.
#pragma once

#include <array>

#include "files/saved_game/human_player.h"
#include "files/saved_game/saved_game.h"
#include "store/trade_store.h"

namespace ledgerwick {

inline constexpr int kNoOwner = -1;

class SavedPlayers {
 public:
  SavedPlayers(const SavedGame& game, int humanPlayer);

  int human() const { return human_; }
  // The civilization list position of a player's civilization; player 0 is
  // always the Barbarians.  Throws when the game names no civilization.
  int civOf(int player) const;

  int cathedralOwner() const { return cathedralOwner_; }
  int hydroOwner() const { return hydroOwner_; }
  int embassyOwner() const { return embassyOwner_; }

 private:
  int human_;
  std::array<int, kPlayerCount> tribeOfPlayer_{};
  int cathedralOwner_ = kNoOwner;
  int hydroOwner_ = kNoOwner;
  int embassyOwner_ = kNoOwner;
};

// Fills the advances of each civilization whose advances the human player
// can see, and marks it in use.
void readCivAdvances(const SavedGame& game, const SavedPlayers& players, TradeStore& store);

}  // namespace ledgerwick
