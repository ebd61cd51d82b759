/*
 * Holds the map's scale and widget origin and keeps them consistent: each change of map, area,
 * zoom or pan sets one or both, then keepInView centres a map smaller than the area on that axis,
 * wraps a larger round map's origin east-west, and otherwise clamps it so the map covers the area.
 */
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

void MapViewport::setArea(QRectF area) {
  const bool wasFitted = fitted();
  // Taken from the old area before it is replaced, so the same map point comes back to the new
  // area's centre.
  const QPointF centre = toMap(area_.center());
  area_ = QRectF(area.topLeft(), area.size().expandedTo(QSizeF(1, 1)));
  if (wasFitted) {
    fit();
    return;
  }
  scale_ = std::max(scale_, fitScale());
  origin_ = area_.center() - centre * scale_;
  keepInView();
}

double MapViewport::fitScale() const { return std::min(area_.width() / map_.width(), area_.height() / map_.height()); }

void MapViewport::fit() {
  scale_ = fitScale();
  keepInView();
}

void MapViewport::zoomAt(QPointF pointer, double factor) {
  const QPointF under = toMap(pointer);
  // The upper bound never falls below the lower, as std::clamp needs: with a fit scale of 100,
  // both bounds are 100.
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
  const auto place = [](double& origin, double mapSize, double start, double length, bool wraps) {
    if (mapSize <= length + 0.5) {  // fitted, give or take rounding
      origin = start + (length - mapSize) / 2;
    } else if (wraps) {
      // Leaves the origin in (start - width, start]: with start 0 and a 400-pixel map, 150 becomes
      // -250 and -500 becomes -100.
      origin = start + std::fmod(origin - start, mapSize);
      if (origin > start) origin -= mapSize;
    } else {
      origin = std::clamp(origin, start + length - mapSize, start);
    }
  };
  place(origin_.rx(), size.width(), area_.left(), area_.width(), round_);
  place(origin_.ry(), size.height(), area_.top(), area_.height(), false);
}

QRectF MapViewport::shownArea() const {
  QRectF shown = mapRect();
  if (round_ && shown.width() > area_.width()) shown = QRectF(area_.left(), shown.top(), area_.width(), shown.height());
  return shown.intersected(area_);
}

int MapViewport::firstCopy(const QRectF& area) const {
  if (!round_) return 0;
  // With origin -250, copy width 400 and an area from 0 to 800, this gives 0 and lastCopy gives
  // ceil(1050/400) - 1 = 2.
  return static_cast<int>(std::floor((area.left() - origin_.x()) / copyWidth()));
}

int MapViewport::lastCopy(const QRectF& area) const {
  if (!round_) return 0;
  return static_cast<int>(std::ceil((area.right() - origin_.x()) / copyWidth())) - 1;
}

}  // namespace ledgerwick::ui
