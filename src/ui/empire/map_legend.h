// The map's legend: each owner on the map in its colour with its
// civilization's name, the tiles, the lines, and what a click does.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <vector>

#include "ui/empire/map_colours.h"

class QFontMetricsF;
class QPainter;

namespace ledgerwick {
struct Empire;
}

namespace ledgerwick::ui {

struct LegendEntry {
  enum class Kind { Owner, FadedCity, Tile, Line, Hint };
  Kind kind = Kind::Hint;
  QString text{};
  QColor colour{};
  QColor outline{};  // of a line, drawn under it
  Qt::PenStyle style = Qt::SolidLine;
  double width = 0;  // of a line
};

std::vector<LegendEntry> legendOf(const Empire& empire, const LineColours& colours);

QSizeF legendSize(const QFontMetricsF& metrics, const std::vector<LegendEntry>& entries);
// Draws the legend in a box whose bottom-left corner is `corner`; returns the box.
QRectF drawLegend(QPainter& painter, const std::vector<LegendEntry>& entries, QPointF corner);

}  // namespace ledgerwick::ui
