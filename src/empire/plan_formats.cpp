/*
 * Writes the caravan plan as one-line JSON, as CSV, or as two plain-text tables for people. Every
 * writer takes a PlanRowSource, a callable that hands each row to a visitor, and writes as the
 * rows arrive, so no writer keeps the rows. The JSON's deliveries are built by hand through
 * ObjectText, with keys in byte order, while its cities and map come from planFrameJson through
 * nlohmann::json. The CSV takes its columns and cell text from plan_columns. The format* functions
 * turn a vector into a row source and collect a writer's output in a string stream.
 */
#include "empire/plan_formats.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <sstream>
#include <type_traits>

#include "core/csv_cell.h"
#include "core/utf8_text.h"
#include "empire/plan_columns.h"

namespace ledgerwick {
namespace {

using nlohmann::json;

// Each supply or demand entry becomes its text, in list order; an empty list gives [].
json listNames(const GameList& entries) {
  json names = json::array();
  for (const ListedGood entry : entries) names.push_back(gameListEntryText(entry));
  return names;
}

template <typename T>
json orNull(const std::optional<T>& value) {
  // An absent value still writes its key, with null, so every object has the same keys.
  return value ? json(*value) : json(nullptr);
}

std::string goodName(Commodity good) { return std::string(kCommodityNames[static_cast<std::size_t>(index(good))]); }

// As the table and the CSV show it: a name from a file may hold control
// characters, which must not reach a terminal.
std::string cityName(const Empire& empire, int number) { return withControlCharactersShown(empire.label(number)); }

// A JSON object written by hand, its keys in the order given: a plan of
// thousands of deliveries is written many times faster than through a
// json object, to the very same text.  Every text in it is one of the
// program's own words, with nothing to escape.
class ObjectText {
 public:
  // std::to_string gives the same plain decimal that json writes for an int, which keeps the
  // hand-built text identical.
  ObjectText& number(std::string_view key, int value) { return put(key, std::to_string(value)); }
  ObjectText& flag(std::string_view key, bool value) { return put(key, value ? "true" : "false"); }
  ObjectText& word(std::string_view key, std::string_view value) { return put(key, "\"" + std::string(value) + "\""); }
  ObjectText& null(std::string_view key) { return put(key, "null"); }
  template <typename T>
  ObjectText& optional(std::string_view key, const std::optional<T>& value) {
    // A bool goes out as true or false. Any other T goes through number(), so it must convert to
    // int.
    if (!value) return null(key);
    if constexpr (std::is_same_v<T, bool>)
      return flag(key, *value);
    else
      return number(key, *value);
  }
  // A list that is still just "[" (size 1) takes its first element with no comma. So {"a","b"}
  // gives ["a","b"] and an empty vector gives [].
  ObjectText& words(std::string_view key, const std::vector<std::string_view>& values) {
    std::string list = "[";
    for (const std::string_view value : values) list += (list.size() > 1 ? ",\"" : "\"") + std::string(value) + "\"";
    return put(key, list + "]");
  }
  std::string done() { return text_ + "}"; }

 private:
  // text_ starts as "{", so size 1 means no key yet and no comma. For example, number("a",1) then
  // flag("b",true) then done() gives {"a":1,"b":true}.
  ObjectText& put(std::string_view key, const std::string& value) {
    text_ += (text_.size() > 1 ? ",\"" : "\"") + std::string(key) + "\":" + value;
    return *this;
  }
  std::string text_ = "{";
};

std::vector<std::string_view> estimateNames(Estimates estimates) {
  std::vector<std::string_view> names;
  // Names come out in the order of the Estimate values, not in the order they were set.
  for (int e = 0; e < kEstimateCount; ++e) {
    if (estimates.has(static_cast<Estimate>(e))) names.push_back(kEstimateNames[static_cast<std::size_t>(e)]);
  }
  return names;
}

}  // namespace

// The keys in the order of a json object's (byte order), as the plan's
// JSON has always had them.
std::string deliveryJsonText(const PlanRow& row) {
  const std::optional<TravelTime>& travel = row.travel;
  ObjectText object;
  // The "estimate" flag says whether any estimate is set, and "estimates" names each one; the
  // chain's order is the byte order of the keys.
  object.optional("arrivesBeforeRecompute", row.arrivesBeforeRecompute)
      .flag("atLeast", row.atLeast)
      .number("connection", row.connection)
      .flag("demandMet", row.demandMet)
      .flag("demanded", row.demanded)
      .flag("demandedOnArrival", row.demandedOnArrival)
      .number("distance", row.distance)
      .flag("estimate", row.estimates.any())
      .words("estimates", estimateNames(row.estimates))
      .flag("forecastOnArrival", row.forecastOnArrival)
      .number("from", row.from)
      .word("good", kCommodityNames[static_cast<std::size_t>(index(row.good))])
      .optional("homeReplaces", row.homeReplaces)
      .optional("homeStillSupplies", row.homeStillSupplies)
      .flag("onItsWay", row.onItsWay)
      .flag("otherContinent", row.otherContinent)
      .flag("ownCity", row.ownCity)
      .number("payment", row.payment)
      .number("paymentOnArrival", row.paymentOnArrival)
      .optional("paymentPerTurn", row.paymentPerTurn)
      .optional("replaces", row.replaces)
      .optional("reverseRouteValue", row.reverseRouteValue)
      .number("routeValue", row.routeValue)
      .number("to", row.to);
  // "travel" sorts after "to" and before "travelEstimate", so it goes here. Without travel, this
  // key and "turns" and "turnsAtBest" are null, and "travelEstimate" and "unexplored" are false.
  if (travel)
    object.word("travel", travelModeName(travel->mode));
  else
    object.null("travel");
  object.flag("travelEstimate", travel && travel->estimate)
      .optional("turns", travel ? std::optional(travel->turns) : std::nullopt)
      .optional("turnsAtBest", travel ? std::optional(travel->turnsAtBest) : std::nullopt)
      .flag("unexplored", travel && travel->unexplored)
      .word("unit", unitName(row.unit));
  return object.done();
}

json planFrameJson(const Empire& empire) {
  json cities = json::array();
  for (const EmpireCity& city : empire.cities) {
    // A city with no owner or no base trade gets null for that key rather than losing it.
    cities.push_back({{"cityNumber", city.cityNumber},
                      {"name", city.name},
                      {"owner", orNull(city.owner)},
                      {"civ", city.civ},
                      {"x", city.x},
                      {"y", city.y},
                      {"continent", city.continent},
                      {"baseTrade", orNull(city.baseTrade)},
                      {"supply", listNames(city.lists.supply)},
                      {"demand", listNames(city.lists.demand)},
                      {"listsFrom", kListsFromNames[static_cast<std::size_t>(city.listsFrom)]}});
  }
  // A json object keeps its keys in byte order, so "cities" comes before "map". writePlanJson
  // relies on this when it writes the two parts separately.
  return {{"cities", std::move(cities)},
          {"map",
           {{"width", empire.world.game.doubledWidth},
            {"height", empire.world.game.height},
            {"flat", empire.world.game.flat}}}};
}

void writePlanJson(std::ostream& out, const Empire& empire, const PlanRowSource& rows) {
  // Names come from files and may hold anything: never an invalid byte out.
  const auto dump = [](const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); };
  const json frame = planFrameJson(empire);
  // One object with its keys in order, the deliveries written one by one as
  // they come: a plan of every destination need not be held whole.
  out << "{\"cities\":" << dump(frame["cities"]) << ",\"deliveries\":[";
  // With no rows, this writes "deliveries":[].
  bool first = true;
  rows([&](const PlanRow& row) {
    out << (first ? "" : ",") << deliveryJsonText(row);
    first = false;
  });
  out << "],\"map\":" << dump(frame["map"]) << "}\n";
}

void writePlanCsv(std::ostream& out, const Empire& empire, const PlanRowSource& rows) {
  const std::span<const PlanColumn* const> columns = planCsvColumns();
  // Joins one text per column with commas, passes each through csvCell, and ends the line with
  // CRLF.
  const auto writeLine = [&](const auto& textOf) {
    for (std::size_t k = 0; k < columns.size(); ++k) out << (k == 0 ? "" : ",") << csvCell(textOf(*columns[k]));
    out << "\r\n";
  };
  // The header line takes each column's csv.header, in planCsvColumns order, so it lines up with
  // every row below it.
  writeLine([](const PlanColumn& column) { return column.csv.header; });
  rows([&](const PlanRow& row) {
    writeLine([&](const PlanColumn& column) { return planCsvText(column, empire, row); });
  });
}

namespace {

// "player 5 (Greeks)"; the number alone where the file names no civilization.
std::string plannerWithCivText(const Empire& empire) {
  const PlanPlayer* player = empire.world.player(empire.player);
  const std::string planner = plannerText(empire);
  // With no such player, or no civilization, this falls back to the plain planner text.
  if (!player || !player->civ) return planner;
  return planner + " (" + std::string(kCivNames[static_cast<std::size_t>(*player->civ)]) + ")";
}

void writeHeading(std::ostream& out, const Empire& empire, const std::string& planner) {
  const PlanPlayer* player = empire.world.player(empire.player);
  // The unit name is made plural with "s". "(estimates)" appears only when the planning player
  // exists and has any estimated figure.
  out << "Plan of " << planner << ", " << unitName(empire.plan.unit) << "s; research cost " << empire.plan.researchCost
      << ", payment cap " << empire.plan.cap.lowest << (player && player->estimated.any() ? " (estimates)" : "")
      << "\n";
}

// Everything a table line says of a delivery after its travel.
void writeFigures(std::ostream& out, const Empire& empire, const PlanRow& row) {
  if (row.paymentPerTurn) out << " (" << *row.paymentPerTurn << "/turn)";
  // This shows the present payment only when it differs from the payment on arrival, in amount or
  // in the at-least mark.
  if (row.paymentOnArrival != row.payment || row.atLeastOnArrival != row.atLeast) {
    out << ", " << paymentText(row) << " were it there now";
  }
  if (row.forecastOnArrival) out << ", arrives " << arrivalText(false);
  // homeStillSupplies is an optional bool. Only a known false prints, and an unknown value prints
  // nothing.
  if (row.homeStillSupplies == false) out << ", home's next lists drop " << goodName(row.good);
  out << "; distance " << row.distance << (row.otherContinent ? ", other continent" : "")
      << (row.ownCity ? ", own city" : ", foreign") << ", " << connectionName(row.connection);
  if (row.demanded) out << ", demands " << demandText(row);
  // Demanded now and not yet met, but no longer demanded by the time the unit arrives.
  if (row.demanded && !row.demandMet && !row.demandedOnArrival) out << " (not on arrival)";
  if (!row.demanded && row.demandedOnArrival) out << ", demands " << goodName(row.good) << " on arrival";
  out << "; route " << row.routeValue << "/turn";
  if (row.reverseRouteValue) out << ", back " << *row.reverseRouteValue << "/turn";
  // City names go through cityName so that control characters from files are shown rather than
  // sent to the terminal.
  const std::string givesUp = givesUpText(row, [&](int number) { return cityName(empire, number); });
  if (!givesUp.empty()) out << ", " << givesUp;
  if (row.estimates.any()) out << " [estimate: " << estimateText(row.estimates) << "]";
  out << "\n";
}

}  // namespace

std::string plannerText(const Empire& empire) {
  // A saved game names a player, and anything else names a civilization, with the same number.
  return (empire.savedGame ? "player " : "civilization ") + std::to_string(empire.player);
}

void writePlanTable(std::ostream& out, const Empire& empire, const PlanRowSource& rows) {
  writeHeading(out, empire, plannerText(empire));
  // Only consecutive rows share a heading. A home and good that come back after another pair get a
  // second heading, so this relies on ByHome order keeping them together.
  std::optional<std::pair<int, Commodity>> previous;  // home and good
  rows([&](const PlanRow& row) {
    // The first row always gets a heading, because previous starts empty.
    if (previous != std::pair(row.from, row.good)) {
      out << "\n"
          << cityName(empire, row.from) << ": " << goodName(row.good) << " by " << unitName(row.unit)
          << (row.onItsWay ? " already on its way" : "") << "\n";
    }
    out << "  " << paymentOnArrivalText(row) << " gold to " << cityName(empire, row.to) << " in " << travelText(row);
    writeFigures(out, empire, row);
    previous = std::pair(row.from, row.good);
  });
}

void writeBestFirstPlanTable(std::ostream& out, const Empire& empire, const std::string& bestNow,
                             const PlanRowSource& rows) {
  writeHeading(out, empire, plannerWithCivText(empire));
  out << bestNow << "\n";
  // A blank line goes before the first delivery only, separating the deliveries from the heading
  // and bestNow.
  bool first = true;
  rows([&](const PlanRow& row) {
    // A delivery with no travel reads ", " and then travelText instead of " in ".
    out << (first ? "\n" : "") << paymentOnArrivalText(row) << " gold: " << cityName(empire, row.from) << " → "
        << cityName(empire, row.to) << ", " << cargoText(row) << (row.travel ? " in " : ", ") << travelText(row);
    writeFigures(out, empire, row);
    first = false;
  });
}

namespace {

// The rows of a vector, for the writers.
PlanRowSource rowsOf(const std::vector<PlanRow>& rows) {
  // The source refers to the vector rather than copying it, so it must be used while the vector
  // lives; formatted() uses it within one call.
  return [&rows](const PlanRowVisitor& visit) {
    for (const PlanRow& row : rows) visit(row);
  };
}

template <typename Writer>
std::string formatted(Writer write, const Empire& empire, const std::vector<PlanRow>& rows) {
  // The whole output is gathered in memory here, unlike the streaming writers.
  std::ostringstream out;
  write(out, empire, rowsOf(rows));
  return out.str();
}

}  // namespace

std::string formatPlanJson(const Empire& empire, const std::vector<PlanRow>& rows) {
  return formatted(writePlanJson, empire, rows);
}
std::string formatPlanCsv(const Empire& empire, const std::vector<PlanRow>& rows) {
  return formatted(writePlanCsv, empire, rows);
}
std::string formatPlanTable(const Empire& empire, const std::vector<PlanRow>& rows) {
  return formatted(writePlanTable, empire, rows);
}

}  // namespace ledgerwick
