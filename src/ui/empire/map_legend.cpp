/*
 * Builds the map legend's entries from the empire and the chosen line colours, measures them and
 * paints them in a dark rounded box. legendOf lists the owners first, then a faded-city entry, the
 * tiles, the line styles and the click hints. legendSize and drawLegend share the swatch column,
 * the padding and a row height of the font's height plus 2, so with the same font the box drawn
 * has the size measured. drawLegend places the box by its bottom-left corner and returns it.
 */
#include "ui/empire/map_legend.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <map>

#include "empire/city_labels.h"
#include "empire/empire.h"

namespace ledgerwick::ui {
namespace {

// A city with an owner is named by its player's civilization; a city from a list is named by its
// civ index, clamped to 0 through kCivCount - 1 so that any value picks a name, e.g. -1 gives the
// first.
QString ownerName(const Empire& empire, const EmpireCity& city) {
  const std::string civ =
      city.owner ? civNameOf(empire.world, *city.owner)
                 : std::string(kCivNames[static_cast<std::size_t>(std::clamp(city.civ, 0, kCivCount - 1))]);
  return QString::fromStdString(civ) + (city.own ? QStringLiteral(" (you)") : QString());
}

}  // namespace

std::vector<LegendEntry> legendOf(const Empire& empire, const LineColours& colours) {
  using Kind = LegendEntry::Kind;
  std::vector<LegendEntry> entries;
  // The player first, then the others by player (or civilization of a list).
  std::map<std::pair<bool, int>, const EmpireCity*> owners;
  for (const EmpireCity& city : empire.cities)
    owners.emplace(std::pair(!city.own, city.owner.value_or(city.civ)), &city);
  for (const auto& [key, city] : owners) {
    entries.push_back({.kind = Kind::Owner, .text = ownerName(empire, *city), .colour = ownerColour(*city)});
  }
  // Added only when at least one city is unseen.
  if (std::any_of(empire.cities.begin(), empire.cities.end(), [](const EmpireCity& city) { return !city.seen; })) {
    entries.push_back({.kind = Kind::FadedCity,
                       .text = QStringLiteral("Faded: a city never seen"),
                       .colour = QColor(255, 255, 255, kFadedAlpha)});
  }
  entries.push_back({.kind = Kind::Tile, .text = QStringLiteral("Land"), .colour = kLandColour});
  entries.push_back({.kind = Kind::Tile, .text = QStringLiteral("Ocean"), .colour = kOceanColour});
  entries.push_back({.kind = Kind::Tile, .text = QStringLiteral("Never seen"), .colour = kUnseenColour});
  // The widths, outline and dash style here are what drawLegend strokes for each line sample.
  entries.push_back({.kind = Kind::Line,
                     .text = QStringLiteral("Your trade route"),
                     .colour = colours.route,
                     .outline = colours.routeOutline,
                     .width = 1.5});
  entries.push_back({.kind = Kind::Line,
                     .text = QStringLiteral("Best deliveries: good, gold, turns"),
                     .colour = colours.plan,
                     .outline = colours.planOutline,
                     .width = 2});
  entries.push_back({.kind = Kind::Line,
                     .text = QStringLiteral("Chosen delivery by land"),
                     .colour = colours.plan,
                     .outline = colours.planOutline,
                     .width = 3.5});
  entries.push_back({.kind = Kind::Line,
                     .text = QStringLiteral("by sea or airlift"),
                     .colour = colours.plan,
                     .outline = colours.planOutline,
                     .style = Qt::DashLine,
                     .width = 3.5});
  // Hints carry no colour; drawLegend draws no mark for them and moves their text left into the
  // swatch column.
  entries.push_back({.kind = Kind::Hint, .text = QStringLiteral("Click one of your cities: plan from it")});
  entries.push_back(
      {.kind = Kind::Hint, .text = QStringLiteral("Ctrl+click a city, or click a foreign one: plan to it")});
  entries.push_back({.kind = Kind::Hint, .text = QStringLiteral("Wheel, + and -: zoom, 0: fit; drag, arrows: pan")});
  return entries;
}

namespace {

// kSwatch is the width of the mark column and kPad the box's inner margin, used by both legendSize
// and drawLegend.
constexpr double kSwatch = 22;
constexpr double kPad = 6;

// The widest entry text, which sets the box's width.
double textWidthOf(const QFontMetricsF& metrics, const std::vector<LegendEntry>& entries) {
  double width = 0;
  for (const LegendEntry& entry : entries) width = std::max(width, metrics.horizontalAdvance(entry.text));
  return width;
}

}  // namespace

// Width is a pad on each side, the swatch, a 6-unit gap and the widest text; height is a pad on
// each side plus one row (font height + 2) per entry. E.g. 12 entries at font height 14: 12 + 16 ×
// 12 = 204.
QSizeF legendSize(const QFontMetricsF& metrics, const std::vector<LegendEntry>& entries) {
  return {2 * kPad + kSwatch + 6 + textWidthOf(metrics, entries),
          2 * kPad + (metrics.height() + 2) * static_cast<double>(entries.size())};
}

QRectF drawLegend(QPainter& painter, const std::vector<LegendEntry>& entries, QPointF corner) {
  using Kind = LegendEntry::Kind;
  const QFontMetricsF metrics(painter.font());
  const double line = metrics.height() + 2;
  const double swatch = kSwatch;
  const double pad = kPad;
  const double textWidth = textWidthOf(metrics, entries);
  const QSizeF size = legendSize(metrics, entries);
  // The box grows upward from `corner`: its top is corner.y minus its height.
  const QRectF box(corner.x(), corner.y() - size.height(), size.width(), size.height());
  // Saved and restored so the pen, brush and antialiasing set here do not carry into the caller's
  // painting.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(255, 255, 255, 60));
  painter.setBrush(QColor(0, 0, 0, 185));
  painter.drawRoundedRect(box, 4, 4);
  double y = box.top() + pad;
  for (const LegendEntry& entry : entries) {
    const QRectF mark(box.left() + pad, y, swatch, line);
    const QPointF middle = mark.center();
    switch (entry.kind) {
      case Kind::Owner:
      case Kind::FadedCity:
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(entry.colour);
        painter.drawEllipse(middle, 4.5, 4.5);
        break;
      case Kind::Tile:
        painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
        painter.setBrush(entry.colour);
        painter.drawRect(QRectF(middle - QPointF(7, 5), QSizeF(14, 10)));
        break;
      case Kind::Line: {
        // The outline goes first, 2.5 wider with round caps, then the line on top with flat caps,
        // so the outline shows along both sides and past both ends.
        const QLineF stroke(mark.left() + 1, middle.y(), mark.right() - 1, middle.y());
        painter.setPen(QPen(entry.outline, entry.width + 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(stroke);
        painter.setPen(QPen(entry.colour, entry.width, entry.style, Qt::FlatCap));
        painter.drawLine(stroke);
        break;
      }
      case Kind::Hint:
        break;
    }
    painter.setPen(entry.kind == Kind::Hint ? QColor(200, 200, 200) : QColor(Qt::white));
    const QRectF text(mark.right() + 6, y, textWidth + 1, line);
    // Hint text starts swatch + 6 further left, at the mark column's left edge, since a hint has
    // no mark.
    painter.drawText(entry.kind == Kind::Hint ? text.adjusted(-swatch - 6, 0, 0, 0) : text,
                     Qt::AlignLeft | Qt::AlignVCenter, entry.text);
    y += line;
  }
  painter.restore();
  return box;
}

}  // namespace ledgerwick::ui
