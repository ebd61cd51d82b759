#include "ui/empire/map_colours.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "empire/empire.h"

namespace ledgerwick::ui {
namespace {

// The game's player colours, by player (kPlayerColourNames).
const QColor kPlayerColours[] = {QColor(220, 40, 40),  QColor(240, 240, 240), QColor(40, 200, 60),
                                 QColor(40, 60, 200),  QColor(240, 220, 40),  QColor(100, 200, 240),
                                 QColor(240, 140, 30), QColor(170, 60, 200)};

// Far enough apart to tell at a glance from a city's mark: a delivery's
// line, and a route's thinner one, which the legend names as well.
constexpr double kDistinctPlan = 90;
constexpr double kDistinctRoute = 60;

const QColor kPlanCandidates[] = {QColor(255, 0, 255), QColor(255, 0, 0), QColor(0, 255, 255), QColor(0, 0, 0),
                                  QColor(255, 255, 255)};
const QColor kRouteCandidates[] = {QColor(255, 170, 220), QColor(190, 255, 70), QColor(255, 0, 255),
                                   QColor(0, 255, 255),   QColor(0, 0, 0),      QColor(255, 255, 255)};

// Dark under a light line, light under a dark one.
QColor outlineOf(const QColor& line, int alpha) {
  return line.lightness() < 100 ? QColor(255, 255, 255, alpha) : QColor(0, 0, 0, alpha);
}

template <std::size_t N>
QColor farthest(const QColor (&candidates)[N], const std::vector<QColor>& avoid, double distinct) {
  const auto nearest = [&](const QColor& candidate) {
    double least = std::numeric_limits<double>::max();
    for (const QColor& other : avoid) least = std::min(least, colourDistance(candidate, other));
    return least;
  };
  const QColor* best = &candidates[0];
  for (const QColor& candidate : candidates) {
    if (nearest(candidate) >= distinct) return candidate;
    if (nearest(candidate) > nearest(*best)) best = &candidate;
  }
  return *best;
}

}  // namespace

QColor ownerColour(const EmpireCity& city) {
  if (city.owner) return kPlayerColours[static_cast<std::size_t>(*city.owner) % std::size(kPlayerColours)];
  // A city list knows civilizations, not players: each gets a hue of its own.
  return QColor::fromHsv((city.civ * 47) % 360, 180, 230);
}

double colourDistance(const QColor& a, const QColor& b) {
  // The eye tells greens apart best and blues least.
  const double red = a.red() - b.red();
  const double green = a.green() - b.green();
  const double blue = a.blue() - b.blue();
  return std::sqrt(2 * red * red + 4 * green * green + 3 * blue * blue) / 3;
}

LineColours lineColoursAgainst(const std::vector<QColor>& owners) {
  LineColours colours;
  colours.plan = farthest(kPlanCandidates, owners, kDistinctPlan);
  std::vector<QColor> taken = owners;
  taken.push_back(colours.plan);
  colours.route = farthest(kRouteCandidates, taken, kDistinctRoute);
  colours.planOutline = outlineOf(colours.plan, 200);
  colours.routeOutline = outlineOf(colours.route, 140);
  return colours;
}

}  // namespace ledgerwick::ui
