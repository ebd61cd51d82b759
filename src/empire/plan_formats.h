// The caravan plan as ledgerwick-cli prints it: JSON, CSV or a table.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "empire/plan_rows.h"

namespace ledgerwick {

// {"cities":[...],"deliveries":[...],"map":{...}} on one line.
std::string formatPlanJson(const Empire& empire, const std::vector<PlanRow>& rows);
// The same but its deliveries: {"cities":[...],"map":{...}}.
nlohmann::json planFrameJson(const Empire& empire);
// A header row, then one row per delivery.
std::string formatPlanCsv(const Empire& empire, const std::vector<PlanRow>& rows);
// For people: the deliveries grouped by home city and good (PlanOrder::ByHome).
std::string formatPlanTable(const Empire& empire, const std::vector<PlanRow>& rows);

// The same written as the rows come (forEachPlanRow), so that a plan of
// every destination is never held whole, in memory or as text.
void writePlanJson(std::ostream& out, const Empire& empire, const PlanRowSource& rows);
void writePlanCsv(std::ostream& out, const Empire& empire, const PlanRowSource& rows);
void writePlanTable(std::ostream& out, const Empire& empire, const PlanRowSource& rows);
// For people, the rows best first (PlanOrder::BestFirst): the heading names
// the civilization, `bestNow` (plan_summary.h's bestNowText) follows it, then a line per
// delivery naming its home, destination, good and unit.
void writeBestFirstPlanTable(std::ostream& out, const Empire& empire, const std::string& bestNow,
                             const PlanRowSource& rows);


// One delivery as writePlanJson writes it: a JSON object on one line.
std::string deliveryJsonText(const PlanRow& row);

// A good as the game names it; "(Silk)" for a demand already met.
std::string demandText(const PlanRow& row);
std::string paymentText(const PlanRow& row);  // "84", "at least 200"
std::string paymentOnArrivalText(const PlanRow& row);
std::string_view travelModeName(TravelMode mode);  // "land", "sea", "air"
// "7 turns", "7 turns, 5 with luck", with "by sea", "estimate" and
// "unexplored" as they apply; "cannot get there".
std::string travelText(const PlanRow& row);
std::string_view unitName(TradeUnit unit);
// "player 5", or "civilization 3" for a city list.
std::string plannerText(const Empire& empire);
// "Silk by Caravan", "Silk by Caravan (on its way)".
std::string cargoText(const PlanRow& row);
std::string_view connectionName(int connection);  // "none", "road", "railroad"

}  // namespace ledgerwick
