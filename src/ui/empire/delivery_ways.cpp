/*
 * Turns a plan row into its travel legs and into lines of text, caching the costly map searches.
 * legsOf picks a start: the row's home city, or the field unit's own type and tile when it is on
 * its way. It then asks travelFrom, which keeps one TravelMap per trade unit and only the most
 * recent HomeTravel search, reused while the start stays equal. setEmpire drops every map and
 * search, since they are built from the empire's world.
 */
#include "ui/empire/delivery_ways.h"

#include <QStringList>
#include <algorithm>

namespace ledgerwick::ui {
namespace {

QString tiles(const TravelLeg& leg) {
  // A leg of n points spans n−1 steps, so 4 points gives "3 tiles" and 2 points "1 tile". An empty
  // leg counts as 0 rather than −1.
  const qsizetype steps = std::max<qsizetype>(static_cast<qsizetype>(leg.points.size()) - 1, 0);
  return steps == 1 ? QStringLiteral("1 tile") : QStringLiteral("%1 tiles").arg(steps);
}

}  // namespace

DeliveryWays::DeliveryWays() = default;
DeliveryWays::~DeliveryWays() = default;

void DeliveryWays::setEmpire(const Empire* empire) {
  empire_ = empire;
  for (auto& map : maps_) map.reset();
  searched_.reset();
  travel_.reset();
}

const HomeTravel& DeliveryWays::travelFrom(const Start& start) {
  // Same unit, home and standing point as the last search: the kept search answers without a new
  // one.
  if (searched_ == start) return *travel_;
  auto& map = maps_[static_cast<std::size_t>(start.unit)];
  // Built on first use for that unit and kept until the next setEmpire.
  if (!map) map = std::make_unique<TravelMap>(empire_->world, empire_->player, start.unit);
  // Let go of the old search first: each holds a table the size of the map.
  travel_.reset();
  travel_ =
      start.home >= 0 ? std::make_unique<HomeTravel>(*map, start.home) : std::make_unique<HomeTravel>(*map, start.from);
  // Remembered only after the search exists, so a start is never marked searched without a result
  // behind it.
  searched_ = start;
  return *travel_;
}

std::vector<TravelLeg> DeliveryWays::legsOf(const PlanRow& row) {
  // With no empire, or a row that holds no travel, there is nothing to search.
  if (!empire_ || !row.travel) return {};
  Start start{row.unit, row.from, {}};
  if (row.onItsWay) {
    const auto& units = empire_->world.units;
    // A field unit index outside the world's units gives no legs rather than reading past the
    // list.
    if (row.fieldUnit < 0 || static_cast<std::size_t>(row.fieldUnit) >= units.size()) return {};
    const PlanUnit& unit = units[static_cast<std::size_t>(row.fieldUnit)];
    // The unit's own type replaces the row's, and home −1 makes travelFrom search from the unit's
    // tile.
    start = {unit.type, -1, MapPoint{unit.x, unit.y}};
  }
  return travelFrom(start).legsTo(row.to);
}

QString DeliveryWays::placeName(MapPoint point) const {
  // The first city on that tile, in the empire's list order; an empty name where none stands, such
  // as out on the Ocean.
  for (const EmpireCity& city : empire_->cities) {
    if (city.x == point.x && city.y == point.y) return QString::fromStdString(city.name);
  }
  return {};
}

QString DeliveryWays::describe(const PlanRow& row) {
  QStringList lines;
  const std::vector<TravelLeg> legs = legsOf(row);
  for (std::size_t k = 0; k < legs.size(); ++k) {
    const TravelLeg& leg = legs[k];
    const QString from = placeName(leg.points.front());
    const QString to = placeName(leg.points.back());
    switch (leg.mode) {
      case TravelMode::Land:
        if (k == 0) {
          lines << QStringLiteral("By land to %1: %2").arg(to, tiles(leg));
        } else {
          // A land leg right after a sea leg is worded as going ashore.
          const bool fromShip = legs[k - 1].mode == TravelMode::Sea;
          lines << (fromShip ? QStringLiteral("Then ashore to %1: %2") : QStringLiteral("Then by land to %1: %2"))
                       .arg(to, tiles(leg));
        }
        break;
      case TravelMode::Sea:
        // The voyage ends on the Ocean beside the shore, or in a city.
        lines << QStringLiteral("By sea from the port of %1%2: %3")
                     .arg(from, to.isEmpty() ? QString() : QStringLiteral(" to ") + to, tiles(leg));
        break;
      case TravelMode::Air:
        lines << QStringLiteral("By air from the Airport of %1 to that of %2").arg(from, to);
        break;
    }
  }
  // One line for each leg, joined with newlines; empty when there are no legs.
  return lines.join(QLatin1Char('\n'));
}

}  // namespace ledgerwick::ui
