#include "report_command.h"

#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "core/ledgerwick_error.h"
#include "core/utf8_text.h"
#include "command_file.h"
#include "report/report_formats.h"
#include "help_option.h"

namespace ledgerwick {

const char* const kReportUsage = R"usage(Usage: ledgerwick-cli report FILE [--saved-game] [--player N] [--format table|csv|json]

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

namespace {

struct ReportOptions {
  std::string file;
  ReportSource source = ReportSource::CityListFile;
  std::optional<int> player;
  std::string format = "table";
};

// Nothing when the arguments make no sense; the reason goes to stderr.
std::optional<ReportOptions> parseOptions(int argc, char** argv) {
  ReportOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--saved-game") {
      options.source = ReportSource::SavedGame;
    } else if (arg == "--player" && hasValue) {
      const std::string_view value = argv[++i];
      if (value.size() != 1 || value[0] < '0' || value[0] > '7') {
        std::cerr << "ledgerwick-cli report: --player takes a player number from 0 to 7\n";
        return std::nullopt;
      }
      options.player = value[0] - '0';
    } else if (arg == "--format" && hasValue) {
      options.format = argv[++i];
      if (options.format != "table" && options.format != "csv" && options.format != "json") {
        std::cerr << "ledgerwick-cli report: --format takes table, csv or json\n";
        return std::nullopt;
      }
    } else if (!arg.empty() && arg[0] != '-' && options.file.empty()) {
      options.file = arg;
    } else {
      std::cerr << "ledgerwick-cli report: unexpected argument " << quotedForMessage(arg) << "\n";
      return std::nullopt;
    }
  }
  if (options.file.empty()) {
    std::cerr << "ledgerwick-cli report: which file?\n";
    return std::nullopt;
  }
  return options;
}

}  // namespace

int runReportCommand(int argc, char** argv) {
  if (asksForHelp(argc, argv)) {
    std::cout << kReportUsage;
    return 0;
  }
  const auto options = parseOptions(argc, argv);
  if (!options) {
    std::cerr << kReportUsage;
    return 2;
  }
  try {
    const OpenedFile opened =
        openCommandFile(options->file, options->source == ReportSource::SavedGame, options->player);
    const ListReport report = reportStore(opened.store, opened.title,
                                          opened.savedGame() ? ReportSource::SavedGame : ReportSource::CityListFile);
    if (options->format == "json") {
      std::cout << formatReportJson(report);
    } else if (options->format == "csv") {
      std::cout << formatReportCsv(report);
    } else {
      std::cout << formatReportTable(report);
    }
    return 0;
  } catch (const LedgerwickError& e) {
    std::cerr << "ledgerwick-cli report: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace ledgerwick
