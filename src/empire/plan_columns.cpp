/*
 * Describes the plan table once, for both the window and the CSV export. Each column has a
 * heading, a window cell function taking the row's rank, and a CSV part made of a header and an
 * optional cell function. The window's columns come first in kColumns; after them come CSV-only
 * columns whose window cell is null, and planColumns exposes only the leading run. The CSV follows
 * a fixed list of keys, resolved to column pointers at compile time. A static_assert checks that
 * this list names every column with a header exactly once. A CSV column without its own function
 * writes the text of its window cell.
 */
#include "empire/plan_columns.h"

#include <algorithm>
#include <array>

#include "core/csv_cell.h"
#include "core/utf8_text.h"
#include "empire/plan_words.h"

namespace ledgerwick {
namespace {

// The good's enum value indexes the names directly.
std::string goodName(const PlanRow& row) { return std::string(kCommodityNames[static_cast<std::size_t>(row.good)]); }

// The CSV's forms of a cell: numbers plain, flags 1 and 0, nothing empty.
std::string number(int value) { return std::to_string(value); }
std::string flag(bool value) { return value ? "1" : "0"; }
// Empty when the value is unknown, so a missing schedule or home supply is told apart from 0.
std::string optionalFlag(std::optional<bool> value) { return value ? flag(*value) : ""; }
// A city's name with its control characters shown, which must not reach a
// terminal, and that a spreadsheet runs as no formula.
std::string csvCityName(const Empire& empire, std::optional<int> number) {
  // The label comes first, so names shared by two cities keep their marks. Control characters are
  // then shown, and the result is made inert for a spreadsheet. No city gives an empty cell.
  return number ? spreadsheetText(withControlCharactersShown(empire.label(*number))) : "";
}

// The tip joins up to three parts with ". ". Take an at-least payment whose amount now differs
// from the amount on arrival: the tip reads "The game may pay up to 9 more. <payment now> were it
// there now". The sort value is the payment on arrival, and the last field records whether any
// estimate lies behind it.
TableCell paymentCell(const PlanRow& row) {
  std::string tip;
  if (row.atLeastOnArrival) tip = "The game may pay up to 9 more";
  // The "were it there now" part is added only when the present payment differs in amount or in
  // its at-least mark.
  if (row.payment != row.paymentOnArrival || row.atLeast != row.atLeastOnArrival) {
    tip += (tip.empty() ? "" : ". ") + paymentText(row) + " were it there now";
  }
  if (row.estimates.any())
    tip += (tip.empty() ? "" : ". ") + std::string("Resting on estimates of: ") + estimateText(row.estimates);
  return {paymentOnArrivalText(row), static_cast<double>(row.paymentOnArrival), tip, row.estimates.any()};
}

// By the guaranteed turns, then those with luck; where the unit cannot get there last.
TableCell turnsCell(const PlanRow& row) {
  TableCell cell{travelText(row), {}, travelNotes(row)};
  // The travel rank fills the high part and turnsAtBest the low byte: rank 3 with 7 turns at best
  // gives 775. Clamping to 255 keeps the turns from spilling into the next rank. Without travel
  // there is no sort key.
  if (row.travel) cell.sortKey = travelRank(row.travel) * 256.0 + std::clamp<int>(row.travel->turnsAtBest, 0, 255);
  return cell;
}

// A column with no CSV part (rank, givesUp) is left out of the CSV. A CSV header need not match
// the caption: key payment writes "Payment On Arrival", and key paymentNow writes "Payment".
constexpr PlanColumn kColumns[] = {
    {{"rank", "#", "The place in the best-first order of the whole empire; click to go back to it", FirstSort::Fewest,
      true, true},
     [](const Empire&, const PlanRow&, int rank) { return numberCell(rank); }},
    {{"from",
      "From",
      "The home city, where the unit is built; \"(on its way)\" for a unit that has left it",
      {},
      false,
      true},
     [](const Empire& empire, const PlanRow& row, int) {
       // The window marks a unit already under way; the CSV gives this as its own On Its Way flag.
       return textCell(empire.label(row.from) + (row.onItsWay ? " (on its way)" : ""));
     },
     {"From", [](const Empire& empire, const PlanRow& row) { return csvCityName(empire, row.from); }}},
    {{"good", "Good", "The good it carries", {}, false, true},
     [](const Empire&, const PlanRow& row, int) { return textCell(goodName(row)); },
     {"Good"}},
    {{"unit", "Unit", "Caravan, or Freight once the player knows The Corporation"},
     [](const Empire&, const PlanRow& row, int) { return textCell(std::string(unitName(row.unit))); },
     {"Unit"}},
    {{"to", "To", "The destination", {}, false, true},
     [](const Empire& empire, const PlanRow& row, int) { return textCell(empire.label(row.to)); },
     {"To", [](const Empire& empire, const PlanRow& row) { return csvCityName(empire, row.to); }}},
    {{"payment", "Payment",
      "Gold paid when the unit gets there, and as many beakers: the demand bonus counts only if the destination "
      "still demands the good then. \"at least\" where the game may pay up to 9 more. Point at a payment for what "
      "it would be were the unit there now, where that differs",
      FirstSort::Most, true, true},
     [](const Empire&, const PlanRow& row, int) { return paymentCell(row); },
     {"Payment On Arrival", [](const Empire&, const PlanRow& row) { return number(row.paymentOnArrival); }}},
    {{"perTurn", "Gold/turn", "The payment on arrival for each turn of travel: the better use of a unit's time",
      FirstSort::Most, true, true},
     [](const Empire&, const PlanRow& row, int) { return numberCell(row.paymentPerTurn); },
     {"Payment Per Turn"}},
    {{"turns", "Turns",
      "The turn during which the unit surely gets there, turn 1 being this one, and with every chance step won. "
      "Searched over the saved game's map as the game moves the unit; a sea leg by your fastest ship, an airlift "
      "and every time from a city list (no map: from the distance) are estimates. Point at a cell for the way",
      FirstSort::Fewest, true, true},
     [](const Empire&, const PlanRow& row, int) { return turnsCell(row); },
     {"Turns", [](const Empire&, const PlanRow& row) { return row.travel ? number(row.travel->turns) : ""; }}},
    {{"arrives", "Arrives",
      "Whether the unit gets there before the destination's lists are next recomputed; after it, the demand on "
      "arrival is the game's rule's forecast of the next lists. Empty where the schedule is unknown"},
     [](const Empire&, const PlanRow& row, int) {
       // arrivalText turns the known flag into words; an unknown schedule leaves the cell empty.
       return textCell(row.arrivesBeforeRecompute ? std::string(arrivalText(*row.arrivesBeforeRecompute)) : "");
     },
     {"Arrives Before Recompute",
      [](const Empire&, const PlanRow& row) { return optionalFlag(row.arrivesBeforeRecompute); }}},
    {{"demanded", "Demanded",
      "The good, when the destination demands it now; in parentheses when a route already meets the demand"},
     [](const Empire&, const PlanRow& row, int) { return textCell(demandText(row)); },
     {"Demanded"}},
    {{"demandedOnArrival", "Demanded on arrival",
      "The good, when the destination demands it as the unit gets there: its lists now, or the forecast after the "
      "recompute. Only then does the payment get the demand bonus"},
     [](const Empire&, const PlanRow& row, int) { return textCell(row.demandedOnArrival ? goodName(row) : ""); },
     {"Demanded On Arrival"}},
    {{"distance", "Distance", "The distance as the game measures it (a longer trip pays more)", FirstSort::Most, true},
     [](const Empire&, const PlanRow& row, int) { return numberCell(row.distance); },
     {"Distance"}},
    {{"continent", "Continent",
      "Whether the destination is on the home's continent (a delivery to another pays double)"},
     [](const Empire&, const PlanRow& row, int) { return textCell(row.otherContinent ? "other" : "same"); },
     {"Other Continent", [](const Empire&, const PlanRow& row) { return flag(row.otherContinent); }}},
    {{"owner", "Owner", "Whether the destination is the player's own city (which pays half)"},
     [](const Empire&, const PlanRow& row, int) { return textCell(row.ownCity ? "own" : "foreign"); },
     {"Own City", [](const Empire&, const PlanRow& row) { return flag(row.ownCity); }}},
    {{"road", "Road", "The road or railroad connection the game would find from the destination toward home"},
     [](const Empire&, const PlanRow& row, int) { return textCell(std::string(connectionName(row.connection))); },
     {"Connection"}},
    {{"route", "Route/turn", "Trade per turn, before corruption, of the route the delivery creates at home",
      FirstSort::Most, true},
     [](const Empire&, const PlanRow& row, int) { return numberCell(row.routeValue); },
     {"Route Value"}},
    {{"routeBack", "Route back/turn", "Trade per turn, before corruption, of the destination's route back",
      FirstSort::Most, true},
     [](const Empire&, const PlanRow& row, int) { return numberCell(row.reverseRouteValue); },
     {"Reverse Route Value"}},
    {{"givesUp", "Gives up",
      "A city that already holds three routes drops one for the new one: the destination for its route back, or "
      "the home for its new route"},
     [](const Empire& empire, const PlanRow& row, int) {
       // givesUpText receives a lookup, so the dropped city is named with the same labels as the
       // From and To columns.
       return textCell(givesUpText(row, [&](int number) { return empire.label(number); }));
     }},
    {{"estimate", "Estimate", "What the payment rests on that the file does not hold"},
     [](const Empire&, const PlanRow& row, int) {
       // A default TableCell, with no text or tip, when the payment rests on nothing estimated.
       return row.estimates.any() ? textCell("estimate", "Resting on estimates of: " + estimateText(row.estimates))
                                  : TableCell{};
     },
     {"Estimates", [](const Empire&, const PlanRow& row) { return estimateText(row.estimates); }}},
    // Only the CSV has these: the numbers and flags behind the window's words.
    {{"fromNumber"}, nullptr, {"From Number", [](const Empire&, const PlanRow& row) { return number(row.from); }}},
    {{"toNumber"}, nullptr, {"To Number", [](const Empire&, const PlanRow& row) { return number(row.to); }}},
    {{"onItsWay"}, nullptr, {"On Its Way", [](const Empire&, const PlanRow& row) { return flag(row.onItsWay); }}},
    {{"paymentNow"}, nullptr, {"Payment", [](const Empire&, const PlanRow& row) { return number(row.payment); }}},
    {{"atLeast"}, nullptr, {"At Least", [](const Empire&, const PlanRow& row) { return flag(row.atLeast); }}},
    {{"replaces"},
     nullptr,
     {"Replaces", [](const Empire& empire, const PlanRow& row) { return csvCityName(empire, row.replaces); }}},
    {{"homeReplaces"},
     nullptr,
     {"Home Replaces", [](const Empire& empire, const PlanRow& row) { return csvCityName(empire, row.homeReplaces); }}},
    {{"turnsAtBest"},
     nullptr,
     {"Turns At Best",
      [](const Empire&, const PlanRow& row) { return row.travel ? number(row.travel->turnsAtBest) : ""; }}},
    {{"travel"},
     nullptr,
     {"Travel", [](const Empire&,
                   const PlanRow& row) { return row.travel ? std::string(travelModeName(row.travel->mode)) : ""; }}},
    {{"travelEstimate"},
     nullptr,
     {"Travel Estimate", [](const Empire&, const PlanRow& row) { return flag(row.travel && row.travel->estimate); }}},
    {{"unexplored"},
     nullptr,
     {"Unexplored", [](const Empire&, const PlanRow& row) { return flag(row.travel && row.travel->unexplored); }}},
    {{"homeStillSupplies"},
     nullptr,
     {"Home Still Supplies", [](const Empire&, const PlanRow& row) { return optionalFlag(row.homeStillSupplies); }}},
};

// The CSV's columns in the order it has always written them: spreadsheets
// and scripts read them by position.
constexpr std::string_view kCsvOrder[] = {"from",
                                          "fromNumber",
                                          "to",
                                          "toNumber",
                                          "good",
                                          "unit",
                                          "onItsWay",
                                          "distance",
                                          "continent",
                                          "owner",
                                          "road",
                                          "demanded",
                                          "paymentNow",
                                          "atLeast",
                                          "estimate",
                                          "route",
                                          "routeBack",
                                          "replaces",
                                          "homeReplaces",
                                          "turns",
                                          "turnsAtBest",
                                          "travel",
                                          "travelEstimate",
                                          "unexplored",
                                          "arrives",
                                          "demandedOnArrival",
                                          "payment",
                                          "perTurn",
                                          "homeStillSupplies"};

// Linear search, usable at compile time, so kCsvColumns can be built from it. A key that matches
// nothing gives nullptr, which csvOrderIsWhole rejects.
constexpr const PlanColumn* columnOf(std::string_view key) {
  for (const PlanColumn& column : kColumns) {
    if (column.heading.key == key) return &column;
  }
  return nullptr;
}

// One pointer per key of kCsvOrder, in that order. The pointers point into kColumns, so they stay
// valid for the life of the program.
constexpr auto kCsvColumns = [] {
  std::array<const PlanColumn*, std::size(kCsvOrder)> columns{};
  for (std::size_t k = 0; k < columns.size(); ++k) columns[k] = columnOf(kCsvOrder[k]);
  return columns;
}();

// The columns the window shows come first; the CSV's order names each
// column with a CSV header once.
constexpr std::size_t kShownCount = [] {
  // Counts the leading columns that have a window cell and stops at the first CSV-only column.
  std::size_t shown = 0;
  while (shown < std::size(kColumns) && kColumns[shown].cell) ++shown;
  return shown;
}();

// Fails if a window cell appears after the first CSV-only column, if a CSV key names no column or
// a column without a header, or if the CSV names a column twice.
constexpr bool csvOrderIsWhole() {
  std::size_t withHeader = 0;
  for (std::size_t k = 0; k < std::size(kColumns); ++k) {
    if (k >= kShownCount && kColumns[k].cell) return false;
    if (!kColumns[k].csv.header.empty()) ++withHeader;
  }
  for (std::size_t k = 0; k < kCsvColumns.size(); ++k) {
    if (!kCsvColumns[k] || kCsvColumns[k]->csv.header.empty()) return false;
    for (std::size_t before = 0; before < k; ++before) {
      if (kCsvColumns[before] == kCsvColumns[k]) return false;
    }
  }
  // Catches a headed column left out of the order. There are 29 headed columns and 29 keys; adding
  // a headed column without listing it gives 30 against 29, and compilation fails.
  return withHeader == kCsvColumns.size();
}
static_assert(csvOrderIsWhole());

}  // namespace

// Only the leading columns with a window cell; the CSV-only ones stay hidden from the window.
std::span<const PlanColumn> planColumns() { return std::span(kColumns).first(kShownCount); }

// Searches only the shown columns, so a CSV-only key such as fromNumber gives -1. The index
// matches positions in planColumns.
int planColumnIndex(std::string_view key) {
  const std::span<const PlanColumn> shown = planColumns();
  const auto found =
      std::find_if(shown.begin(), shown.end(), [&](const PlanColumn& column) { return column.heading.key == key; });
  return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
}

// Pointers in the CSV's fixed order; the assert above guarantees none is null.
std::span<const PlanColumn* const> planCsvColumns() { return kCsvColumns; }

// Without a CSV function, only the window cell's text is written; its sort key and tip are
// dropped.
std::string planCsvText(const PlanColumn& column, const Empire& empire, const PlanRow& row) {
  // The rank is the window's alone: no column the CSV shares words it.
  return column.csv.cell ? column.csv.cell(empire, row) : column.cell(empire, row, 0).text;
}

}  // namespace ledgerwick
