// The caravan plan as ledgerwick-cli prints it: JSON, CSV or a table.
#pragma once

#include <string>
#include <vector>

#include "empire/plan_rows.h"

namespace ledgerwick {

// {"map":{...},"cities":[...],"deliveries":[...]} on one line.
std::string formatPlanJson(const Empire& empire, const std::vector<PlanRow>& rows);
// A header row, then one row per delivery.
std::string formatPlanCsv(const Empire& empire, const std::vector<PlanRow>& rows);
// For people: the deliveries grouped by home city and good.
std::string formatPlanTable(const Empire& empire, const std::vector<PlanRow>& rows);

// A good as the game names it; "(Silk)" for a demand already met.
std::string demandText(const PlanRow& row);
std::string paymentText(const PlanRow& row);  // "84", "at least 200"
std::string paymentOnArrivalText(const PlanRow& row);
std::string_view travelModeName(TravelMode mode);  // "land", "sea", "air"
// "7 turns", "7 turns, 5 with luck", with "by sea", "estimate" and
// "unexplored" as they apply; "cannot get there".
std::string travelText(const PlanRow& row);
std::string_view unitName(TradeUnit unit);
std::string_view connectionName(int connection);  // "none", "road", "railroad"

}  // namespace ledgerwick
