#include "ui/empire/map_viewport.h"

#include <algorithm>
#include <cmath>

namespace ledgerwick::ui {

void MapViewport::setMap(QSizeF map, bool round) {
  if (map == map_ && round == round_) return;  // a new plan of the same game keeps the view
  map_ = map;
  round_ = round;
  fit();
}

void MapViewport::setWidget(QSizeF widget) {
  const bool wasFitted = fitted();
  const QPointF centre = toMap(QPointF(widget_.width() / 2, widget_.height() / 2));
  widget_ = widget.expandedTo(QSizeF(1, 1));
  if (wasFitted) {
    fit();
    return;
  }
  scale_ = std::max(scale_, fitScale());
  origin_ = QPointF(widget_.width() / 2, widget_.height() / 2) - centre * scale_;
  keepInView();
}

double MapViewport::fitScale() const {
  return std::min(widget_.width() / map_.width(), widget_.height() / map_.height());
}

void MapViewport::fit() {
  scale_ = fitScale();
  keepInView();
}

void MapViewport::zoomAt(QPointF pointer, double factor) {
  const QPointF under = toMap(pointer);
  scale_ = std::clamp(scale_ * factor, fitScale(), std::max(kMaxScale, fitScale()));
  origin_ = pointer - under * scale_;
  keepInView();
}

void MapViewport::panBy(QPointF delta) {
  origin_ += delta;
  keepInView();
}

void MapViewport::keepInView() {
  const QSizeF size = map_ * scale_;
  const auto place = [](double& origin, double mapSize, double widgetSize, bool wraps) {
    if (mapSize <= widgetSize + 0.5) {  // fitted, give or take rounding
      origin = (widgetSize - mapSize) / 2;
    } else if (wraps) {
      origin = std::fmod(origin, mapSize);
      if (origin > 0) origin -= mapSize;
    } else {
      origin = std::clamp(origin, widgetSize - mapSize, 0.0);
    }
  };
  place(origin_.rx(), size.width(), widget_.width(), round_);
  place(origin_.ry(), size.height(), widget_.height(), false);
}

QRectF MapViewport::shownArea() const {
  const QRectF widget(QPointF(0, 0), widget_);
  QRectF area = mapRect();
  if (round_ && area.width() > widget_.width()) area = QRectF(0, area.top(), widget_.width(), area.height());
  return area.intersected(widget);
}

int MapViewport::firstCopy(const QRectF& area) const {
  if (!round_) return 0;
  return static_cast<int>(std::floor((area.left() - origin_.x()) / copyWidth()));
}

int MapViewport::lastCopy(const QRectF& area) const {
  if (!round_) return 0;
  return static_cast<int>(std::ceil((area.right() - origin_.x()) / copyWidth())) - 1;
}

}  // namespace ledgerwick::ui
