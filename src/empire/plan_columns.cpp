#include "empire/plan_columns.h"

#include <algorithm>

#include "empire/plan_words.h"

namespace ledgerwick {
namespace {

std::string goodName(const PlanRow& row) { return std::string(kCommodityNames[static_cast<std::size_t>(row.good)]); }

TableCell paymentCell(const PlanRow& row) {
  std::string tip;
  if (row.atLeastOnArrival) tip = "The game may pay up to 9 more";
  if (row.payment != row.paymentOnArrival || row.atLeast != row.atLeastOnArrival) {
    tip += (tip.empty() ? "" : ". ") + paymentText(row) + " were it there now";
  }
  if (row.estimates.any()) tip += (tip.empty() ? "" : ". ") + std::string("Resting on estimates of: ") + estimateText(row.estimates);
  return {paymentOnArrivalText(row), static_cast<double>(row.paymentOnArrival), tip, row.estimates.any()};
}

// By the guaranteed turns, then those with luck; where the unit cannot get there last.
TableCell turnsCell(const PlanRow& row) {
  TableCell cell{travelText(row), {}, travelNotes(row)};
  if (row.travel) cell.sortKey = travelRank(row.travel) * 256.0 + std::clamp<int>(row.travel->turnsAtBest, 0, 255);
  return cell;
}

constexpr PlanColumn kColumns[] = {
    {{"rank", "#", "The place in the best-first order of the whole empire; click to go back to it", FirstSort::Fewest,
      true, true},
     [](const Empire&, const PlanRow&, int rank) { return numberCell(rank); }},
    {{"from", "From", "The home city, where the unit is built; \"(on its way)\" for a unit that has left it", {},
      false, true},
     [](const Empire& empire, const PlanRow& row, int) {
       return textCell(empire.label(row.from) + (row.onItsWay ? " (on its way)" : ""));
     }},
    {{"good", "Good", "The good it carries", {}, false, true},
     [](const Empire&, const PlanRow& row, int) { return textCell(goodName(row)); }},
    {{"unit", "Unit", "Caravan, or Freight once the player knows The Corporation"},
     [](const Empire&, const PlanRow& row, int) { return textCell(std::string(unitName(row.unit))); }},
    {{"to", "To", "The destination", {}, false, true},
     [](const Empire& empire, const PlanRow& row, int) { return textCell(empire.label(row.to)); }},
    {{"payment", "Payment",
      "Gold paid when the unit gets there, and as many beakers: the demand bonus counts only if the destination "
      "still demands the good then. \"at least\" where the game may pay up to 9 more. Point at a payment for what "
      "it would be were the unit there now, where that differs",
      FirstSort::Most, true, true},
     [](const Empire&, const PlanRow& row, int) { return paymentCell(row); }},
    {{"perTurn", "Gold/turn", "The payment on arrival for each turn of travel: the better use of a unit's time",
      FirstSort::Most, true, true},
     [](const Empire&, const PlanRow& row, int) { return numberCell(row.paymentPerTurn); }},
    {{"turns", "Turns",
      "The turn during which the unit surely gets there, turn 1 being this one, and with every chance step won. "
      "Searched over the saved game's map as the game moves the unit; a sea leg by your fastest ship, an airlift "
      "and every time from a city list (no map: from the distance) are estimates. Point at a cell for the way",
      FirstSort::Fewest, true, true},
     [](const Empire&, const PlanRow& row, int) { return turnsCell(row); }},
    {{"arrives", "Arrives",
      "Whether the unit gets there before the destination's lists are next recomputed; after it, the demand on "
      "arrival is the game's rule's forecast of the next lists. Empty where the schedule is unknown"},
     [](const Empire&, const PlanRow& row, int) {
       return textCell(row.arrivesBeforeRecompute ? std::string(arrivalText(*row.arrivesBeforeRecompute)) : "");
     }},
    {{"demanded", "Demanded",
      "The good, when the destination demands it now; in parentheses when a route already meets the demand"},
     [](const Empire&, const PlanRow& row, int) { return textCell(demandText(row)); }},
    {{"demandedOnArrival", "Demanded on arrival",
      "The good, when the destination demands it as the unit gets there: its lists now, or the forecast after the "
      "recompute. Only then does the payment get the demand bonus"},
     [](const Empire&, const PlanRow& row, int) { return textCell(row.demandedOnArrival ? goodName(row) : ""); }},
    {{"distance", "Distance", "The distance as the game measures it (a longer trip pays more)", FirstSort::Most, true},
     [](const Empire&, const PlanRow& row, int) { return numberCell(row.distance); }},
    {{"continent", "Continent", "Whether the destination is on the home's continent (a delivery to another pays double)"},
     [](const Empire&, const PlanRow& row, int) { return textCell(row.otherContinent ? "other" : "same"); }},
    {{"owner", "Owner", "Whether the destination is the player's own city (which pays half)"},
     [](const Empire&, const PlanRow& row, int) { return textCell(row.ownCity ? "own" : "foreign"); }},
    {{"road", "Road", "The road or railroad connection the game would find from the destination toward home"},
     [](const Empire&, const PlanRow& row, int) { return textCell(std::string(connectionName(row.connection))); }},
    {{"route", "Route/turn", "Trade per turn, before corruption, of the route the delivery creates at home",
      FirstSort::Most, true},
     [](const Empire&, const PlanRow& row, int) { return numberCell(row.routeValue); }},
    {{"routeBack", "Route back/turn", "Trade per turn, before corruption, of the destination's route back",
      FirstSort::Most, true},
     [](const Empire&, const PlanRow& row, int) { return numberCell(row.reverseRouteValue); }},
    {{"givesUp", "Gives up",
      "A city that already holds three routes drops one for the new one: the destination for its route back, or "
      "the home for its new route"},
     [](const Empire& empire, const PlanRow& row, int) {
       return textCell(givesUpText(row, [&](int number) { return empire.label(number); }));
     }},
    {{"estimate", "Estimate", "What the payment rests on that the file does not hold"},
     [](const Empire&, const PlanRow& row, int) {
       return row.estimates.any() ? textCell("estimate", "Resting on estimates of: " + estimateText(row.estimates))
                                  : TableCell{};
     }},
};

}  // namespace

std::span<const PlanColumn> planColumns() { return kColumns; }

int planColumnIndex(std::string_view key) {
  const auto found = std::find_if(std::begin(kColumns), std::end(kColumns),
                                  [&](const PlanColumn& column) { return column.heading.key == key; });
  return found == std::end(kColumns) ? -1 : static_cast<int>(found - std::begin(kColumns));
}

}  // namespace ledgerwick
