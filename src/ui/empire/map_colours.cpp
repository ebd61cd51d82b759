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

// Far enough apart to tell at a glance on a line two pixels wide.
constexpr double kDistinct = 100;

const QColor kPlanCandidates[] = {QColor(255, 0, 255), QColor(0, 255, 255), QColor(0, 0, 0),
                                  QColor(255, 255, 255)};
const QColor kRouteCandidates[] = {QColor(255, 170, 220), QColor(190, 255, 70), QColor(0, 255, 255),
                                   QColor(255, 0, 255),   QColor(130, 130, 130), QColor(255, 255, 255),
                                   QColor(0, 0, 0)};

template <std::size_t N>
QColor farthest(const QColor (&candidates)[N], const std::vector<QColor>& avoid) {
  const auto nearest = [&](const QColor& candidate) {
    double least = std::numeric_limits<double>::max();
    for (const QColor& other : avoid) least = std::min(least, colourDistance(candidate, other));
    return least;
  };
  const QColor* best = &candidates[0];
  for (const QColor& candidate : candidates) {
    if (nearest(candidate) >= kDistinct) return candidate;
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
  colours.plan = farthest(kPlanCandidates, owners);
  std::vector<QColor> taken = owners;
  taken.push_back(colours.plan);
  colours.route = farthest(kRouteCandidates, taken);
  colours.planOutline = colours.plan.lightness() < 100 ? QColor(255, 255, 255, 200) : QColor(0, 0, 0, 200);
  return colours;
}

}  // namespace ledgerwick::ui
