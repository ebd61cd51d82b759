// The "Map" tab of the Empire window: the known world drawn from the saved
// game's tiles (land and ocean), every city as a mark in its owner's
// colour, each of the player's cities' best delivery as a straight line,
// and the delivery chosen in the Caravans tab along its way: by land solid,
// by sea dashed, an airlift as a dashed straight line.  Pointing at a city
// names it.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>
#include <vector>

#include "empire/plan_rows.h"

class QPainter;
class QPainterPath;

namespace ledgerwick::ui {

class EmpireMap : public QWidget {
 public:
  explicit EmpireMap(QWidget* parent = nullptr);

  // The empire must outlive the map's use of it; the chosen delivery is forgotten.
  void setEmpire(const Empire& empire);
  // The delivery to draw along its legs (none: no delivery chosen).  With
  // no legs (no map, or no way) it is drawn as a straight line.
  void showWay(std::optional<PlanRow> row, std::vector<TravelLeg> legs);
  const std::vector<TravelLeg>& wayShown() const { return legs_; }

  QSize sizeHint() const override { return {640, 480}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // Where the game's doubled coordinates (x, y) fall on the widget.
  QPointF placeOf(int x, int y) const;
  QRectF mapArea() const;
  const EmpireCity* cityNear(QPointF point) const;
  // From a to b, the short way round on a round map.
  void addStep(QPainterPath& path, QPointF a, QPointF b) const;
  void drawChosen(QPainter& painter) const;
  // What the chosen delivery is, in the map's corner.
  void drawCaption(QPainter& painter) const;

  const Empire* empire_ = nullptr;
  QImage terrain_;  // one pixel per doubled column and row; empty without tiles
  std::vector<PlanRow> bestRoutes_;
  std::optional<PlanRow> chosen_;
  std::vector<TravelLeg> legs_;
  int width_ = 1;   // doubled columns
  int height_ = 1;  // rows
};

}  // namespace ledgerwick::ui
