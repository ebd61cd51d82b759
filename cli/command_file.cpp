/*
 * Reads the named file whole and opens it through openFile. The --player choice becomes the
 * choosePlayer callback, so a saved game that names no human player fails unless a player was
 * given.
 */
#include "command_file.h"

#include <filesystem>

#include "core/ledgerwick_error.h"
#include "files/regular_file.h"
#include "files/utf8_path.h"

namespace ledgerwick {

OpenedFile openCommandFile(const std::string& utf8Path, bool asSavedGame, std::optional<int> humanPlayer) {
  const std::filesystem::path path = pathFromUtf8(utf8Path);
  const std::string bytes = readRegularFile(path);
  const OpenOptions options{
      .choosePlayer = [&](const SavedGame&) -> std::optional<int> {
        if (!humanPlayer) {
          throw LedgerwickError("the saved game does not say which player is human: give it with --player N (0-7)");
        }
        return humanPlayer;
      },
      .asSavedGame = asSavedGame};
  // Only the file name, not the full path, goes to openFile as the file's name.
  return openFile(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), utf8Of(path.filename()),
                  options);
}

}  // namespace ledgerwick
