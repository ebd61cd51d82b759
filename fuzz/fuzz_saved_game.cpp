// The saved-game import and the read of the game's own lists, with the
// game's rule over every city read, and the caravan plan of every player:
// any bytes must import or end in LedgerwickError, never a read outside
// the buffer, a crash, a hang or a huge allocation.
#include <cstdint>
#include <optional>
#include <span>

#include "calc/ledgerwick_error.h"
#include "files/saved_game/import_saved_game.h"
#include "files/saved_game/saved_plan_world.h"
#include "files/saved_game/saved_trade_state.h"
#include "plan/caravan_plan.h"

namespace {

volatile std::int32_t sink;

void scoreEveryCity(std::span<const std::uint8_t> bytes) {
  const std::optional<ledgerwick::SavedTradeState> state = ledgerwick::readSavedTradeState(bytes);
  if (!state) return;
  for (const ledgerwick::SavedCityTrade& city : state->cities) {
    if (city.ruleInputs) sink = ledgerwick::gameRule(*city.ruleInputs).lists.supply[0];
    if (city.stored) sink = static_cast<std::int32_t>(ledgerwick::gameListEntryText(city.stored->demand[2]).size());
  }
}

void planEveryPlayer(std::span<const std::uint8_t> bytes) {
  const std::optional<ledgerwick::PlanWorld> world = ledgerwick::readPlanWorld(bytes);
  if (!world) return;
  for (int player = 0; player < 8; ++player) {
    const ledgerwick::CaravanPlan plan = ledgerwick::planCaravans(*world, player);
    for (const ledgerwick::Shipment& shipment : plan.shipments) {
      for (const ledgerwick::Delivery& delivery : ledgerwick::deliveriesOf(plan, shipment)) {
        sink = delivery.payment + ledgerwick::sendersTo(plan, plan.trips[static_cast<std::size_t>(delivery.trip)].destination).size();
        break;
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  try {
    ledgerwick::importSavedGame(bytes, [](std::uint8_t) { return std::optional<int>(3); });
  } catch (const ledgerwick::LedgerwickError&) {
  }
  try {
    scoreEveryCity(bytes);
  } catch (const ledgerwick::LedgerwickError&) {
  }
  try {
    planEveryPlayer(bytes);
  } catch (const ledgerwick::LedgerwickError&) {
  }
  return 0;
}
