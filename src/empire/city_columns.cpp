/*
 * A fixed table of city columns, each pairing a heading, a flag for data only a saved game holds,
 * and a function that turns an EmpireCity into a TableCell. The cell functions choose among the
 * game's stored lists, the forecast, the estimate from the fields and the program's Final lists. A
 * list the city lacks gives an empty cell, and a city never seen gives "not seen" for its size and
 * continent. Callers read the table through cityColumns and find a column by key with
 * cityColumnIndex. That index counts every column, including those cityColumnUsed leaves out for a
 * city list.
 */
#include "empire/city_columns.h"

#include <algorithm>

#include "gamerule/game_rule.h"

namespace ledgerwick {
namespace {

// `supply` picks the supply side of the pair, otherwise the demand side. A city with no such pair
// (no stored lists, no forecast, no estimate) gets an empty text cell.
TableCell listCell(const std::optional<GameLists>& lists, bool supply) {
  return textCell(lists ? gameListText(supply ? lists->supply : lists->demand) : "");
}

// A size or a continent; "not seen", sorted last, for a city never seen.
TableCell seenCell(const EmpireCity& city, int value) {
  return city.seen ? numberCell(value) : TableCell{"not seen", {}};
}

// Both Next columns share this tip, so it speaks of the lists rather than of one side; the same
// holds for the Estimated and Final tips below.
constexpr std::string_view kNextTip =
    "What the game's rule will list at the next recompute, worked out from the city as saved: a forecast. "
    "The plan uses these for a delivery that arrives after the recompute";
constexpr std::string_view kEstimatedTip =
    "The game's rule worked out from the city's fields: an estimate, since the fields hold only the tiles you "
    "have seen and no routes. The plan of a city list uses these";
constexpr std::string_view kFinalTip =
    "The program's own Final list (Top 3 and WildCard). The plan uses it only for a city of a list whose fields "
    "hold what the game's rule cannot work from";

// Each entry gives a heading, whether only a saved game fills the column, and the cell function.
// The order of the entries is the order the tables show.
constexpr CityColumn kColumns[] = {
    {{"cityNumber", "No.", "The city's number: its slot in the saved game, its place in a city list", FirstSort::Fewest,
      true},
     false,
     [](const Empire&, const EmpireCity& city) { return numberCell(city.cityNumber); }},
    {{"name",
      "City",
      "The city; a foreign city carries its civilization, a name two cities share the city's number. Your own "
      "cities are in bold",
      {},
      false,
      true},
     false,
     [](const Empire&, const EmpireCity& city) { return textCell(city.label.empty() ? city.name : city.label); }},
    {{"civName", "Civilization", "The civilization that holds the city", {}, false, true},
     false,
     [](const Empire&, const EmpireCity& city) {
       // Clamping keeps the index inside kCivNames: a civ of -1 shows as Romans, and one of 30
       // shows as Barbarians.
       return textCell(std::string(kCivNames[static_cast<std::size_t>(std::clamp(city.civ, 0, kCivCount - 1))]));
     }},
    {{"size", "Size", "The city's size as you last saw it; \"not seen\" for a foreign city you have never seen",
      FirstSort::Most, true, true},
     false,
     [](const Empire&, const EmpireCity& city) { return seenCell(city, city.size); }},
    {{"continent", "Continent", "The continent (landmass) the city stands on; \"not seen\" where you do not know it",
      FirstSort::Fewest, true, true},
     false,
     [](const Empire&, const EmpireCity& city) { return seenCell(city, city.continent); }},
    {{"baseTrade", "Trade",
      "The city's base trade in the saved game: the trade of its tiles less corruption, routes not counted",
      FirstSort::Most, true, true},
     true,
     [](const Empire&, const EmpireCity& city) { return numberCell(city.baseTrade); }},
    {{"storedSupply",
      "Stored supply",
      "The game's own list: the supplied goods the saved game stores (in parentheses when already carried). "
      "The plan uses these for a delivery that arrives before the next recompute",
      {},
      false,
      true},
     true,
     [](const Empire&, const EmpireCity& city) { return listCell(city.stored, true); }},
    {{"storedDemand",
      "Stored demand",
      "The game's own list: the demanded goods the saved game stores (in parentheses when a route already meets "
      "the demand). The plan uses these for a delivery that arrives before the next recompute",
      {},
      false,
      true},
     true,
     [](const Empire&, const EmpireCity& city) { return listCell(city.stored, false); }},
    {{"nextRecomputeIn", "Recompute in", "Turns until the game recomputes the city's lists", FirstSort::Fewest, true,
      true},
     true,
     [](const Empire&, const EmpireCity& city) { return numberCell(city.nextRecomputeIn); }},
    {{"nextSupply", "Next supply", kNextTip, {}, false, true},
     true,
     [](const Empire&, const EmpireCity& city) { return listCell(city.next, true); }},
    {{"nextDemand", "Next demand", kNextTip, {}, false, true},
     true,
     [](const Empire&, const EmpireCity& city) { return listCell(city.next, false); }},
    {{"estimatedSupply", "Estimated supply", kEstimatedTip, {}, false, true},
     false,
     [](const Empire&, const EmpireCity& city) { return listCell(city.estimated, true); }},
    {{"estimatedDemand", "Estimated demand", kEstimatedTip, {}, false, true},
     false,
     [](const Empire&, const EmpireCity& city) { return listCell(city.estimated, false); }},
    {{"finalSupply", "Final supply", kFinalTip, {}, false, true},
     false,
     [](const Empire&, const EmpireCity& city) { return textCell(goodsListText(city.finalSupply)); }},
    {{"finalDemand", "Final demand", kFinalTip, {}, false, true},
     false,
     [](const Empire&, const EmpireCity& city) { return textCell(goodsListText(city.finalDemand)); }},
};

}  // namespace

// The span covers the static table itself, so it stays valid for the life of the program.
std::span<const CityColumn> cityColumns() { return kColumns; }

// Linear search over the whole table, saved-game-only columns included. The keys are distinct, so
// at most one column matches.
int cityColumnIndex(std::string_view key) {
  const auto found = std::find_if(std::begin(kColumns), std::end(kColumns),
                                  [&](const CityColumn& column) { return column.heading.key == key; });
  // -1 when no key matches; otherwise the position in the full table, not in a table filtered by
  // cityColumnUsed.
  return found == std::end(kColumns) ? -1 : static_cast<int>(found - std::begin(kColumns));
}

}  // namespace ledgerwick
