/*
 * Parses the report command's options and prints every city of a city-list file or saved game in
 * the chosen format. parse checks the text of each option and returns the first problem as a
 * message, or an empty string on success. run opens the file, using --player only as the answer to
 * which player is human. It then turns the store into a report and writes the whole of it to
 * standard output.
 */
#include "report_command.h"

#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "core/utf8_text.h"
#include "command_file.h"
#include "report/report_formats.h"

namespace ledgerwick {

const char* const kReportUsage =
    R"usage(Usage: ledgerwick-cli report FILE [--saved-game] [--player N] [--format table|csv|json]

Loads a city-list file (*.KVT), or imports a Civilization II saved game
(*.SAV, *.NET, *.HOT): its content says which, whatever its name.  Prints
every city as the window shows it after choosing it: its inputs, its supply
and demand scores, wildcards, top three and final lists; and the game's own
answer: the lists a saved game stores for the city, when the game
recomputes them, and the game's rule (from the saved game, or estimated
from the city's fields).

  --saved-game   read FILE as a saved game whatever it holds
  --player N     the human player (0-7) when the saved game does not say
                 which player is human; without it such a game is an error
  --format F     table (default, for people), csv, or json:
                 {"map":{"width":W,"height":H},"cities":[{"name":...,"civ":...,
                  "cityNumber":...,"citySize":...,"x":...,"y":...,"continent":...,
                  "continentSize":...,"terrain":[11],"river":...,"roads":...,
                  "improvements":[13 flags],"techs":...,"advances":[12 flags],
                  "supply":[16],"demand":[16],"labels":{...},"game":{
                  "stored":{"supply":[3],"demand":[3]}|null,
                  "turnsSinceRecompute":N|null,"nextRecomputeIn":N|null,
                  "rule":{"supply":[3],"demand":[3],"supplyScores":[16],
                          "demandScores":[16],"estimate":true|false}|null}}]}
                 ("civ" is the civilization's list position, 0 Romans .. 21
                 Barbarians; "labels" as in the output of "calc"; the game's
                 lists name goods, a blocked one as "(Silk)"; the rule's
                 scores come before the lesser side of each good is zeroed;
                 "rule" is null when the city's fields hold what the game
                 cannot, such as a size above 127)

Exit status: 0 on success, 1 when the file cannot be read or the output
written, 2 on wrong usage.
)usage";

std::string ReportCommand::parse(std::span<char* const> arguments) {
  ReportOptions& options = options_;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view arg = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (arg == "--saved-game") {
      options.asSavedGame = true;
    } else if (arg == "--player" && hasValue) {
      const std::string_view value = arguments[++i];
      // Exactly one digit from 0 to 7 is accepted, so "07" and "8" are refused; this is narrower
      // than the plan command's 0-21.
      if (value.size() != 1 || value[0] < '0' || value[0] > '7') return "--player takes a player number from 0 to 7";
      options.player = value[0] - '0';
    } else if (arg == "--format" && hasValue) {
      options.format = arguments[++i];
      if (options.format != "table" && options.format != "csv" && options.format != "json") {
        return "--format takes table, csv or json";
      }
    } else if (!arg.empty() && arg[0] != '-' && options.file.empty()) {
      options.file = arg;
    } else {
      return "unexpected argument " + quotedForMessage(arg);
    }
  }
  if (options.file.empty()) return "which file?";
  return {};
}

int ReportCommand::run() {
  // The player is only a hint for which player is human; the report still covers every city.
  const OpenedFile opened = openCommandFile(options_.file, options_.asSavedGame, options_.player);
  const ListReport report = reportStore(opened.store);
  if (options_.format == "json") {
    // Each formatter returns the whole text, which is built before any of it is written, unlike
    // the plan command's rows.
    std::cout << formatReportJson(report);
  } else if (options_.format == "csv") {
    std::cout << formatReportCsv(report);
  } else {
    std::cout << formatReportTable(report);
  }
  return 0;
}

}  // namespace ledgerwick
