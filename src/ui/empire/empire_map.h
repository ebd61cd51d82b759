// The "Map" tab of the Empire window: the known world drawn from the saved
// game's tiles (land and ocean), every city as a mark in its owner's
// colour, and each of the player's cities' best delivery as a line.
// Pointing at a city names it.
#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "empire/plan_rows.h"

namespace ledgerwick::ui {

class EmpireMap : public QWidget {
 public:
  explicit EmpireMap(QWidget* parent = nullptr);

  // The empire must outlive the map's use of it.
  void setEmpire(const Empire& empire);

  QSize sizeHint() const override { return {640, 480}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // Where the game's doubled coordinates (x, y) fall on the widget.
  QPointF placeOf(int x, int y) const;
  QRectF mapArea() const;
  const EmpireCity* cityNear(QPointF point) const;

  const Empire* empire_ = nullptr;
  QImage terrain_;  // one pixel per doubled column and row; empty without tiles
  std::vector<PlanRow> bestRoutes_;
  int width_ = 1;   // doubled columns
  int height_ = 1;  // rows
};

}  // namespace ledgerwick::ui
