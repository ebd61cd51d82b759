// The columns of the empire's table of cities, described once: the
// window's Cities table and the browser edition's show these, in this
// order.  The game's own lists come before the program's Final lists: they
// are what the game pays by.
#pragma once

#include <span>

#include "empire/empire.h"
#include "empire/table_columns.h"

namespace ledgerwick {

struct CityColumn {
  ColumnHeading heading;
  // Only a saved game holds anything for it (its base trade, the stored
  // lists, the schedule and the forecast): a city list's table leaves it out.
  bool savedGameOnly = false;
  TableCell (*cell)(const Empire& empire, const EmpireCity& city) = nullptr;
};

std::span<const CityColumn> cityColumns();
int cityColumnIndex(std::string_view key);  // -1 where there is none
// Whether the column holds anything for a saved game, or for a city list.
inline bool cityColumnUsed(const CityColumn& column, bool savedGame) { return savedGame || !column.savedGameOnly; }

}  // namespace ledgerwick
