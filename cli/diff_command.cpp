/*
 * Implements the diff command. parse fills options_ from the arguments. run opens both files as
 * saved games, compares them from one player's view and writes the comparison to standard output
 * as a table or as JSON. The --player value is used twice: it answers for a saved game that names
 * no human player, and it chooses the view. Once both files open, run returns 0; a file that
 * cannot be opened throws LedgerwickError instead.
 */
#include "diff_command.h"

#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "command_file.h"
#include "compare/comparison_formats.h"
#include "core/ledgerwick_error.h"
#include "core/utf8_text.h"

namespace ledgerwick {

const char* const kDiffUsage = R"usage(Usage: ledgerwick-cli diff OLD NEW [--player N] [--format table|json]

What changed between two saved games of one game, OLD saved before NEW:
whether they are saves of one game at all (the map's size and seed, each
player's civilization), the turns between them, and for every city the
player owns or knows in either save what happened to it, then each
player's treasury, research and Caravans and Freight.  Cities are matched
by slot, name and position.  Saves of different games compare nothing.

  --player N     whose view: a player 0-7 (default: the saved game's
                 human player; needed when NEW does not say which it is)
  --format F     table (default) or json:
                 {"sameGame":bool,"turns":N,
                  "cities":[{"cityNumber":N,"name":S,"owner":N,"events":[E]}],
                  "players":[{"player":N,"tribe":S,
                    "treasury":{"before":N,"after":N},
                    "research":{"advancesBefore":N,"advancesAfter":N,
                      "beakersBefore":N,"beakersAfter":N,
                      "researchingBefore":N|null,"researchingAfter":N|null},
                    "tradeUnits":{"delivered":N,"lost":N}}]}
                 and each event E one of
                   {"kind":"founded"}, {"kind":"lost"}, {"kind":"captured"}
                   {"kind":"size","before":N,"after":N}
                   {"kind":"lists","before":{"supply":[names],"demand":[names]},
                    "after":{...},"forecastRight":bool|null}
                   {"kind":"routeOpened","partner":N,"good":name,"value":N|null}
                   {"kind":"routeLost","partner":N,"good":name}
                 "cityNumber" and "partner" are slots of the saved game;
                 "owner" is the owner in NEW (for a lost city, in OLD).
                 "size": as the player last saw it.  "lists": the goods the
                 game stores changed (a good in parentheses, blocked,
                 counts as the same good); "forecastRight" says whether
                 the game's rule, worked out from OLD, named the new lists
                 (null: OLD gave no forecast).  "value": the trade a turn
                 the route brings its city in NEW; a good is "Food" for a
                 food route.  "players": every player 1-7 holding a city in
                 either save; "researchingBefore"/"After" the game's
                 advance number (null: none).  "tradeUnits": Caravans and
                 Freight of OLD gone in NEW, "delivered" when their home
                 opened a route of their good, "lost" otherwise (a unit
                 spent on a wonder counts as lost).  Different games:
                 "sameGame" false, "turns" 0, no cities, no players.

Exit status: 0 when the saves were compared (of one game or not), 1 when
a file cannot be read or is not a saved game, or the output cannot be
written, 2 on wrong usage.
)usage";

std::string DiffCommand::parse(std::span<char* const> arguments) {
  DiffOptions& options = options_;
  // An option that takes a value consumes the next argument through ++i. A repeated option
  // overwrites the earlier value.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view arg = arguments[i];
    // When an option comes last, hasValue is false, so a trailing "--player" fails both option
    // tests. It starts with '-', so it ends as an unexpected argument.
    const bool hasValue = i + 1 < arguments.size();
    if (arg == "--player" && hasValue) {
      const std::string_view value = arguments[++i];
      // Only one digit is accepted. "07", "-1" and "8" are rejected, because '0' + kPlayerCount is
      // the first character refused.
      if (value.size() != 1 || value[0] < '0' || value[0] >= '0' + kPlayerCount) return "--player takes a player 0-7";
      options.player = value[0] - '0';
    } else if (arg == "--format" && hasValue) {
      // The value is stored before it is checked; a bad one only yields the reason.
      options.format = arguments[++i];
      if (options.format != "table" && options.format != "json") return "--format takes table or json";
    } else if (!arg.empty() && arg[0] != '-' && options.older.empty()) {
      options.older = arg;
    } else if (!arg.empty() && arg[0] != '-' && options.newer.empty()) {
      options.newer = arg;
    } else {
      return "unexpected argument " + quotedForMessage(arg);
    }
  }
  // Checking newer alone is enough, because older is always filled first. No file or one file
  // gives this reason.
  if (options.newer.empty()) return "which two saved games?";
  return {};
}

namespace {

// The file's own kind decides how it opens. A city-list file opens without error but has no saved
// game, so it is refused here with its path in the message.
OpenedFile openSavedGame(const std::string& path, std::optional<int> player) {
  OpenedFile opened = openCommandFile(path, false, player);
  if (!opened.savedGame()) throw LedgerwickError("\"" + withControlCharactersShown(path) + "\" is not a saved game");
  return opened;
}

}  // namespace

int DiffCommand::run() {
  // OLD is opened first, so a problem with it is reported before NEW is read.
  const OpenedFile older = openSavedGame(options_.older, options_.player);
  const OpenedFile newer = openSavedGame(options_.newer, options_.player);
  // Without --player, the view is the human player that NEW's store holds.
  const int viewer = options_.player.value_or(newer.store.humanPlayer);
  const SavedGameComparison comparison =
      compareSavedGames({*older.game, older.world.get()}, {*newer.game, newer.world.get()}, viewer);
  // parse lets only "table" or "json" through, so any value other than "json" here is the table.
  if (options_.format == "json") {
    writeComparisonJson(std::cout, comparison);
  } else {
    writeComparisonTable(std::cout, comparison);
  }
  return 0;
}

}  // namespace ledgerwick
