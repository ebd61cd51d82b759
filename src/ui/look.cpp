/*
 * Small helpers that apply the program's colours and heading font to widgets, and a widget that
 * draws a one-pixel outline around itself. Each helper changes a copy of the widget's palette or
 * font and then sets it back.
 */
#include "ui/look.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>

namespace ledgerwick::ui {

void applyWindowColours(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, kBackground);
  palette.setColor(QPalette::WindowText, kText);
  widget.setPalette(palette);
  // Without auto-fill, the Window colour would not be painted behind the widget.
  widget.setAutoFillBackground(true);
}

void setTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  widget.setPalette(palette);
}

void useHeadingFont(QLabel& label) {
  QFont font = label.font();
  font.setPointSizeF(font.pointSizeF() * 1.3);
  label.setFont(font);
}

OutlineBox::OutlineBox(QWidget* parent) : QWidget(parent) {}

void OutlineBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(kOutline);
  // The rectangle is shrunk by one pixel on the right and bottom, because a one-pixel pen drawn
  // along rect() would fall just outside the widget there.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace ledgerwick::ui
