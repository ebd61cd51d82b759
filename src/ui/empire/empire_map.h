// The "Map" tab of the Empire window: the known world drawn from the saved
// game's tiles, every city as a mark in its owner's colour, the player's
// trade routes, the best deliveries of the Caravans tab's question as
// labelled straight lines, and the delivery chosen there along its way: by
// land solid, by sea dashed, an airlift as a dashed straight line.  It
// zooms (wheel, + and -, Fit) and pans (drag, arrow keys); a click on a
// city asks the Caravans tab about it.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>
#include <vector>

#include "empire/plan_rows.h"
#include "ui/empire/map_colours.h"
#include "ui/empire/map_legend.h"
#include "ui/empire/map_lines.h"
#include "ui/empire/map_viewport.h"

class QPainter;
class QPainterPath;
class QToolButton;

namespace ledgerwick::ui {

struct MapLabel {
  QRectF box;
  QString text;
  bool chosen = false;  // the chosen delivery's, in bold
};

class EmpireMap : public QWidget {
  Q_OBJECT

 public:
  explicit EmpireMap(QWidget* parent = nullptr);

  // The empire must outlive the map's use of it; the chosen delivery is
  // forgotten, the zoom kept while the map is the same.
  void setEmpire(const Empire& empire);
  // The deliveries the Caravans tab shows, best first, of the empire set
  // next or now: the first of them are drawn.  No delivery is chosen any more.
  void showPlan(std::vector<PlanRow> rows);
  // The delivery to draw along its legs (none: no delivery chosen).  With
  // no legs (no map, or no way) it is drawn as a straight line.
  void showWay(std::optional<PlanRow> row, std::vector<TravelLeg> legs);
  const std::vector<TravelLeg>& wayShown() const { return legs_; }

  // What is drawn, for the legend's and the lines' tests.
  const MapViewport& viewport() const { return viewport_; }
  const std::vector<MapLine>& lines() const;
  std::vector<LegendEntry> legend() const;
  LineColours lineColours() const { return colours_; }
  // Where a city's mark is on the widget (on the copy of the map in view).
  QPointF placeOfCity(int cityNumber) const;

  void zoomIn();
  void zoomOut();
  void fitMap();

  QSize sizeHint() const override { return {640, 480}; }

 signals:
  // A click on a city: plan from it, or (Ctrl or Shift held, or a city
  // not the player's) to it.
  void cityChosen(int cityNumber, bool asDestination);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void drawTerrain(QPainter& painter, const QRectF& shown) const;
  // The routes and the best deliveries, and the chosen one; their labels
  // are drawn last, over the cities.
  void drawLines(QPainter& painter, const QRectF& shown, std::vector<MapLabel>& labels) const;
  void drawChosen(QPainter& painter, const QRectF& shown, std::vector<MapLabel>& labels) const;
  void drawCities(QPainter& painter, const QRectF& shown, const std::vector<MapLabel>& labels) const;
  // What the chosen delivery is, in the map's corner.
  void drawCaption(QPainter& painter) const;
  // The transform from the map's units to the widget for one copy of the map.
  QTransform copyTransform(int copy) const;
  const EmpireCity* cityNear(QPointF point) const;
  QString lineTipNear(QPointF point) const;
  void placeButtons();
  void updateArea();

  const Empire* empire_ = nullptr;
  QImage terrain_;  // one pixel per doubled column and row; empty without tiles
  MapViewport viewport_;
  LineColours colours_;
  std::vector<PlanRow> planned_;
  mutable std::optional<std::vector<MapLine>> lines_;  // made when first drawn: the plan may come before its empire
  std::optional<PlanRow> chosen_;
  std::vector<TravelLeg> legs_;
  int width_ = 2;   // doubled columns
  int height_ = 1;  // rows
  bool round_ = false;
  QPointF pressedAt_;
  QPointF draggedTo_;
  bool dragging_ = false;
  QToolButton* legendButton_;
  std::vector<QToolButton*> buttons_;
};

}  // namespace ledgerwick::ui
