// The caravan plan's world from a saved game: the map's shape and size
// flags, the turn and the settings of the research cost, each player's
// advances and alliances, every city with its base trade, routes, Airport
// and Superhighways, landmass and the lists the game stored, the Caravans
// and Freight on their way, and the tiles of the road check.
//
// Only versions 40 to 44 of the file give it, the layout whose fields are
// known.  A record the plan cannot use (an empty slot, an owner who is no
// player, a position off the map, unreadable lists or routes) leaves that
// city out; every other city stays.
#pragma once

#include <optional>

#include "files/saved_game/saved_game.h"
#include "plan/plan_inputs.h"
#include "saved_trade_state.h"

namespace ledgerwick {

// The world of a game whose layout keeps its trade, `trade` being the
// game's own readSavedTradeState: each city's schedule and forecast come
// from it.  Throws LedgerwickError when the game holds more city records
// than the plan takes (512), or more unit records than the game holds
// (2,048).
PlanWorld planWorldFromSavedGame(const SavedGame& game, const SavedTradeState& trade);

// The same where only the world is wanted (two saves compared, a plan
// tried on its own): nothing for a layout other than versions 40 to 44.
// A file opened for its player is interpreted whole instead
// (interpret_saved_game.h), its trade state read once for its cities and
// its world.
std::optional<PlanWorld> planWorldFromSavedGame(const SavedGame& game);

}  // namespace ledgerwick
