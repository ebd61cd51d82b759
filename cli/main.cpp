// ledgerwick-cli: the calculation for scripts.
#include <cerrno>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <system_error>

#include "batch/batch_calculator.h"
#include "core/ledgerwick_error.h"
#include "core/utf8_text.h"
#include "diff_command.h"
#include "help_option.h"
#include "plan_command.h"
#include "report_command.h"
#include "standard_streams.h"

namespace {

constexpr const char* kUsage = R"(Usage: ledgerwick-cli COMMAND [OPTIONS]

Commands:
  calc    score cities read as JSON Lines from standard input
  report  print every city of a city-list file or a saved game
  plan    where each city's goods pay most as Caravan or Freight
  diff    what changed between two saved games of one game

Run "ledgerwick-cli COMMAND --help" for the details of a command.
)";

constexpr const char* kCalcUsage = R"(Usage: ledgerwick-cli calc < cities.jsonl > results.jsonl

Reads one city per line of standard input, as a JSON object, and writes one
JSON line per input line to standard output, in the same order.

Input keys, all optional; a missing key or null is a blank field, which
counts as 0. Each value is a number or a string holding the field's text
(" 3 " counts as 3, "2.5" as 2: fractions round half to even):
  W, H                     map width and height
  X, Y                     the city's position
  CitySize, CityNumber     the city's size and number
  Continent, ContinentSize the continent number and its size
  Techs                    number of advances the civilization knows
  River, Roads             river and road counts
  Terrain       11 counts: Desert, Plains, Grassland, Forest, Hills,
                Mountains, Tundra, Glacier, Swamp, Jungle, Ocean
  Advances      12 flags 0/1: Automobile, Combustion, Computers, Chemistry,
                Economics, Electricity, Industrialization, Iron Working,
                Mass Production, Nuclear Fission, Pottery, Refrigeration
  Improvements  13 flags 0/1: Aqueduct, Bank, Cathedral, Factory,
                Hydro Plant, MarketPlace, Mass Transit, Nuclear Plant,
                Power Plant, Recycling Center, SDI, Solar Plant,
                Superhighway
  Civ           civilization position, 0 Romans .. 21 Barbarians, -1 none
Other keys are ignored.

Example:
  {"W":80,"H":50,"X":10,"Y":5,"CitySize":8,"Techs":30,"Terrain":[2,3,4,2,1,1,0,0,1,2,5]}

Output, arrays in commodity order (Hides, Wool, Beads, Cloth, Salt, Coal,
Copper, Dye, Wine, Silk, Silver, Spice, Gems, Gold, Oil, Uranium):
  {"supply":[16 scores],"demand":[16 scores],
   "labels":{"lblSupCom":[16 captions such as "Hides: 12"],"lblDemCom":[...],
             "lblSupWc":"WildCard: Salt","lblDemWC":"WildCard: Wool",
             "lblTop3Sup":"Top 3: ...","lblTop3Dem":"Top 3: ...",
             "lblFinalSup":"Final: ...","lblFinalDem":"Final: ..."}}
  (the JSON is on one line; it is wrapped here for reading)

A line that is not valid JSON, or whose calculation fails (a text that is
not a number, an overflow), gives {"error":"<message>"} on its own line;
the other lines are still calculated.

Exit status: 0 when every line was calculated, 1 when any line failed or
the input cannot be read or the output written (a message on standard
error says which), 2 on wrong usage.
)";

int runCalc(int argc, char** argv) {
  if (argc > 2 && ledgerwick::isHelp(argv[2])) {
    std::cout << kCalcUsage;
    return 0;
  }
  if (argc > 2) {
    std::cerr << "ledgerwick-cli calc: unexpected argument " << ledgerwick::quotedForMessage(argv[2]) << "\n"
              << kCalcUsage;
    return 2;
  }
  std::ios::sync_with_stdio(false);
  return ledgerwick::runBatchCalculation(std::cin, std::cout) ? 0 : 1;
}

int runCommand(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string_view command = argv[1];
  if (ledgerwick::isHelp(command)) {
    std::cout << kUsage;
    return 0;
  }
  if (command == "calc") return runCalc(argc, argv);
  if (command == "report") return ledgerwick::runReportCommand(argc - 1, argv + 1);
  if (command == "plan") return ledgerwick::runPlanCommand(argc - 1, argv + 1);
  if (command == "diff") return ledgerwick::runDiffCommand(argc - 1, argv + 1);
  std::cerr << "ledgerwick-cli: unknown command " << ledgerwick::quotedForMessage(command) << "\n" << kUsage;
  return 2;
}

// A write that failed (a full disk, a closed pipe) may show only once the
// output is flushed.
int withOutputFlushed(int status) {
  errno = 0;
  std::cout.flush();
  if (!std::cout) {
    throw ledgerwick::LedgerwickError("cannot write the output" +
                                      (errno ? ": " + std::generic_category().message(errno) : std::string()));
  }
  return status;
}

}  // namespace

// Whatever goes wrong ends in one message and status 1, never in an abort.
int main(int argc, char** argv) {
  const ledgerwick::StandardStreams streams;
  try {
    return withOutputFlushed(runCommand(argc, argv));
  } catch (const std::bad_alloc&) {
    std::cerr << "ledgerwick-cli: not enough memory\n";
  } catch (const std::exception& e) {
    std::cerr << "ledgerwick-cli: " << e.what() << "\n";
  } catch (...) {
    std::cerr << "ledgerwick-cli: an unexpected failure\n";
  }
  return 1;
}
