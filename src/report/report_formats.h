// The three ways ledgerwick-cli prints a report.
#pragma once

#include <string>

#include "report/city_report.h"

namespace ledgerwick {

// {"map":{"width":W,"height":H},"cities":[{...}, ...]} on one line.
std::string formatReportJson(const ListReport& report);

// A header row, then one row per city; names quoted where they need it,
// their control characters shown and never run as a formula.
std::string formatReportCsv(const ListReport& report);

// For people: one block per city with aligned columns.
std::string formatReportTable(const ListReport& report);

}  // namespace ledgerwick
