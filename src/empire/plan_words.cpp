/*
 * Words one PlanRow for every face that shows the plan. Each function reads a few of the row's
 * fields and returns a phrase or a note, so a table, a CSV line and a tip word the same delivery
 * alike. The functions share no state and can be called in any order. A row without a travel time
 * reads "cannot get there" in the short form and as a full sentence in the notes.
 */
#include "empire/plan_words.h"

#include <array>

namespace ledgerwick {
namespace {

std::string goodName(Commodity good) { return std::string(kCommodityNames[static_cast<std::size_t>(index(good))]); }

}  // namespace

// Any unit other than Freight is named Caravan.
std::string_view unitName(TradeUnit unit) { return unit == TradeUnit::Freight ? "Freight" : "Caravan"; }

std::string_view connectionName(int connection) {
  // Any value other than 1 or 2, negatives included, reads "no road".
  return connection == 2 ? "railroad" : connection == 1 ? "road" : "no road";
}

std::string demandText(const PlanRow& row) {
  if (!row.demanded) return "";
  return row.demandMet ? "(" + goodName(row.good) + ")" : goodName(row.good);
}

std::string paymentText(const PlanRow& row) { return (row.atLeast ? "at least " : "") + std::to_string(row.payment); }

std::string paymentOnArrivalText(const PlanRow& row) {
  return (row.atLeastOnArrival ? "at least " : "") + std::to_string(row.paymentOnArrival);
}

std::string_view travelModeName(TravelMode mode) {
  // The index is the mode's underlying value, so this array's order must follow the enumerators of
  // TravelMode.
  constexpr std::array<std::string_view, 3> kNames = {"land", "sea", "air"};
  return kNames[static_cast<std::size_t>(mode)];
}

std::string travelText(const PlanRow& row) {
  if (!row.travel) return "cannot get there";
  const TravelTime& travel = *row.travel;
  std::string text = std::to_string(travel.turns) + (travel.turns == 1 ? " turn" : " turns");
  // The lucky count shows only when it differs: turns 7 and turnsAtBest 5 give "7 turns, 5 with
  // luck"; land adds no mode.
  if (travel.turnsAtBest != travel.turns) text += ", " + std::to_string(travel.turnsAtBest) + " with luck";
  if (travel.mode != TravelMode::Land) text += ", by " + std::string(travelModeName(travel.mode));
  if (travel.estimate) text += ", estimate";
  if (travel.unexplored) text += ", unexplored";
  return text;
}

// "Silk by Caravan", "Silk by Caravan (on its way)".
std::string cargoText(const PlanRow& row) {
  return goodName(row.good) + " by " + std::string(unitName(row.unit)) + (row.onItsWay ? " (on its way)" : "");
}

std::string travelNotes(const PlanRow& row, const std::string& way) {
  if (!row.travel) return "Cannot get there: no way by land, no ship to sail and no airlift between Airports.";
  const TravelTime& travel = *row.travel;
  // Turns count from the current turn as 1, so 1 means during this very turn.
  std::string notes = "There during turn " + std::to_string(travel.turns) + " at the latest, turn 1 being this one";
  notes += travel.turnsAtBest != travel.turns
               ? "; during turn " + std::to_string(travel.turnsAtBest) + " with every chance step won."
               : std::string(".");
  if (!way.empty()) notes += "\n" + way;
  // A sea or air note takes the place of the no-map note, which appears only for an estimated land
  // trip; the unexplored note is added independently of these.
  if (travel.mode == TravelMode::Sea) {
    notes += "\nThe sea leg is an estimate: your fastest ship, one move per Ocean tile.";
  } else if (travel.mode == TravelMode::Air) {
    notes += "\nThe airlift is an estimate.";
  } else if (travel.estimate) {
    notes += "\nNo map: the turns are estimated from the distance.";
  }
  if (travel.unexplored) {
    notes += "\nThe way crosses tiles you have never seen: the turns read them from the saved game's map.";
  }
  return notes;
}

std::string_view arrivalText(bool beforeRecompute) {
  return beforeRecompute ? "before its lists change" : "after its lists change (forecast)";
}

std::string givesUpText(const PlanRow& row, const std::function<std::string(int)>& name) {
  std::string text;
  // The comma goes in only when both routes are dropped; with only homeReplaces set, the text
  // starts with "home drops".
  if (row.replaces) text = name(row.to) + " drops its route to " + name(*row.replaces);
  if (row.homeReplaces)
    text += (text.empty() ? "" : ", ") + std::string("home drops its route to ") + name(*row.homeReplaces);
  return text;
}

}  // namespace ledgerwick
