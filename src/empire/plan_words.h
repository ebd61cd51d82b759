// How a delivery of the plan is worded, once for every face: the command
// line's table and CSV, the window's Caravans table and map, and the
// browser edition's plan.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "empire/plan_rows.h"

namespace ledgerwick {

std::string_view unitName(TradeUnit unit);
std::string_view connectionName(int connection);   // "no road", "road", "railroad"
std::string_view travelModeName(TravelMode mode);  // "land", "sea", "air"

// A good as the game names it; "(Silk)" for a demand already met; empty
// where the destination does not demand it.
std::string demandText(const PlanRow& row);
std::string paymentText(const PlanRow& row);  // "84", "at least 200"
std::string paymentOnArrivalText(const PlanRow& row);
// The turns: "7 turns", "7 turns, 5 with luck", with "by sea", "estimate"
// and "unexplored" as they apply; "cannot get there".
std::string travelText(const PlanRow& row);
// What the turns mean and rest on, a sentence a line: when the unit is
// there at the latest and with luck, then `way` (the legs, where the
// face knows them), then what is estimated or unexplored.
std::string travelNotes(const PlanRow& row, const std::string& way = {});
// Whether the unit gets there before the destination's lists change:
// "before its lists change", "after its lists change (forecast)".
std::string_view arrivalText(bool beforeRecompute);
// The routes a city holding three already drops for the new ones:
// "Rome drops its route to Paris, home drops its route to Athens"; empty
// where neither does.  `name` names a city by its number.
std::string givesUpText(const PlanRow& row, const std::function<std::string(int)>& name);
// "Silk by Caravan", "Silk by Caravan (on its way)".
std::string cargoText(const PlanRow& row);

}  // namespace ledgerwick
