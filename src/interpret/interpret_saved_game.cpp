#include "interpret_saved_game.h"

#include <optional>

#include "core/ledgerwick_error.h"
#include "files/saved_game/game_bits.h"
#include "rules/improvements.h"
#include "import_saved_game.h"
#include "plan_from_saved_game.h"
#include "saved_trade_state.h"

namespace ledgerwick {
namespace {

// A game the plan cannot take still opens, its cities and lists shown; only
// the plan is missing, and says why.
void readPlanWorld(const SavedGame& game, const std::optional<SavedTradeState>& trade, InterpretedGame& meaning) {
  if (!trade) {
    meaning.planProblem = "the caravan plan reads saved games of versions 40 to 44, and this one is version " +
                          std::to_string(game.version);
    return;
  }
  try {
    meaning.world = std::make_shared<const PlanWorld>(planWorldFromSavedGame(game, *trade));
  } catch (const LedgerwickError& e) {
    meaning.planProblem = e.what();
  }
}

// The human player's capital (the city with the Palace), else the player's
// first city: a game opens on the player's own ground, not on record 0,
// which may be a foreign city never seen.
int firstCityToShow(const SavedGame& game, const TradeStore& store) {
  std::optional<int> first;
  for (int position = 0; position < store.cityCount(); ++position) {
    const SavedCity* record = game.city(store.cities[static_cast<std::size_t>(position)].cityNumber);
    if (!record || record->owner != store.humanPlayer) continue;
    if (hasGameBit(record->improvementBits, improvement::kPalace)) return position;
    if (!first) first = position;
  }
  return first.value_or(0);
}

}  // namespace

InterpretedGame interpretSavedGame(const SavedGame& game, int humanPlayer) {
  const std::optional<SavedTradeState> trade = readSavedTradeState(game);
  InterpretedGame meaning;
  meaning.store = importSavedGame(game, humanPlayer, trade);
  meaning.shownCity = firstCityToShow(game, meaning.store);
  readPlanWorld(game, trade, meaning);
  return meaning;
}

}  // namespace ledgerwick
