// The columns of the caravan plan's table, described once: the window's
// Caravans table and the browser edition's plan show these, in this order.
#pragma once

#include <span>

#include "empire/empire.h"
#include "empire/plan_rows.h"
#include "empire/table_columns.h"

namespace ledgerwick {

struct PlanColumn {
  ColumnHeading heading;
  // The cell of a delivery, `rank` its place in the best-first order (from 1).
  TableCell (*cell)(const Empire& empire, const PlanRow& row, int rank);
};

std::span<const PlanColumn> planColumns();
// The position of the column of this key; -1 where there is none.
int planColumnIndex(std::string_view key);

}  // namespace ledgerwick
