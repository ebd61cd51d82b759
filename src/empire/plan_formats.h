// The caravan plan as ledgerwick-cli prints it: JSON, CSV or a table.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "empire/plan_rows.h"
#include "empire/plan_words.h"

namespace ledgerwick {

// {"cities":[...],"deliveries":[...],"map":{...}} on one line.
std::string formatPlanJson(const Empire& empire, const std::vector<PlanRow>& rows);
// The same but its deliveries: {"cities":[...],"map":{...}}.
nlohmann::json planFrameJson(const Empire& empire);
// A header row, then one row per delivery: the CSV columns of plan_columns.h.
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

// "player 5", or "civilization 3" for a city list.
std::string plannerText(const Empire& empire);

}  // namespace ledgerwick
