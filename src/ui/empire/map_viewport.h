// Where the map lies on the widget: its scale (pixels per doubled column
// and per row) and where its top-left corner falls.  Zooming, panning and
// fitting are arithmetic only, so they are tested without drawing.  A map
// narrower or shorter than its area of the widget is centred on that axis;
// a larger one covers the area, and a round map pans round and round
// east-west.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace ledgerwick::ui {

class MapViewport {
 public:
  static constexpr double kMaxScale = 48.0;  // a tile 96 pixels wide

  // The map in doubled columns and rows; fitted anew when it changes.
  void setMap(QSizeF map, bool round);
  // The part of the widget the map may take; a fitted view stays fitted,
  // another keeps its centre.
  void setArea(QRectF area);

  void fit();
  // Scales by `factor` keeping the map point under `pointer` where it is.
  void zoomAt(QPointF pointer, double factor);
  // The same about the middle of the map's area.
  void zoomBy(double factor) { zoomAt(area_.center(), factor); }
  void panBy(QPointF delta);

  double scale() const { return scale_; }
  double fitScale() const;
  bool fitted() const { return scale_ <= fitScale() * 1.0001; }
  QPointF toWidget(QPointF mapPoint) const { return origin_ + mapPoint * scale_; }
  QPointF toMap(QPointF widgetPoint) const { return (widgetPoint - origin_) / scale_; }
  // One copy of the whole map on the widget.
  QRectF mapRect() const { return {origin_, map_ * scale_}; }
  // What of the widget shows the map: the copy alone, or on a round map
  // wider than the area the area's whole width.
  QRectF shownArea() const;
  // The copies of a round map, in map widths east of the first, that meet
  // `area` (on a flat map only copy 0).
  int firstCopy(const QRectF& area) const;
  int lastCopy(const QRectF& area) const;
  double copyWidth() const { return map_.width() * scale_; }

 private:
  void keepInView();

  QSizeF map_{2, 1};
  QRectF area_{0, 0, 1, 1};
  bool round_ = false;
  double scale_ = 1;
  QPointF origin_;
};

}  // namespace ledgerwick::ui
