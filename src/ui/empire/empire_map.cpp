/*
 * Draws the Empire window's map and turns pointing, dragging, wheel, keys and clicks into
 * tooltips, view changes and the cityChosen signal. setEmpire paints the tiles the player has seen
 * into a one-pixel-per-doubled-column image and clears the drawn state. showPlan and showWay set
 * the planned deliveries and the chosen one, and each clears the cached lines, which lines()
 * rebuilds on the next paint. paintEvent draws terrain, route and plan lines, the chosen way, city
 * marks and then the labels, passing the collected label boxes along so later text avoids earlier
 * text. viewport_ maps between map and widget coordinates, and a round map is drawn as
 * side-by-side copies.
 */
#include "ui/empire/empire_map.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "empire/plan_formats.h"

namespace ledgerwick::ui {
namespace {

// Each button, key or wheel notch scales the view by this factor; two notches give 1.25² = 1.5625.
constexpr double kZoomStep = 1.25;
constexpr double kPanStep = 60;          // pixels an arrow key moves the map
constexpr double kCityNamesFrom = 12.0;  // pixels per doubled column: names are readable from there
// Pixels from the pointer to a city's centre that still count as pointing at it, when the marks
// are small.
constexpr double kPointingReach = 9.0;
constexpr double kLegendMargin = 8;

// The radius follows the scale but stays between 3.5 and 8 pixels, plus one for the player's own
// cities. At scale 10 it is 5.5, or 6.5 for an own city.
double markRadius(bool own, double scale) { return std::clamp(scale * 0.55, 3.5, 8.0) + (own ? 1 : 0); }

// Home, destination, good and field unit together identify a delivery. This keeps the chosen one
// from also being drawn as a plain plan line.
bool sameDelivery(const PlanRow& a, const PlanRow& b) {
  return a.from == b.from && a.to == b.to && a.good == b.good && a.fieldUnit == b.fieldUnit;
}

// A label box inside the map shown, moved up or down off the labels
// already placed where it can be.
QRectF placeLabel(QRectF box, const QRectF& shown, const std::vector<QRectF>& placed) {
  // First pulled inside the area with a two-pixel margin. The max keeps clamp's upper bound from
  // falling below its lower one when the box is wider or taller than the area.
  box.moveLeft(std::clamp(box.left(), shown.left() + 2, std::max(shown.left() + 2, shown.right() - box.width() - 2)));
  box.moveTop(std::clamp(box.top(), shown.top() + 2, std::max(shown.top() + 2, shown.bottom() - box.height() - 2)));
  // Tries the spot itself, then one and two box heights up and down. If none is both inside and
  // clear, the clamped box is used even though it overlaps.
  for (const double shift : {0.0, -1.0, 1.0, -2.0, 2.0}) {
    const QRectF tried = box.translated(0, shift * box.height());
    if (!shown.contains(tried)) continue;
    if (std::none_of(placed.begin(), placed.end(), [&](const QRectF& other) { return other.intersects(tried); })) {
      return tried;
    }
  }
  return box;
}

void drawLabel(QPainter& painter, const MapLabel& label, const QColor& accent) {
  // Saved and restored around the label, so its font and pens do not leak into later drawing.
  painter.save();
  QFont font = painter.font();
  font.setBold(label.chosen);
  painter.setFont(font);
  painter.setPen(QPen(accent, label.chosen ? 2 : 1));
  painter.setBrush(QColor(0, 0, 0, 200));
  painter.drawRoundedRect(label.box, 3, 3);
  painter.setPen(Qt::white);
  painter.drawText(label.box, Qt::AlignCenter, label.text);
  painter.restore();
}

std::vector<QRectF> boxesOf(const std::vector<MapLabel>& labels) {
  std::vector<QRectF> boxes;
  for (const MapLabel& label : labels) boxes.push_back(label.box);
  return boxes;
}

double distanceToSegment(QPointF point, QLineF segment) {
  const QPointF along = segment.p2() - segment.p1();
  const double length = QPointF::dotProduct(along, along);
  // t is the point's projection onto the segment, clamped to 0..1, so past an end the end itself
  // is the nearest point. A zero-length segment measures to its single point.
  const double t = length > 0 ? std::clamp(QPointF::dotProduct(point - segment.p1(), along) / length, 0.0, 1.0) : 0.0;
  const QPointF nearest = segment.p1() + t * along;
  return std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
}

}  // namespace

EmpireMap::EmpireMap(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("empireMap"));
  // Delivers moves without a pressed button, so tooltips follow the pointer.
  setMouseTracking(true);
  // Strong focus lets the map receive the arrow, plus, minus, 0 and Home keys.
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(200, 150);
  // Buttons are kept in creation order; placeButtons lays them out right to left from the last
  // one.
  const auto button = [this](const char* name, const QString& text, const QString& tip) {
    auto* made = new QToolButton(this);
    made->setObjectName(QString::fromLatin1(name));
    made->setText(text);
    made->setToolTip(tip);
    made->setFocusPolicy(Qt::NoFocus);  // the keys stay with the map
    buttons_.push_back(made);
    return made;
  };
  connect(button("mapZoomIn", QStringLiteral("+"), QStringLiteral("Zoom in (+ or the wheel)")), &QToolButton::clicked,
          this, &EmpireMap::zoomIn);
  connect(button("mapZoomOut", QStringLiteral("\u2212"), QStringLiteral("Zoom out (- or the wheel)")),
          &QToolButton::clicked, this, &EmpireMap::zoomOut);
  connect(button("mapFit", QStringLiteral("Fit"), QStringLiteral("Show the whole map (0)")), &QToolButton::clicked,
          this, &EmpireMap::fitMap);
  legendButton_ = button("mapLegend", QStringLiteral("Legend"), QStringLiteral("Show or hide the legend"));
  legendButton_->setCheckable(true);
  legendButton_->setChecked(true);
  // Showing or hiding the legend changes whether it takes width beside the map, so the map area is
  // recomputed before repainting.
  connect(legendButton_, &QToolButton::toggled, this, [this] {
    updateArea();
    update();
  });
}

void EmpireMap::setEmpire(const Empire& empire) {
  empire_ = &empire;
  // Kept at least 2 by 1, so the image, the column count and the modulo below never see zero.
  width_ = std::max(empire.world.game.doubledWidth, 2);
  height_ = std::max(empire.world.game.height, 1);
  round_ = !empire.world.game.flat;
  const auto& tiles = empire.world.tiles;
  const int columns = width_ / 2;
  // Terrain is drawn only when the tile list holds exactly one entry for each column and row.
  // Otherwise the image stays null and drawTerrain fills the area with the unseen colour.
  if (tiles.size() == static_cast<std::size_t>(columns) * static_cast<std::size_t>(height_)) {
    terrain_ = QImage(width_, height_, QImage::Format_RGB32);
    terrain_.fill(kUnseenColour);
    // Only what the planning player has seen: the map must not give away
    // the rest of the world.  A city list's plan has no map at all.
    const unsigned seenBit = 1u << std::clamp(empire.player, 0, 7);
    for (int row = 0; row < height_; ++row) {
      for (int column = 0; column < columns; ++column) {
        const PlanTile& tile = tiles[static_cast<std::size_t>(row * columns + column)];
        if (!(tile.seenBy & seenBit)) continue;
        const QRgb colour = ((tile.bits & PlanTile::kLand) ? kLandColour : kOceanColour).rgb();
        // A tile covers two doubled columns; odd rows are shifted by one.
        const int x = 2 * column + row % 2;
        // The modulo wraps the right half of an odd row's last tile to the first column. With a
        // width of 80, column 39 of row 1 sets x 79 and x 0.
        terrain_.setPixel(x % width_, row, colour);
        terrain_.setPixel((x + 1) % width_, row, colour);
      }
    }
  } else {
    terrain_ = QImage();
  }
  viewport_.setMap(QSizeF(width_, height_), round_);
  std::vector<QColor> owners;
  for (const EmpireCity& city : empire.cities) owners.push_back(ownerColour(city));
  colours_ = lineColoursAgainst(owners);
  // updateArea measures the legend, which uses colours_, so it must come after the colours are
  // set.
  updateArea();
  // Lines, the chosen delivery and its legs belong to the old empire and are dropped with it.
  lines_.reset();
  chosen_.reset();
  legs_.clear();
  update();
}

void EmpireMap::showPlan(std::vector<PlanRow> rows) {
  planned_ = std::move(rows);
  chosen_.reset();
  legs_.clear();
  lines_.reset();
  update();
}

void EmpireMap::showWay(std::optional<PlanRow> row, std::vector<TravelLeg> legs) {
  chosen_ = std::move(row);
  // Legs are kept only together with a chosen row; with none, any given legs are discarded.
  legs_ = chosen_ ? std::move(legs) : std::vector<TravelLeg>();
  // The chosen delivery is left out of the plan lines, so they must be rebuilt.
  lines_.reset();
  update();
}

const std::vector<MapLine>& EmpireMap::lines() const {
  // Built on first use after a reset: the route lines, then plan lines for at most kPlanLinesDrawn
  // deliveries.
  if (!lines_) {
    lines_.emplace();
    if (empire_) {
      *lines_ = routeLines(*empire_);
      // The plan comes best first: its first deliveries are drawn, the
      // chosen one along its way instead.
      std::vector<PlanRow> best;
      for (const PlanRow& row : planned_) {
        if (best.size() == kPlanLinesDrawn) break;
        // Skipping the chosen delivery uses none of the kPlanLinesDrawn places, so the next row is
        // drawn in its stead.
        if (!chosen_ || !sameDelivery(row, *chosen_)) best.push_back(row);
      }
      for (MapLine& line : planLines(*empire_, best)) lines_->push_back(std::move(line));
    }
  }
  return *lines_;
}

std::vector<LegendEntry> EmpireMap::legend() const {
  return empire_ ? legendOf(*empire_, colours_) : std::vector<LegendEntry>();
}

QTransform EmpireMap::copyTransform(int copy) const {
  const QPointF origin = viewport_.mapRect().topLeft();
  const double scale = viewport_.scale();
  // Copy k is the map scaled and moved by k copy widths, so a round map can be drawn and
  // hit-tested copy by copy.
  return QTransform(scale, 0, 0, scale, origin.x() + copy * viewport_.copyWidth(), origin.y());
}

QPointF EmpireMap::placeOfCity(int cityNumber) const {
  // An unknown city number gives a null point.
  const EmpireCity* city = empire_ ? empire_->cityNumbered(cityNumber) : nullptr;
  if (!city) return {};
  const QRectF shown = viewport_.shownArea();
  // The first copy whose mark lies in the shown area wins; if none does, copy 0's position is
  // returned.
  for (int copy = viewport_.firstCopy(shown); copy <= viewport_.lastCopy(shown); ++copy) {
    const QPointF at = copyTransform(copy).map(tileCentre(city->x, city->y));
    if (shown.contains(at)) return at;
  }
  return copyTransform(0).map(tileCentre(city->x, city->y));
}

void EmpireMap::zoomIn() {
  viewport_.zoomBy(kZoomStep);
  update();
}

void EmpireMap::zoomOut() {
  viewport_.zoomBy(1 / kZoomStep);
  update();
}

void EmpireMap::fitMap() {
  viewport_.fit();
  update();
}

void EmpireMap::resizeEvent(QResizeEvent*) {
  updateArea();
  placeButtons();
}

void EmpireMap::updateArea() {
  // The legend beside the map where the widget is wide enough, else over it.
  double beside = 0;
  if (empire_ && legendButton_->isChecked()) {
    // Legend width plus a margin on each side. Beyond 40% of the widget width the legend goes over
    // the map instead: a 500-pixel widget allows up to 200 pixels beside it.
    beside = legendSize(QFontMetricsF(font()), legend()).width() + 2 * kLegendMargin;
    if (beside > width() * 0.4) beside = 0;
  }
  viewport_.setArea(QRectF(beside, 0, width() - beside, height()));
}

void EmpireMap::placeButtons() {
  // Buttons sit six pixels from the top and right, three apart. Walking backwards puts the
  // first-made button leftmost.
  int right = width() - 6;
  for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it) {
    QToolButton* button = *it;
    button->adjustSize();
    right -= button->width();
    button->move(right, 6);
    right -= 3;
  }
}

void EmpireMap::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  const QRectF shown = viewport_.shownArea();
  painter.save();
  // The clip keeps terrain, lines, cities and labels inside the map area, off the legend strip.
  painter.setClipRect(shown);
  drawTerrain(painter, shown);
  if (empire_) {
    painter.setRenderHint(QPainter::Antialiasing);
    // The routes under the deliveries, the chosen one over them, the
    // cities on top, and the deliveries' labels over everything.
    std::vector<MapLabel> labels;
    drawLines(painter, shown, labels);
    drawChosen(painter, shown, labels);
    drawCities(painter, shown, labels);
    for (const MapLabel& label : labels) drawLabel(painter, label, colours_.plan);
  }
  // Restored before the caption and legend, which are drawn unclipped over the whole widget.
  painter.restore();
  if (!empire_) return;
  drawCaption(painter);
  if (legendButton_->isChecked()) drawLegend(painter, legend(), QPointF(kLegendMargin, height() - kLegendMargin));
}

void EmpireMap::drawTerrain(QPainter& painter, const QRectF& shown) const {
  // With no image there is no usable terrain, and the area is plain unseen colour.
  if (terrain_.isNull()) {
    painter.fillRect(shown, kUnseenColour);
    return;
  }
  // Only the tiles in view, each copy of a round map on its own.
  const QRectF whole(0, 0, width_, height_);
  for (int copy = viewport_.firstCopy(shown); copy <= viewport_.lastCopy(shown); ++copy) {
    const QTransform toWidget = copyTransform(copy);
    // The shown area is mapped back into this copy's map coordinates and cut to the map, so only
    // the visible part of the image is drawn.
    const QRectF seen = toWidget.inverted().mapRect(shown).intersected(whole);
    if (seen.isEmpty()) continue;
    // Widened to whole pixels, so partly visible tiles are drawn whole rather than stretched.
    const QRectF source(QPointF(std::floor(seen.left()), std::floor(seen.top())),
                        QPointF(std::ceil(seen.right()), std::ceil(seen.bottom())));
    painter.drawImage(toWidget.mapRect(source), terrain_, source);
  }
}

void EmpireMap::drawLines(QPainter& painter, const QRectF& shown, std::vector<MapLabel>& labels) const {
  // A two-pixel margin keeps lines whose wide pens reach into the area from being skipped.
  const QRectF near = shown.adjusted(-2, -2, 2, 2);
  // A line may cross the map's edge into the next copy.
  const int first = viewport_.firstCopy(shown) - (round_ ? 1 : 0);
  const int last = viewport_.lastCopy(shown) + (round_ ? 1 : 0);
  const QFontMetricsF metrics(painter.font());
  painter.setBrush(Qt::NoBrush);
  // Routes first, then plan lines over them, each with a wide outline under a thin line.
  for (const MapLine::Kind kind : {MapLine::Kind::Route, MapLine::Kind::Plan}) {
    const bool plan = kind == MapLine::Kind::Plan;
    const QPen under(plan ? colours_.planOutline : colours_.routeOutline, plan ? 4.5 : 3.0, Qt::SolidLine,
                     Qt::RoundCap);
    const QPen over(plan ? colours_.plan : colours_.route, plan ? 2.0 : 1.5, Qt::SolidLine, Qt::RoundCap);
    for (int copy = first; copy <= last; ++copy) {
      const QTransform toWidget = copyTransform(copy);
      for (const MapLine& line : lines()) {
        if (line.kind != kind) continue;
        const QLineF drawn(toWidget.map(line.from), toWidget.map(line.to));
        // A line whose bounding box misses the area is skipped before any drawing.
        if (!QRectF(drawn.p1(), drawn.p2()).normalized().adjusted(-1, -1, 1, 1).intersects(near)) continue;
        painter.setPen(under);
        painter.drawLine(drawn);
        painter.setPen(over);
        painter.drawLine(drawn);
        // A label only where the line's middle is in view, placed off every label collected so far
        // in this paint.
        if (!line.label.isEmpty() && shown.contains(drawn.center())) {
          QRectF box = metrics.boundingRect(line.label).adjusted(-4, -1, 4, 1);
          box.moveCenter(drawn.center());
          labels.push_back({placeLabel(box, shown, boxesOf(labels)), line.label, false});
        }
      }
    }
  }
}

// The chosen delivery: each leg as a path through its tiles, the short way
// across the map's edge, by land solid, by sea and by air dashed.
void EmpireMap::drawChosen(QPainter& painter, const QRectF& shown, std::vector<MapLabel>& labels) const {
  if (!chosen_) return;
  std::vector<std::pair<QPainterPath, Qt::PenStyle>> paths;
  std::vector<QPointF> points;
  for (const TravelLeg& leg : legs_) {
    // A leg with no points adds nothing to the path.
    if (leg.points.empty()) continue;
    QPointF at = tileCentre(leg.points.front().x, leg.points.front().y);
    // Each point's x is moved to the copy nearest the previous point, so a way across the map's
    // edge is drawn as one connected path.
    if (!points.empty()) at.setX(nearestCopyX(points.back().x(), at.x(), width_, round_));
    QPainterPath path(at);
    points.push_back(at);
    for (std::size_t k = 1; k < leg.points.size(); ++k) {
      QPointF next = tileCentre(leg.points[k].x, leg.points[k].y);
      next.setX(nearestCopyX(points.back().x(), next.x(), width_, round_));
      path.lineTo(next);
      points.push_back(next);
    }
    paths.emplace_back(path, leg.mode == TravelMode::Land ? Qt::SolidLine : Qt::DashLine);
  }
  const std::optional<QPointF> start = deliveryStart(*empire_, *chosen_);
  const EmpireCity* to = empire_->cityNumbered(chosen_->to);
  // Only when no leg gave a path and both ends are known.
  if (paths.empty() && start && to) {
    // No map, or no way: where it goes, dotted.
    QPointF end = tileCentre(to->x, to->y);
    end.setX(nearestCopyX(start->x(), end.x(), width_, round_));
    QPainterPath line(*start);
    line.lineTo(end);
    paths.emplace_back(line, Qt::DotLine);
    points = {*start, end};
  }
  // With neither legs nor known ends, nothing is drawn, not even a label.
  if (points.empty()) return;
  const QString label = deliveryLabel(*chosen_);
  QFont bold = painter.font();
  bold.setBold(true);
  const QFontMetricsF metrics(bold);
  const int first = viewport_.firstCopy(shown) - (round_ ? 1 : 0);
  const int last = viewport_.lastCopy(shown) + (round_ ? 1 : 0);
  for (int copy = first; copy <= last; ++copy) {
    const QTransform toWidget = copyTransform(copy);
    for (const auto& [path, style] : paths) {
      const QPainterPath drawn = toWidget.map(path);
      if (!drawn.boundingRect().adjusted(-3, -3, 3, 3).intersects(shown)) continue;
      // Each path is drawn twice: a wide solid outline, then the line in its own style on top.
      painter.setPen(QPen(colours_.planOutline, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.drawPath(drawn);
      painter.setPen(QPen(colours_.plan, 3.5, style, Qt::FlatCap, Qt::RoundJoin));
      painter.drawPath(drawn);
    }
    // The label sits one box height above the middle point of the whole way, in every copy where
    // that point is in view.
    const QPointF middle = toWidget.map(points[points.size() / 2]);
    if (shown.contains(middle)) {
      QRectF box = metrics.boundingRect(label).adjusted(-6, -2, 6, 2);
      box.moveCenter(middle + QPointF(0, -box.height()));
      // Marked chosen, so drawLabel gives it bold text and a thicker border.
      labels.push_back({placeLabel(box, shown, boxesOf(labels)), label, true});
    }
  }
}

void EmpireMap::drawCities(QPainter& painter, const QRectF& shown, const std::vector<MapLabel>& labels) const {
  const double scale = viewport_.scale();
  // Each name where it is readable and clear of the deliveries' labels
  // and of the names placed before it, the player's cities first.
  std::vector<std::pair<QPointF, const EmpireCity*>> named;
  for (int copy = viewport_.firstCopy(shown); copy <= viewport_.lastCopy(shown); ++copy) {
    const QTransform toWidget = copyTransform(copy);
    for (const EmpireCity& city : empire_->cities) {
      const QPointF at = toWidget.map(tileCentre(city.x, city.y));
      const double radius = markRadius(city.own, scale);
      // A mark up to one radius outside the area still reaches into it and is drawn.
      if (!shown.adjusted(-radius, -radius, radius, radius).contains(at)) continue;
      painter.setPen(QPen(city.own ? Qt::white : Qt::black, city.own ? 1.5 : 1.0));
      QColor fill = ownerColour(city);
      // A city the player never saw is drawn faded.
      if (!city.seen) fill.setAlpha(kFadedAlpha);
      painter.setBrush(fill);
      painter.drawEllipse(at, radius, radius);
      // Names are gathered only from kCityNamesFrom pixels per doubled column upward, placed below
      // and to the right of the mark.
      if (scale >= kCityNamesFrom) named.emplace_back(at + QPointF(radius + 2, radius + 4), &city);
    }
  }
  // The player's cities move first, each group keeping its order, so they claim their places
  // before others.
  std::stable_partition(named.begin(), named.end(), [](const auto& entry) { return entry.second->own; });
  QFont font = painter.font();
  QFont bold = font;
  bold.setBold(true);
  // Seeded with the delivery labels, so names never cover them.
  std::vector<QRectF> taken = boxesOf(labels);
  for (const auto& [at, city] : named) {
    QPainterPath text;
    text.addText(at, city->own ? bold : font, QString::fromStdString(city->name));
    const QRectF box = text.boundingRect().adjusted(-2, -1, 2, 1);
    // A name that would overlap a delivery label or an earlier name is left out.
    if (std::any_of(taken.begin(), taken.end(), [&](const QRectF& other) { return other.intersects(box); })) continue;
    taken.push_back(box);
    // A dark stroke under a white fill keeps the name readable over land and ocean alike.
    painter.strokePath(text, QPen(QColor(0, 0, 0, 220), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(text, Qt::white);
  }
}

void EmpireMap::drawCaption(QPainter& painter) const {
  // The caption describes only a chosen delivery.
  if (!chosen_) return;
  const std::string_view good = kCommodityNames[static_cast<std::size_t>(index(chosen_->good))];
  const QString home = QString::fromStdString(empire_->label(chosen_->from)) +
                       (chosen_->onItsWay ? QStringLiteral(" (on its way)") : QString());
  const QString caption =
      QStringLiteral("%1 from %2 to %3: %4 gold, %5")
          .arg(QString::fromUtf8(good.data(), static_cast<qsizetype>(good.size())), home,
               QString::fromStdString(empire_->label(chosen_->to)),
               QString::fromStdString(paymentOnArrivalText(*chosen_)), QString::fromStdString(travelText(*chosen_)));
  QRectF box = painter.fontMetrics().boundingRect(caption).adjusted(-6, -3, 6, 3);
  box.moveTopLeft(QPointF(8, 8));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 185));
  painter.drawRoundedRect(box, 3, 3);
  painter.setPen(Qt::white);
  painter.drawText(box, Qt::AlignCenter, caption);
}

const EmpireCity* EmpireMap::cityNear(QPointF point) const {
  if (!empire_) return nullptr;
  const QRectF shown = viewport_.shownArea();
  if (!shown.contains(point)) return nullptr;
  const EmpireCity* nearest = nullptr;
  // The reach is at least kPointingReach and grows with the marks. At scale 20 an own mark's
  // radius is 8+1=9, so the reach is 12 pixels.
  double reach = std::max(kPointingReach, markRadius(true, viewport_.scale()) + 3);
  // Squared, to compare with squared distances without a square root.
  reach *= reach;
  for (int copy = viewport_.firstCopy(shown); copy <= viewport_.lastCopy(shown); ++copy) {
    const QTransform toWidget = copyTransform(copy);
    for (const EmpireCity& city : empire_->cities) {
      const QPointF d = toWidget.map(tileCentre(city.x, city.y)) - point;
      const double distance = QPointF::dotProduct(d, d);
      // The reach shrinks to each match, so only a city at least as close can replace the current
      // one; on a tie the later city wins.
      if (distance <= reach) {
        reach = distance;
        nearest = &city;
      }
    }
  }
  return nearest;
}

QString EmpireMap::lineTipNear(QPointF point) const {
  const QRectF shown = viewport_.shownArea();
  if (!empire_ || !shown.contains(point)) return {};
  const int first = viewport_.firstCopy(shown) - (round_ ? 1 : 0);
  const int last = viewport_.lastCopy(shown) + (round_ ? 1 : 0);
  for (int copy = first; copy <= last; ++copy) {
    const QTransform toWidget = copyTransform(copy);
    for (const MapLine& line : lines()) {
      // The first line within 4 pixels gives its tip, in the order lines() holds them: routes
      // before plan lines.
      if (distanceToSegment(point, QLineF(toWidget.map(line.from), toWidget.map(line.to))) <= 4) return line.tip;
    }
  }
  return {};
}

void EmpireMap::mousePressEvent(QMouseEvent* event) {
  // Only the left button drags or chooses; other buttons go to QWidget.
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // The press point serves both for the drag threshold and as the start of the first pan step.
  pressedAt_ = draggedTo_ = event->position();
  dragging_ = false;
}

void EmpireMap::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) {
    // A drag starts only once the pointer has moved the platform's drag distance, so a slightly
    // shaky click still chooses a city.
    if (!dragging_ && (event->position() - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
      dragging_ = true;
      setCursor(Qt::ClosedHandCursor);
      QToolTip::hideText();
    }
    if (dragging_) {
      // Pans by the movement since the last event, not since the press, so each step adds only its
      // own movement.
      viewport_.panBy(event->position() - draggedTo_);
      draggedTo_ = event->position();
      update();
    }
    return;
  }
  QString tip;
  if (const EmpireCity* city = cityNear(event->position())) {
    tip = QString::fromStdString(empire_->label(city->cityNumber));
    // A city the player never saw shows no size.
    tip += city->seen ? QStringLiteral(", size %1").arg(city->size) : QStringLiteral(", never seen");
    tip += city->own ? QStringLiteral("\nClick: plan from it; Ctrl+click: plan to it")
                     : QStringLiteral("\nClick: plan deliveries to it");
  } else {
    tip = lineTipNear(event->position());
  }
  if (tip.isEmpty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(event->globalPosition().toPoint(), tip, this);
  }
}

void EmpireMap::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  if (dragging_) {
    // A release that ends a drag never chooses a city.
    dragging_ = false;
    unsetCursor();
    return;
  }
  if (const EmpireCity* city = cityNear(event->position())) {
    // The signal's flag is true for Ctrl or Shift, or for any city not the player's. The tooltip
    // words this as planning to the city, and a plain click on an own city as planning from it.
    const bool modified = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    emit cityChosen(city->cityNumber, modified || !city->own);
  }
}

void EmpireMap::wheelEvent(QWheelEvent* event) {
  // A standard wheel notch is 120 units, and finer wheels give fractional steps. 240 units zooms
  // by 1.25² at the pointer.
  const double steps = event->angleDelta().y() / 120.0;
  // A purely horizontal scroll is passed on unhandled.
  if (steps == 0) return QWidget::wheelEvent(event);
  viewport_.zoomAt(event->position(), std::pow(kZoomStep, steps));
  update();
}

void EmpireMap::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return zoomIn();
    case Qt::Key_Minus:
      return zoomOut();
    case Qt::Key_0:
    case Qt::Key_Home:
      return fitMap();
    case Qt::Key_Left:
      // panBy takes the content's movement, as a drag does: Left moves the content right by
      // kPanStep, bringing more of what lies to the left into view.
      viewport_.panBy({kPanStep, 0});
      break;
    case Qt::Key_Right:
      viewport_.panBy({-kPanStep, 0});
      break;
    case Qt::Key_Up:
      viewport_.panBy({0, kPanStep});
      break;
    case Qt::Key_Down:
      viewport_.panBy({0, -kPanStep});
      break;
    default:
      // Other keys go to QWidget and skip the repaint below.
      return QWidget::keyPressEvent(event);
  }
  // Only the arrow keys reach here; zoom and fit return after repainting themselves.
  update();
}

}  // namespace ledgerwick::ui
