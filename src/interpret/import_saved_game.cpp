#include "import_saved_game.h"

#include "saved_cities.h"
#include "saved_map.h"
#include "saved_players.h"

namespace ledgerwick {
namespace {

// Each city taken gets what the game says of its record.
void attachGameCities(const SavedTradeState& state, TradeStore& store) {
  for (City& city : store.cities) {
    const auto slot = static_cast<std::size_t>(city.cityNumber);
    if (slot < state.cities.size()) city.game = state.cities[slot];
  }
}

}  // namespace

TradeStore importSavedGame(const SavedGame& game, int humanPlayer, const std::optional<SavedTradeState>& trade) {
  TradeStore store = TradeStore{};
  store.mapSizePosition = index(MapSize::Custom);
  store.mapWidth = static_cast<std::int16_t>(2 * game.map.halfWidth);
  store.mapHeight = static_cast<std::int16_t>(game.map.height);
  store.humanPlayer = humanPlayer;

  const SavedPlayers players(game, humanPlayer);
  const SavedMap map(game.map, humanPlayer);
  readCivAdvances(game, players, store);
  readSavedCities(game, players, map, store);
  if (trade) attachGameCities(*trade, store);
  store.continentSizes = map.continentSizes();
  // currentCity and currentCiv stay 0: the window selects and shows the
  // first city taken, and slot 0 is valid also when none was taken.
  return store;
}

}  // namespace ledgerwick
