/*
 * Applies the window's colours and heading face to widgets, and draws OutlineBox's one-pixel
 * rectangle in the outline colour.
 */
#include "ui/window_style.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>

namespace ledgerwick::ui {

void applyWindowColours(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, kBackground);
  palette.setColor(QPalette::WindowText, kText);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

void setTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  widget.setPalette(palette);
}

void useHeadingFont(QLabel& label) {
  constexpr double kHeadingScale = 1.3;
  QFont font = label.font();
  // pointSizeF is -1 when the face is set in pixels. 9 points become 11.7; 12 pixels become 15
  // (15.6 truncated).
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * kHeadingScale);
  } else {  // a face given in pixels
    font.setPixelSize(static_cast<int>(font.pixelSize() * kHeadingScale));
  }
  label.setFont(font);
}

OutlineBox::OutlineBox(QWidget* parent) : QWidget(parent) {}

void OutlineBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(kOutline);
  // Shrunk by one so the right and bottom edges fall inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace ledgerwick::ui
