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

// humanPlayer answers which player is human when a saved game does not
// say; without it such a game throws.
inline ListReport reportFile(const std::string& bytes, const std::string& title, ReportSource source,
                             std::optional<int> humanPlayer) {
  const OpenOptions options{.choosePlayer = [&](const SavedGame&) -> std::optional<int> {
                              if (!humanPlayer) throw LedgerwickError("the saved game does not say which player is human");
                              return humanPlayer;
                            },
                            .asSavedGame = source == ReportSource::SavedGame};
  const OpenedFile opened =
      openFile(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), title, options);
  return reportStore(opened.store, opened.title, opened.savedGame() ? ReportSource::SavedGame : ReportSource::CityListFile);
}

}  // namespace ledgerwick
