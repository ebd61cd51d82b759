#include "import_saved_game.h"

#include "saved_cities.h"
#include "saved_map.h"
#include "saved_players.h"
#include "saved_trade_state.h"

namespace ledgerwick {
namespace {

// Each city taken gets what the game says of its record.  A file whose
// layout keeps no lists still imports: its cities just carry none of it.
void attachGameCities(const SavedGame& game, TradeStore& store) {
  const std::optional<SavedTradeState> state = readSavedTradeState(game);
  if (!state) return;
  for (City& city : store.cities) {
    const auto slot = static_cast<std::size_t>(city.cityNumber);
    if (slot < state->cities.size()) city.game = state->cities[slot];
  }
}

}  // namespace

TradeStore importSavedGame(const SavedGame& game, int humanPlayer) {
  TradeStore store = TradeStore{};
  store.mapSizePosition = index(MapSize::Custom);
  store.mapWidth = static_cast<std::int16_t>(2 * game.map.halfWidth);
  store.mapHeight = static_cast<std::int16_t>(game.map.height);
  store.humanPlayer = humanPlayer;

  const SavedPlayers players(game, humanPlayer);
  const SavedMap map(game.map, humanPlayer);
  readCivAdvances(game, players, store);
  readSavedCities(game, players, map, store);
  attachGameCities(game, store);
  store.continentSizes = map.continentSizes();
  // currentCity and currentCiv stay 0: the window selects and shows the
  // first city taken, and slot 0 is valid also when none was taken.
  return store;
}

TradeStore importSavedGame(const SavedGame& game, const PlayerChooser& choosePlayer) {
  return importSavedGame(game, getHumanPlayer(game.playerMask, choosePlayer));
}

}  // namespace ledgerwick
