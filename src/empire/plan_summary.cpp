/*
 * Builds the first sentence a player reads about the plan. bestNowText asks bestRow for the single
 * best delivery and joins the shared wordings of its cargo, payment on arrival and turns. When
 * bestRow finds none, emptyPlanReason puts "No delivery: " before reasonWhyEmpty, which tests
 * causes from the broadest to the narrowest, so the first cause that fits is the one shown.
 */
#include "empire/plan_summary.h"

#include <algorithm>

#include "core/utf8_text.h"
#include "empire/plan_formats.h"

namespace ledgerwick {
namespace {

std::string goodName(Commodity good) { return std::string(kCommodityNames[static_cast<std::size_t>(index(good))]); }

// A name from a file may hold control characters, which must reach no terminal.
std::string cityName(const Empire& empire, int number) { return withControlCharactersShown(empire.label(number)); }

// The checks run in a fixed order: a home that is not the player's, no own city and no shipment at
// all, no matching shipment, only shipments with a count of 0, then the destination cases;
// "nothing is asked for" catches the rest.
std::string reasonWhyEmpty(const Empire& empire, const PlanQuery& query) {
  const CaravanPlan& plan = empire.plan;
  const std::string who = plannerText(empire);
  const std::string good = query.good ? goodName(*query.good) : "a good";
  if (query.from) {
    const PlanCity* home = empire.world.city(*query.from);
    if (!home || home->owner != empire.player) return cityName(empire, *query.from) + " is not a city of " + who;
  }
  const bool ownsCities =
      std::any_of(empire.cities.begin(), empire.cities.end(), [](const EmpireCity& city) { return city.own; });
  // An empire with shipments but no city of its own still goes on to the shipment checks.
  if (!ownsCities && plan.shipments.empty()) return who + " has no city";
  std::vector<const Shipment*> asked;
  for (const Shipment& shipment : plan.shipments) {
    // Only the home and good filters apply here; the query's destination plays no part in which
    // shipments are collected.
    if ((!query.from || shipment.home == *query.from) && (!query.good || shipment.commodity == *query.good)) {
      asked.push_back(&shipment);
    }
  }
  if (asked.empty()) {
    if (!query.from) return "no city of " + who + " supplies " + good;
    return cityName(empire, *query.from) + " supplies " + (query.good ? "no " + good : "no good");
  }
  // A home is never its own destination: a player who knows no other city
  // has nowhere to send.
  if (std::all_of(asked.begin(), asked.end(), [](const Shipment* shipment) { return shipment->count == 0; })) {
    return who + " knows no city to deliver to but its own home";
  }
  if (query.to) {
    if (query.from) return cityName(empire, *query.from) + " cannot deliver to itself";
    return "no city of " + who + " but " + cityName(empire, *query.to) + " supplies " + good;
  }
  return "nothing is asked for";
}

}  // namespace

std::string bestNowText(const Empire& empire, const PlanQuery& query) {
  const std::optional<PlanRow> best = bestRow(empire, query);
  if (!best) return emptyPlanReason(empire, query);
  std::string text = "Best now: " + cityName(empire, best->from) + ", " + cargoText(*best) + " to " +
                     cityName(empire, best->to) + ": " + paymentOnArrivalText(*best) + " gold";
  // Without a travel time there are no turns and no per-turn figure to add.
  if (!best->travel) return text + ", cannot get there";
  text += " in " + std::to_string(best->travel->turns) + (best->travel->turns == 1 ? " turn" : " turns");
  if (best->travel->estimate) text += " (estimate)";
  // The gold per turn shows only when the query ranks by it and the row has a figure.
  if (query.rank == PlanRanking::PerTurn && best->paymentPerTurn) {
    text += " (" + std::to_string(*best->paymentPerTurn) + "/turn)";
  }
  return text;
}

std::string emptyPlanReason(const Empire& empire, const PlanQuery& query) {
  return "No delivery: " + reasonWhyEmpty(empire, query);
}

}  // namespace ledgerwick
