/*
 * Parses the plan command's options and runs it: it opens the file, builds the chosen player's
 * empire, checks the named player, home and destination against that empire, then has one writer
 * pull plan rows from forEachPlanRow. parse only checks the text of each option and returns the
 * first problem as a message string. City names can be settled only once the file is read, so run
 * reports those problems by throwing LedgerwickError. run reads the options_ that parse filled in,
 * so parse must come first.
 */
#include "plan_command.h"

#include <algorithm>
#include <iostream>
#include <set>
#include <optional>
#include <string>
#include <string_view>

#include "core/ledgerwick_error.h"
#include "core/utf8_text.h"
#include "command_file.h"
#include "empire/plan_formats.h"
#include "empire/plan_summary.h"

namespace ledgerwick {

// The raw string is printed as it stands, so its line breaks and indentation are exactly what the
// user sees.
const char* const kPlanUsage =
    R"usage(Usage: ledgerwick-cli plan FILE [--saved-game] [--player N] [--from CITY] [--to CITY]
                           [--good NAME] [--top K] [--rank payment|per-turn]
                           [--by-home] [--format table|csv|json]

For every city of the player and every good it supplies, every city the
player knows as a destination, ranked by what the game would pay for a
Caravan (Freight once the player knows The Corporation) when it gets
there, of equal payments the fewer turns, with the trade routes the
delivery would create.  The deliveries come best first across the whole
empire (units already on their way among them, where their figures put
them), and the table begins with the best one in a sentence.  The turns come from a search of the saved game's
map as the game moves the unit; a sea leg by the player's fastest ship,
an airlift and every time from a city list are estimates.  FILE is a
saved game or a city-list file, told apart by its content.  A saved game
gives the game's own lists, base trade, routes and map; a city list gives
much less, and every figure resting on a stand-in is marked as an
estimate.  A saved game the plan cannot take (a layout other than
versions 40 to 44, more than 512 city or 2,048 unit records) is an error.

  --saved-game   read FILE as a saved game whatever it holds
  --player N     who plans: a player 0-7 of a saved game (also the human
                 player when the game does not say), or a civilization
                 0-21 of a city list (default: the one with most cities)
  --from CITY    only this home city (a name, or a city number)
  --to CITY      who should send what to this city, the best first
  --good NAME    only this good (Hides, Wool, ... Uranium)
  --top K        destinations per home city and good (default 5)
  --rank R       payment (default): the payment on arrival; per-turn: the
                 gold per turn of travel, then the payment on arrival.
                 Either way of equal figures the fewer turns, the better
                 route, the lower home number, destination number, good
  --by-home      group the deliveries by home city and good instead, in the
                 plan's order of homes, each good's best first (with --to:
                 the best payment on arrival first, whatever --rank says),
                 exactly as versions before best first wrote them
  --format F     table (default), csv, or json:
                 {"map":{"width":W,"height":H,"flat":bool},
                  "cities":[{"cityNumber":N,"name":S,"owner":N|null,"civ":N,
                    "x":N,"y":N,"continent":N,"baseTrade":N|null,
                    "supply":[names],"demand":[names],
                    "listsFrom":"game"|"rule"|"calculation"}],
                  "deliveries":[{"from":N,"to":N,"good":name,
                    "unit":"Caravan"|"Freight","onItsWay":bool,"distance":N,
                    "otherContinent":bool,"ownCity":bool,"connection":0|1|2,
                    "demanded":bool,"demandMet":bool,"payment":N,
                    "atLeast":bool,"estimate":bool,"estimates":[names],
                    "routeValue":N,"reverseRouteValue":N|null,
                    "replaces":N|null,"homeReplaces":N|null,
                    "turns":N|null,"turnsAtBest":N|null,
                    "travel":"land"|"sea"|"air"|null,"travelEstimate":bool,
                    "unexplored":bool,"arrivesBeforeRecompute":bool|null,
                    "forecastOnArrival":bool,"demandedOnArrival":bool,
                    "paymentOnArrival":N,"paymentPerTurn":N|null,
                    "homeStillSupplies":bool|null}]}
                 A city number is the city's slot in the saved game (its
                 position in a city list).  "payment" is the gold, and as many
                 beakers; with "atLeast" the game may pay up to 9 more.
                 "demandMet": the destination demands the good but a route
                 already meets it (the game shows it in parentheses), so no
                 bonus.  "connection": 0 none, 1 road, 2 railroad.
                 "replaces": when the destination holds three routes, the
                 partner of the one its route back would take the place
                 of; "homeReplaces" the same at home.
                 "onItsWay": a unit of the saved game already carries it.
                 "turns": the turn during which it surely arrives, turn 1
                 being this one (null: it cannot get there); "turnsAtBest"
                 with every chance step won.  "unexplored": the way
                 crosses tiles the player has never seen.
                 "arrivesBeforeRecompute": before the destination's lists
                 are next recomputed (null: unknown); after it the lists
                 on arrival are the game's rule's forecast
                 ("forecastOnArrival").  "paymentOnArrival" counts the
                 demand bonus only if the good is still demanded then;
                 "payment" is what it would pay there now.
                 "homeStillSupplies": home keeps the good in its next
                 lists (null: unknown, or a unit already on its way).

Exit status: 0 on success, 1 when the file cannot be read or planned,
a city or player named does not fit the question, or the output cannot be
written, 2 on wrong usage.
)usage";

namespace {

// Accepts one to four ASCII digits and nothing else: no sign, space or plus. For example, "07"
// with highest 7 gives 7, "8" gives nullopt, and "12345" gives nullopt whatever the highest is.
std::optional<int> smallNumber(std::string_view text, int highest) {
  // The four-digit cap keeps value at 9999 or below, so value * 10 cannot overflow int.
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value <= highest ? std::optional(value) : std::nullopt;
}

}  // namespace

// Walks the arguments once, and an option that takes a value consumes the next argument. If an
// option is given twice, the later value replaces the earlier one. The first bare word is the
// file, and a second bare word is reported as unexpected. Returns an empty string on success.
std::string PlanCommand::parse(std::span<char* const> arguments) {
  PlanOptions& options = options_;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view arg = arguments[i];
    // When a value-taking option such as --player is the last argument, no branch matches it, so
    // it ends up reported as an unexpected argument.
    const bool hasValue = i + 1 < arguments.size();
    if (arg == "--saved-game") {
      options.savedGame = true;
    } else if (arg == "--player" && hasValue) {
      // The bound is the civilization range of a city list, which is wider than a saved game's
      // players; run decides whether the number is also a human player.
      options.player = smallNumber(arguments[++i], kCivCount - 1);
      if (!options.player) return "--player takes a player 0-7, or a civilization 0-21 of a city list";
    } else if (arg == "--from" && hasValue) {
      // Kept as text, because whether it names a city can be checked only after the file is read.
      options.from = arguments[++i];
      if (options.from->empty()) return "--from takes a home city: a name or a city number";
    } else if (arg == "--to" && hasValue) {
      options.to = arguments[++i];
      if (options.to->empty()) return "--to takes a destination: a name or a city number";
    } else if (arg == "--good" && hasValue) {
      options.good = findGood(arguments[++i]);
      if (!options.good) return "--good takes a good: Hides, Wool, Beads, ... Uranium";
    } else if (arg == "--top" && hasValue) {
      const auto top = smallNumber(arguments[++i], 9999);
      // Zero is refused because it would list nothing; smallNumber already caps the value at 9999.
      if (!top || *top == 0) return "--top takes a number of destinations from 1";
      options.top = *top;
    } else if (arg == "--rank" && hasValue) {
      const std::string_view rank = arguments[++i];
      if (rank != "payment" && rank != "per-turn") return "--rank takes payment or per-turn";
      options.rank = rank == "payment" ? PlanRanking::Payment : PlanRanking::PerTurn;
    } else if (arg == "--by-home") {
      options.order = PlanOrder::ByHome;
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

namespace {

// Gives the possessive used in messages: "player 3's" for a saved game and "civilization 3's" for
// a city list.
std::string whose(const Empire& empire) {
  return (empire.savedGame ? "player " : "civilization ") + std::to_string(empire.player) + "'s";
}

// A plan asked for a player of the game with no city would be empty
// without saying why.
void checkPlayerHasCities(const Empire& empire) {
  // The check passes as soon as any city is marked as the player's own.
  if (std::any_of(empire.cities.begin(), empire.cities.end(), [](const EmpireCity& c) { return c.own; })) return;
  std::set<int> planners;
  // Collects the players or civilizations that do own cities, to list them in the message. A
  // saved-game city with no owner gives -1, which is erased next. The set sorts the numbers and
  // drops repeats, so owners 2, 0, 2 are listed as "0, 2".
  for (const EmpireCity& city : empire.cities) planners.insert(empire.savedGame ? city.owner.value_or(-1) : city.civ);
  planners.erase(-1);
  std::string which;
  for (const int planner : planners) which += (which.empty() ? "" : ", ") + std::to_string(planner);
  throw LedgerwickError("--player " + std::to_string(empire.player) + ": " +
                        (empire.savedGame ? "player " : "civilization ") + std::to_string(empire.player) +
                        " has no city in the file (" + (empire.savedGame ? "players" : "civilizations") +
                        " with cities: " + (which.empty() ? "none" : which) + ")");
}

// Resolves a name or a city number through findCity. When nothing matches, it throws with the
// option's own name at the start of the message.
const EmpireCity& cityOption(const Empire& empire, const std::string& text, const char* option) {
  if (const auto number = findCity(empire, text)) return *empire.cityNumbered(*number);
  throw LedgerwickError(std::string(option) + ": no city " + quotedForMessage(text) + " in the file");
}

// Only the player's own cities send.
int homeOption(const Empire& empire, const std::string& text) {
  const EmpireCity& city = cityOption(empire, text, "--from");
  // The city name comes from the file, so it is shown with its control characters made visible.
  if (!city.own)
    throw LedgerwickError("--from: " + withControlCharactersShown(city.name) + " is not one of " + whose(empire) +
                          " cities");
  return city.cityNumber;
}

// Only a city the player knows can be sent to.
int destinationOption(const Empire& empire, const std::string& text) {
  const EmpireCity& city = cityOption(empire, text, "--to");
  // A city can be a destination only if the plan's world holds it and the planning player knows
  // it; a city that is in the file but missing from the world counts as unknown.
  const PlanCity* planned = empire.world.city(city.cityNumber);
  if (!planned || !planned->knownTo(empire.player))
    throw LedgerwickError("--to: " + withControlCharactersShown(city.name) + " is not a city " + whose(empire) +
                          " plan knows");
  return city.cityNumber;
}

}  // namespace

// Problems found here leave by throwing LedgerwickError. The exit code is 0 once a writer has
// finished.
int PlanCommand::run() {
  const PlanOptions& options = options_;
  // For a saved game --player also answers which player is human.
  const std::optional<int> human = options.player && *options.player < kPlayerCount ? options.player : std::nullopt;
  const OpenedFile opened = openCommandFile(options.file, options.savedGame, human);
  // A saved game is planned as a saved game or not at all.
  if (opened.savedGame() && !opened.world) throw LedgerwickError(opened.planProblem);
  // The world pointer can be null here only for a city list, since a saved game without a world
  // has already thrown.
  const Empire empire = buildEmpire(opened.store, opened.world.get(), options.player);
  // Without --player, buildEmpire picks the player itself, so this check runs only for a player
  // the user named.
  if (options.player) checkPlayerHasCities(empire);
  PlanQuery query;
  // Home and destination are resolved after the player check, so a player without cities is
  // reported before any unknown city name.
  if (options.from) query.from = homeOption(empire, *options.from);
  if (options.to) query.to = destinationOption(empire, *options.to);
  query.good = options.good;
  query.top = options.top;
  query.rank = options.rank;
  query.order = options.order;
  // Written as the rows come: a plan of every destination is never held whole.
  const PlanRowSource rows = [&](const PlanRowVisitor& visit) { forEachPlanRow(empire, query, visit); };
  if (options.format == "json") {
    writePlanJson(std::cout, empire, rows);
  } else if (options.format == "csv") {
    writePlanCsv(std::cout, empire, rows);
  } else if (query.order == PlanOrder::ByHome) {
    writePlanTable(std::cout, empire, rows);
  } else {
    // bestNowText supplies the sentence about the best delivery that opens the best-first table.
    writeBestFirstPlanTable(std::cout, empire, bestNowText(empire, query), rows);
  }
  return 0;
}

}  // namespace ledgerwick
