// A report of a file's bytes, opened as the programs open it: the tests'
// short way to what `ledgerwick-cli report` prints.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/ledgerwick_error.h"
#include "open/open_file.h"
#include "report/city_report.h"

namespace ledgerwick {

// How the file is opened, as the open dialog's filter or --saved-game says.
enum class OpenAs { CityList, SavedGame };

// humanPlayer answers which player is human when a saved game does not
// say; without it such a game throws.
inline ListReport reportFile(const std::string& bytes, const std::string& title, OpenAs source,
                             std::optional<int> humanPlayer) {
  const OpenOptions options{.choosePlayer = [&](const SavedGame&) -> std::optional<int> {
                              if (!humanPlayer)
                                throw LedgerwickError("the saved game does not say which player is human");
                              return humanPlayer;
                            },
                            .asSavedGame = source == OpenAs::SavedGame};
  const OpenedFile opened =
      openFile(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), title, options);
  return reportStore(opened.store);
}

}  // namespace ledgerwick
