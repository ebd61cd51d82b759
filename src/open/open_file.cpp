#include "open/open_file.h"

#include <string_view>

#include "files/city_list/city_list_file.h"
#include "interpret/interpret_saved_game.h"

namespace ledgerwick {

OpenedFile openFile(std::span<const std::uint8_t> bytes, std::string title, const OpenOptions& options) {
  OpenedFile opened;
  opened.title = std::move(title);
  if (options.asSavedGame || startsLikeSavedGame(bytes)) {
    // Read, then interpreted once for the player: the question, when the
    // file names no human player, is asked of the record, not the bytes.
    auto game = std::make_shared<const SavedGame>(readSavedGame(bytes));
    InterpretedGame meaning = interpretSavedGame(*game, getHumanPlayer(*game, options.choosePlayer));
    opened.store = std::move(meaning.store);
    opened.world = std::move(meaning.world);
    opened.planProblem = std::move(meaning.planProblem);
    opened.shownCity = meaning.shownCity;
    opened.game = std::move(game);
  } else {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    opened.store = readCityListFile(text, options.mapSizeBefore);
  }
  return opened;
}

}  // namespace ledgerwick
