// The columns of the caravan plan's table, described once: the window's
// Caravans table and the browser edition's plan show these, in this order,
// and the command line's CSV writes them, in its own order, with the few
// only it has.
#pragma once

#include <span>
#include <string>

#include "empire/empire.h"
#include "empire/plan_rows.h"
#include "empire/table_columns.h"

namespace ledgerwick {

// How the command line's CSV writes a column.
struct PlanCsvColumn {
  std::string_view header;  // empty where the CSV leaves the column out
  // The cell before quoting: numbers plain, flags 1 and 0, names safe from a
  // spreadsheet.  None where it is the window's cell text.
  std::string (*cell)(const Empire& empire, const PlanRow& row) = nullptr;
};

struct PlanColumn {
  ColumnHeading heading;
  // The cell of a delivery, `rank` its place in the best-first order (from
  // 1); none for a column only the CSV has.
  TableCell (*cell)(const Empire& empire, const PlanRow& row, int rank) = nullptr;
  PlanCsvColumn csv{};
};

// The columns the window and the page show.
std::span<const PlanColumn> planColumns();
// The position of the column of this key among those; -1 where there is none.
int planColumnIndex(std::string_view key);

// The CSV's columns, in the order it has always written them.
std::span<const PlanColumn* const> planCsvColumns();
// The column's cell of a delivery as the CSV holds it, before quoting.
std::string planCsvText(const PlanColumn& column, const Empire& empire, const PlanRow& row);

}  // namespace ledgerwick
