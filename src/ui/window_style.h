// The window's colours and faces, written once and used by every part of
// the window, and the outline box drawn around columns and headings.
#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

namespace ledgerwick::ui {

inline const QColor kBackground{0, 0, 64};
inline const QColor kText{224, 224, 199};
inline const QColor kFinalText{255, 128, 0};
inline const QColor kOutline{255, 192, 128};

// Dark background and light text for a widget and everything inside it;
// text fields, lists and buttons keep their own light faces.
void applyWindowColours(QWidget& widget);
void setTextColour(QWidget& widget, const QColor& colour);
// Section headings are set in a larger face than the rest.
void useHeadingFont(QLabel& label);

// A rectangle outlined in the outline colour around whatever it holds.
class OutlineBox : public QWidget {
 public:
  explicit OutlineBox(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ledgerwick::ui
