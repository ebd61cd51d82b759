/*
 * Implements the calc command. parse accepts no arguments at all. run hands standard input and
 * output to runBatchCalculation, which reads one city per JSON line and writes one result line per
 * input line. The usage text describes the input keys, the output shape and the exit statuses, and
 * the driver prints it for --help.
 */
#include "calc_command.h"

#include <iostream>

#include "batch/batch_calculator.h"
#include "core/utf8_text.h"

namespace ledgerwick {

// The driver prints this text as is, for --help and after a parse reason. Its key names, array
// orders and output shape describe what the batch calculator accepts and writes, so a change there
// needs this text changed too.
const char* const kCalcUsage = R"(Usage: ledgerwick-cli calc < cities.jsonl > results.jsonl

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

std::string CalcCommand::parse(std::span<char* const> arguments) {
  // Any argument is wrong here, and only the first is named in the reason. The driver then adds
  // the usage and exits with status 2.
  if (!arguments.empty()) return "unexpected argument " + quotedForMessage(arguments.front());
  return {};
}

int CalcCommand::run() {
  // Unsyncing lets the C++ streams buffer on their own, which speeds up reading and writing large
  // line-by-line inputs. It has to happen before any input or output on the streams.
  std::ios::sync_with_stdio(false);
  // A false result, meaning some line failed or the streams failed, becomes status 1; otherwise
  // the status is 0.
  return runBatchCalculation(std::cin, std::cout) ? 0 : 1;
}

}  // namespace ledgerwick
