/*
 * Turns the empire's trade routes and plan rows into MapLine segments in the map's units, with
 * labels and tooltips. lineBetween moves a line's end onto the nearest copy of its target across
 * the wrap edge on a round map, so each line takes the shorter way. routeLines merges a route and
 * its route back into one line listing every good carried; planLines makes one labelled line per
 * row, skipping a row whose start or destination is not found.
 */
#include "ui/empire/map_lines.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "empire/plan_formats.h"

namespace ledgerwick::ui {
namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
// Food supplies are named "Food"; any other good by its commodity name.
QString goodName(Cargo good) {
  return good == kFoodSupplies ? QStringLiteral("Food") : qs(kCommodityNames[static_cast<std::size_t>(index(*good))]);
}

MapLine lineBetween(const Empire& empire, QPointF from, QPointF to) {
  const bool round = !empire.world.game.flat;
  // At least 2, so the wrap in nearestCopyX never divides by zero.
  const double width = std::max(empire.world.game.doubledWidth, 2);
  return {.from = from, .to = QPointF(nearestCopyX(from.x(), to.x(), width, round), to.y())};
}

}  // namespace

double nearestCopyX(double fromX, double x, double width, bool round) {
  if (!round) return x;
  const double across = x - fromX;
  // Shifts x by whole map widths to land within half a width of fromX. E.g. width 80, fromX 2, x
  // 78: 76 / 80 rounds to 1, giving -2, four units west across the edge rather than 76 east.
  return x - width * std::round(across / width);
}

QString deliveryLabel(const PlanRow& row) {
  // E.g. "Silk 378g", with " 7t" appended only when the row has travel turns.
  QString label = QStringLiteral("%1 %2g").arg(goodName(row.good)).arg(row.paymentOnArrival);
  if (row.travel) label += QStringLiteral(" %1t").arg(row.travel->turns);
  return label;
}

std::optional<QPointF> deliveryStart(const Empire& empire, const PlanRow& row) {
  // The field unit's tile is used only when the row is on its way and the unit index is in range;
  // otherwise the home city's tile, and no home gives nullopt.
  if (row.onItsWay && row.fieldUnit >= 0 && row.fieldUnit < static_cast<int>(empire.world.units.size())) {
    const PlanUnit& unit = empire.world.units[static_cast<std::size_t>(row.fieldUnit)];
    return tileCentre(unit.x, unit.y);
  }
  const EmpireCity* home = empire.cityNumbered(row.from);
  if (!home) return std::nullopt;
  return tileCentre(home->x, home->y);
}

std::vector<MapLine> routeLines(const Empire& empire) {
  // Partners by the lower city number first, so a route and its route back are one line.
  std::map<std::pair<int, int>, QStringList> goods;
  for (std::size_t number = 0; number < empire.world.cities.size(); ++number) {
    const auto& city = empire.world.cities[number];
    // Only routes of cities owned by the player are drawn.
    if (!city || city->owner != empire.player) continue;
    for (const PlanRoute& route : city->routes) {
      const int home = static_cast<int>(number);
      if (!empire.cityNumbered(route.partner)) continue;
      // The ordered pair makes A to B and B to A one entry, each direction adding its own "good
      // from home" to the list.
      const auto key = std::minmax(home, route.partner);
      goods[key]
          << QStringLiteral("%1 from %2").arg(goodName(route.commodity), QString::fromStdString(empire.label(home)));
    }
  }
  std::vector<MapLine> lines;
  for (const auto& [partners, carried] : goods) {
    const EmpireCity* a = empire.cityNumbered(partners.first);
    const EmpireCity* b = empire.cityNumbered(partners.second);
    MapLine line = lineBetween(empire, tileCentre(a->x, a->y), tileCentre(b->x, b->y));
    line.kind = MapLine::Kind::Route;
    line.tip = QStringLiteral("Trade route between %1 and %2: %3")
                   .arg(QString::fromStdString(empire.label(partners.first)),
                        QString::fromStdString(empire.label(partners.second)), carried.join(QStringLiteral(", ")));
    lines.push_back(line);
  }
  return lines;
}

std::vector<MapLine> planLines(const Empire& empire, std::span<const PlanRow> rows) {
  std::vector<MapLine> lines;
  for (const PlanRow& row : rows) {
    const std::optional<QPointF> start = deliveryStart(empire, row);
    const EmpireCity* to = empire.cityNumbered(row.to);
    // Rows without a start or a known destination yield no line, so there may be fewer lines than
    // rows.
    if (!start || !to) continue;
    MapLine line = lineBetween(empire, *start, tileCentre(to->x, to->y));
    line.label = deliveryLabel(row);
    line.tip =
        QStringLiteral("%1 from %2%3 to %4: %5 gold on arrival, %6")
            .arg(goodName(row.good), QString::fromStdString(empire.label(row.from)),
                 row.onItsWay ? QStringLiteral(" (on its way)") : QString(),
                 QString::fromStdString(empire.label(row.to)), qs(paymentOnArrivalText(row)), qs(travelText(row)));
    lines.push_back(line);
  }
  return lines;
}

}  // namespace ledgerwick::ui
