// The saved-game import and the read of the game's own lists, with the
// game's rule over every city read, and the caravan plan of every player:
// any bytes must import or end in LedgerwickError, never a read outside
// the buffer, a crash, a hang or a huge allocation.  What imports holds
// only possible cities: on a tile of the map, with a name free of control
// characters.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "core/ledgerwick_error.h"
#include "files/saved_game/saved_game.h"
#include "interpret/human_player_choice.h"
#include "interpret/interpret_saved_game.h"
#include "interpret/plan_from_saved_game.h"
#include "interpret/saved_trade_state.h"
#include "plan/caravan_plan.h"

namespace {

volatile std::int32_t sink;

void scoreEveryCity(const ledgerwick::SavedGame& game) {
  const std::optional<ledgerwick::SavedTradeState> state = ledgerwick::readSavedTradeState(game);
  if (!state) return;
  for (const ledgerwick::GameCity& city : state->cities) {
    if (city.forecast) sink = ledgerwick::index(city.forecast->lists.supply[0].good);
    if (city.stored) sink = static_cast<std::int32_t>(ledgerwick::gameListEntryText(city.stored->demand[2]).size());
  }
}

// C0 and DEL are single bytes; C1 controls are C2 80 to C2 9F in UTF-8.
bool hasControl(const std::string& name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    const auto next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
    if (byte < 0x20 || byte == 0x7F || (byte == 0xC2 && next >= 0x80 && next <= 0x9F)) return true;
  }
  return false;
}

bool possible(const ledgerwick::TradeStore& store) {
  for (const ledgerwick::City& city : store.cities) {
    const bool onMap = city.x >= 0 && city.x < store.mapWidth && city.y >= 0 && city.y < store.mapHeight;
    if (!onMap || (city.x + city.y) % 2 != 0 || hasControl(city.name)) return false;
  }
  return true;
}

void planEveryPlayer(const ledgerwick::SavedGame& game) {
  const std::optional<ledgerwick::PlanWorld> world = ledgerwick::planWorldFromSavedGame(game);
  if (!world) return;
  for (int player = 0; player < 8; ++player) {
    const ledgerwick::CaravanPlan plan = ledgerwick::planCaravans(*world, player);
    for (const ledgerwick::Shipment& shipment : plan.shipments) {
      for (const ledgerwick::Delivery& delivery : ledgerwick::deliveriesOf(plan, shipment)) {
        sink = delivery.payment +
               ledgerwick::sendersTo(plan, plan.trips[static_cast<std::size_t>(delivery.trip)].destination).size();
        break;
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::optional<ledgerwick::SavedGame> game;
  try {
    game = ledgerwick::readSavedGame(std::span(data, size));
  } catch (const ledgerwick::LedgerwickError&) {
    return 0;
  }
  try {
    const int player =
        ledgerwick::getHumanPlayer(*game, [](const ledgerwick::SavedGame&) { return std::optional<int>(3); });
    if (!possible(ledgerwick::interpretSavedGame(*game, player).store)) std::abort();
  } catch (const ledgerwick::LedgerwickError&) {
  }
  try {
    scoreEveryCity(*game);
  } catch (const ledgerwick::LedgerwickError&) {
  }
  try {
    planEveryPlayer(*game);
  } catch (const ledgerwick::LedgerwickError&) {
  }
  return 0;
}
