// A saved game as its human player sees it, worked out once from the
// record: the city list, the caravan plan's world and the city to show
// first.  The game's trade state (each city's rule inputs and forecast) is
// read here once and handed to both the list and the world, so the two
// never disagree on what they share.
#pragma once

#include <memory>
#include <string>

#include "files/saved_game/saved_game.h"
#include "plan/plan_inputs.h"
#include "store/trade_store.h"

namespace ledgerwick {

struct InterpretedGame {
  TradeStore store;  // the cities the player owns or knows
  // Nothing for a game whose layout or size the plan does not take, and
  // then planProblem says why.
  std::shared_ptr<const PlanWorld> world;
  std::string planProblem;
  // A position in the list: the human player's capital, else the player's
  // first city, else 0.
  int shownCity = 0;
};

// humanPlayer 0-7.  Throws LedgerwickError when the city list cannot be
// made (importSavedGame); a game the plan cannot take still gives its list.
InterpretedGame interpretSavedGame(const SavedGame& game, int humanPlayer);

}  // namespace ledgerwick
