// One city of the report's JSON as a value, for an answer that adds
// members of its own to it.
#pragma once

#include <nlohmann/json.hpp>

#include "report/city_report.h"

namespace ledgerwick {

// The city exactly as formatReportJson gives it among its "cities".
nlohmann::json cityReportJson(const CityReport& city);

}  // namespace ledgerwick
