// The lines the map draws between cities: the player's trade routes and
// the deliveries of the plan, each the short way across the map's edge on
// a round map, a delivery labelled with its good, gold and turns.
#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

#include "empire/plan_rows.h"

namespace ledgerwick::ui {

// On a round map `width` doubled columns wide, the copy of `x` (east or
// west of the map) nearest to `fromX`; on a flat map `x` itself.
double nearestCopyX(double fromX, double x, double width, bool round);

// The middle of the tile at the game's doubled coordinates (x, y), in the
// map's units (a doubled column wide, a row high).
inline QPointF tileCentre(int x, int y) { return {x + 1.0, y + 0.5}; }

struct MapLine {
  enum class Kind { Route, Plan };
  Kind kind = Kind::Plan;
  QPointF from{};   // in the map's units
  QPointF to{};     // on the copy of the map nearest `from`: past the edge where that is shorter
  QString label{};  // "Silk 378g 7t"; empty for a route
  QString tip{};
};

// "Silk 378g 7t": the good, the payment on arrival and the turns.
QString deliveryLabel(const PlanRow& row);
// Where the delivery starts: its home, or where its unit on the way stands.
std::optional<QPointF> deliveryStart(const Empire& empire, const PlanRow& row);

// The player's trade routes, each pair of partners once.
std::vector<MapLine> routeLines(const Empire& empire);

// Deliveries drawn at once before the map gets too busy to read.
inline constexpr std::size_t kPlanLinesDrawn = 6;
// A labelled line for each delivery, in the order given.
std::vector<MapLine> planLines(const Empire& empire, std::span<const PlanRow> rows);

}  // namespace ledgerwick::ui
