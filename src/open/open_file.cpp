#include "open/open_file.h"

#include <optional>
#include <string_view>

#include "core/ledgerwick_error.h"
#include "files/city_list/city_list_file.h"
#include "files/saved_game/game_numbers.h"
#include "files/saved_game/import_saved_game.h"
#include "plan/plan_from_saved_game.h"

namespace ledgerwick {
namespace {

// A game the plan cannot take still opens, its cities and lists shown; only
// the plan is missing, and says why.
void readPlanWorld(const SavedGame& game, OpenedFile& opened) {
  try {
    if (auto world = planWorldFromSavedGame(game)) {
      opened.world = std::make_shared<const PlanWorld>(std::move(*world));
      return;
    }
    opened.planProblem = "the caravan plan reads saved games of versions 40 to 44, and this one is version " +
                         std::to_string(game.version);
  } catch (const LedgerwickError& e) {
    opened.planProblem = e.what();
  }
}

// The human player's capital (the city with the Palace), else the player's
// first city: a game opens on the player's own ground, not on record 0,
// which may be a foreign city never seen.
int firstCityToShow(const SavedGame& game, const TradeStore& store) {
  constexpr int kPalace = 1;
  std::optional<int> first;
  for (int position = 0; position < store.cityCount(); ++position) {
    const SavedCity* record = game.city(store.cities[static_cast<std::size_t>(position)].cityNumber);
    if (!record || record->owner != store.humanPlayer) continue;
    if (hasGameBit(record->improvementBits, kPalace)) return position;
    if (!first) first = position;
  }
  return first.value_or(0);
}

}  // namespace

OpenedFile openFile(std::span<const std::uint8_t> bytes, std::string title, const OpenOptions& options) {
  OpenedFile opened;
  opened.title = std::move(title);
  if (options.asSavedGame || startsLikeSavedGame(bytes)) {
    auto game = std::make_shared<const SavedGame>(readSavedGame(bytes));
    opened.store = importSavedGame(*game, options.choosePlayer);
    opened.shownCity = firstCityToShow(*game, opened.store);
    readPlanWorld(*game, opened);
    opened.game = std::move(game);
  } else {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    opened.store = readCityListFile(text, options.mapSizeBefore);
  }
  return opened;
}

}  // namespace ledgerwick
