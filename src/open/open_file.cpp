/*
 * Opens a file in two steps so a caller can pause between them. readFileContent parses the bytes
 * as a saved game or as a city list, and openFileContent interprets a saved game for its human
 * player or passes a city list through. openFile runs both steps in one call.
 */
#include "open/open_file.h"

#include <string_view>

#include "files/city_list/city_list_file.h"
#include "interpret/interpret_saved_game.h"

namespace ledgerwick {

FileContent readFileContent(std::span<const std::uint8_t> bytes, std::string title, const OpenOptions& options) {
  FileContent content;
  content.title = std::move(title);
  // asSavedGame forces the saved-game reader even when the bytes do not start like a saved game.
  if (options.asSavedGame || startsLikeSavedGame(bytes)) {
    content.game = std::make_shared<const SavedGame>(readSavedGame(bytes));
  } else {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    content.store = readCityListFile(text, options.mapSizeBefore);
  }
  return content;
}

OpenedFile openFileContent(FileContent content, const OpenOptions& options) {
  OpenedFile opened;
  opened.title = std::move(content.title);
  // A city list needs no human player, so its store is returned as it was read.
  if (!content.game) {
    opened.store = std::move(content.store);
    return opened;
  }
  // Interpreted once for the player: the question, when the file names no
  // human player, is asked of the record, not the bytes.
  InterpretedGame meaning = interpretSavedGame(*content.game, getHumanPlayer(*content.game, options.choosePlayer));
  opened.store = std::move(meaning.store);
  opened.world = std::move(meaning.world);
  opened.planProblem = std::move(meaning.planProblem);
  opened.shownCity = meaning.shownCity;
  // The record is moved only now because it is still dereferenced above to interpret it.
  opened.game = std::move(content.game);
  return opened;
}

OpenedFile openFile(std::span<const std::uint8_t> bytes, std::string title, const OpenOptions& options) {
  return openFileContent(readFileContent(bytes, std::move(title), options), options);
}

}  // namespace ledgerwick
