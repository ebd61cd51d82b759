#include "ui/empire/empire_map.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <map>

#include "empire/plan_formats.h"

namespace ledgerwick::ui {
namespace {

constexpr QRgb kOcean = qRgb(40, 70, 130);
constexpr QRgb kLand = qRgb(90, 130, 70);
constexpr QRgb kUnknown = qRgb(20, 20, 30);
constexpr double kMarkRadius = 4.0;
constexpr double kPointingReach = 9.0;

// The game's player colours, by player (kPlayerColourNames).
const QColor kPlayerColours[] = {QColor(220, 40, 40),  QColor(240, 240, 240), QColor(40, 200, 60),
                                 QColor(40, 60, 200),  QColor(240, 220, 40),  QColor(100, 200, 240),
                                 QColor(240, 140, 30), QColor(170, 60, 200)};

QColor ownerColour(const EmpireCity& city) {
  if (city.owner) return kPlayerColours[static_cast<std::size_t>(*city.owner) % std::size(kPlayerColours)];
  // A city list knows civilizations, not players: each gets a hue of its own.
  return QColor::fromHsv((city.civ * 47) % 360, 180, 230);
}

// Each of the player's cities' best delivery: one line per home.
std::vector<PlanRow> bestRoutesOf(const Empire& empire) {
  std::map<int, PlanRow> best;
  for (const PlanRow& row : planRows(empire, {.top = 1, .order = PlanOrder::ByHome})) {
    if (row.onItsWay) continue;
    auto [it, added] = best.emplace(row.from, row);
    if (!added && row.paymentOnArrival > it->second.paymentOnArrival) it->second = row;
  }
  std::vector<PlanRow> routes;
  for (const auto& [home, row] : best) routes.push_back(row);
  return routes;
}

}  // namespace

EmpireMap::EmpireMap(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("empireMap"));
  setMouseTracking(true);
  setMinimumSize(200, 150);
}

void EmpireMap::setEmpire(const Empire& empire) {
  empire_ = &empire;
  width_ = std::max(empire.world.game.doubledWidth, 2);
  height_ = std::max(empire.world.game.height, 1);
  const auto& tiles = empire.world.tiles;
  const int columns = width_ / 2;
  if (tiles.size() == static_cast<std::size_t>(columns) * static_cast<std::size_t>(height_)) {
    terrain_ = QImage(width_, height_, QImage::Format_RGB32);
    terrain_.fill(kUnknown);
    // Only what the planning player has seen: the map must not give away
    // the rest of the world.  A city list's plan has no map at all.
    const unsigned seenBit = 1u << std::clamp(empire.player, 0, 7);
    for (int row = 0; row < height_; ++row) {
      for (int column = 0; column < columns; ++column) {
        const PlanTile& tile = tiles[static_cast<std::size_t>(row * columns + column)];
        if (!(tile.seenBy & seenBit)) continue;
        const QRgb colour = (tile.bits & PlanTile::kLand) ? kLand : kOcean;
        // A tile covers two doubled columns; odd rows are shifted by one.
        const int x = 2 * column + row % 2;
        terrain_.setPixel(x % width_, row, colour);
        terrain_.setPixel((x + 1) % width_, row, colour);
      }
    }
  } else {
    terrain_ = QImage();
  }
  bestRoutes_ = bestRoutesOf(empire);
  chosen_.reset();
  legs_.clear();
  update();
}

void EmpireMap::showWay(std::optional<PlanRow> row, std::vector<TravelLeg> legs) {
  chosen_ = std::move(row);
  legs_ = chosen_ ? std::move(legs) : std::vector<TravelLeg>();
  update();
}

QRectF EmpireMap::mapArea() const {
  // Square units, as large as the widget allows.
  const double scale = std::min(width() / static_cast<double>(width_), height() / static_cast<double>(height_));
  const QSizeF size(width_ * scale, height_ * scale);
  return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QPointF EmpireMap::placeOf(int x, int y) const {
  const QRectF area = mapArea();
  return {area.left() + (x + 1.0) * area.width() / width_, area.top() + (y + 0.5) * area.height() / height_};
}

void EmpireMap::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  const QRectF area = mapArea();
  if (terrain_.isNull()) {
    painter.fillRect(area, QColor(kUnknown));
  } else {
    painter.drawImage(area, terrain_);
  }
  if (!empire_) return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipRect(area);
  // The best deliveries, the short way round on a round map.
  painter.setPen(QPen(QColor(255, 230, 120, 200), 1.5));
  for (const PlanRow& row : bestRoutes_) {
    const EmpireCity* from = empire_->cityNumbered(row.from);
    const EmpireCity* to = empire_->cityNumbered(row.to);
    if (!from || !to) continue;
    QPainterPath line(placeOf(from->x, from->y));
    addStep(line, line.currentPosition(), placeOf(to->x, to->y));
    painter.drawPath(line);
  }
  drawChosen(painter);
  for (const EmpireCity& city : empire_->cities) {
    const QPointF at = placeOf(city.x, city.y);
    painter.setPen(QPen(city.own ? Qt::white : Qt::black, city.own ? 1.5 : 1.0));
    painter.setBrush(ownerColour(city));
    const double radius = city.own ? kMarkRadius + 1 : kMarkRadius;
    painter.drawEllipse(at, radius, radius);
  }
  drawCaption(painter);
}

void EmpireMap::addStep(QPainterPath& path, QPointF a, QPointF b) const {
  const double span = mapArea().width();
  if (!empire_->world.game.flat && std::abs(b.x() - a.x()) > span / 2) {
    const double shift = b.x() > a.x() ? -span : span;
    path.lineTo(b.x() + shift, b.y());
    path.moveTo(a.x() - shift, a.y());
  }
  path.lineTo(b);
}

// The chosen delivery over the best ones: each leg as a path through its
// tiles on a dark edge that shows on land and sea alike.
void EmpireMap::drawChosen(QPainter& painter) const {
  if (!chosen_) return;
  std::vector<std::pair<QPainterPath, Qt::PenStyle>> paths;
  for (const TravelLeg& leg : legs_) {
    if (leg.points.empty()) continue;
    QPainterPath path(placeOf(leg.points.front().x, leg.points.front().y));
    for (std::size_t k = 1; k < leg.points.size(); ++k) {
      addStep(path, path.currentPosition(), placeOf(leg.points[k].x, leg.points[k].y));
    }
    paths.emplace_back(path, leg.mode == TravelMode::Land ? Qt::SolidLine : Qt::DashLine);
  }
  const EmpireCity* from = empire_->cityNumbered(chosen_->from);
  const EmpireCity* to = empire_->cityNumbered(chosen_->to);
  if (paths.empty() && from && to) {
    // No map, or no way: where it goes, dotted.
    QPainterPath line(placeOf(from->x, from->y));
    addStep(line, line.currentPosition(), placeOf(to->x, to->y));
    paths.emplace_back(line, Qt::DotLine);
  }
  painter.setBrush(Qt::NoBrush);
  for (const auto& [path, style] : paths) {
    painter.setPen(QPen(QColor(0, 0, 0, 150), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
  }
  for (const auto& [path, style] : paths) {
    painter.setPen(QPen(QColor(255, 255, 255), 2.0, style, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(path);
  }
}

void EmpireMap::drawCaption(QPainter& painter) const {
  if (!chosen_) return;
  const EmpireCity* from = empire_->cityNumbered(chosen_->from);
  const EmpireCity* to = empire_->cityNumbered(chosen_->to);
  const std::string_view good = kCommodityNames[static_cast<std::size_t>(chosen_->good)];
  const QString home = (from ? QString::fromStdString(from->name) : QString()) +
                       (chosen_->onItsWay ? QStringLiteral(" (on its way)") : QString());
  const QString caption = QStringLiteral("%1 from %2 to %3: %4")
                              .arg(QString::fromUtf8(good.data(), static_cast<qsizetype>(good.size())), home,
                                   to ? QString::fromStdString(to->name) : QString(),
                                   QString::fromStdString(travelText(*chosen_)));
  const QRectF area = mapArea();
  QRectF box = painter.fontMetrics().boundingRect(caption).adjusted(-6, -3, 6, 3);
  box.moveTopLeft(area.topLeft() + QPointF(6, 6));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 170));
  painter.drawRoundedRect(box, 3, 3);
  painter.setPen(Qt::white);
  painter.drawText(box, Qt::AlignCenter, caption);
}

const EmpireCity* EmpireMap::cityNear(QPointF point) const {
  if (!empire_) return nullptr;
  const EmpireCity* nearest = nullptr;
  double reach = kPointingReach * kPointingReach;
  for (const EmpireCity& city : empire_->cities) {
    const QPointF d = placeOf(city.x, city.y) - point;
    const double distance = d.x() * d.x() + d.y() * d.y();
    if (distance <= reach) {
      reach = distance;
      nearest = &city;
    }
  }
  return nearest;
}

void EmpireMap::mouseMoveEvent(QMouseEvent* event) {
  const EmpireCity* city = cityNear(event->position());
  if (!city) {
    QToolTip::hideText();
    return;
  }
  const QString civ = QString::fromLatin1(kCivNames[static_cast<std::size_t>(std::clamp(city->civ, 0, kCivCount - 1))].data());
  QToolTip::showText(event->globalPosition().toPoint(),
                     QStringLiteral("%1 (%2), size %3").arg(QString::fromStdString(city->name), civ).arg(city->size),
                     this);
}

}  // namespace ledgerwick::ui
