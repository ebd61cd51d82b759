// The map's colours: the tiles, each owner's, and the lines', which are
// picked to differ from every owner colour on the map so that a line never
// passes for a city's owner, the player's own included.
#pragma once

#include <QColor>
#include <vector>

namespace ledgerwick {
struct EmpireCity;
}

namespace ledgerwick::ui {

inline const QColor kOceanColour(40, 70, 130);
inline const QColor kLandColour(90, 130, 70);
inline const QColor kUnseenColour(20, 20, 30);
// The mark of a city known by name only, never seen.
inline constexpr int kFadedAlpha = 110;

QColor ownerColour(const EmpireCity& city);

struct LineColours {
  QColor plan;   // the deliveries of the plan
  QColor route;  // the player's trade routes
  // Drawn under each line so that it shows on land, sea and the unseen.
  QColor planOutline;
  QColor routeOutline;
};

// From a few vivid colours, the first ones far from every owner colour
// given (and from each other); where none is, the farthest.
LineColours lineColoursAgainst(const std::vector<QColor>& owners);

// How far apart two colours look, roughly: a weighted RGB distance.
double colourDistance(const QColor& a, const QColor& b);

}  // namespace ledgerwick::ui
