#include "ui/spin_field_widgets.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>
#include <QSignalBlocker>

#include "ui/control_names.h"
#include "ui/numeric_edit.h"

namespace ledgerwick::ui {
namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// lblTile(i) carries the i-th terrain caption and sits beside the field of
// the i-th terrain on screen.
int terrainScreenPosition(NumericField field) {
  const int terrain = index(field) - index(NumericField::Tile0);
  for (int i = 0; i < kTerrainCount; ++i) {
    if (index(kTerrainOnScreen[i]) == terrain) return i;
  }
  return -1;
}

}  // namespace

SpinFieldWidgets makeSpinField(NumericField field, QWidget* parent) {
  const NumericFieldInfo& info = fieldInfo(field);
  const SpinFieldNames& names = kSpinFieldNames[index(field)];
  SpinFieldWidgets w;

  w.edit = new NumericEdit(parent);
  w.edit->setObjectName(qs(names.field));
  const QFontMetrics metrics(w.edit->font());
  // Room for five digits, the widest value any field holds.
  w.edit->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("000000")) + 8);

  w.spinner = new QScrollBar(Qt::Vertical, parent);
  w.spinner->setObjectName(qs(names.spinner));
  w.spinner->setRange(0, info.maximum);
  w.spinner->setSingleStep(1);
  w.spinner->setPageStep(1);
  w.spinner->setTracking(false);  // a dragged thumb counts when it is let go
  w.spinner->setFocusPolicy(Qt::NoFocus);
  w.spinner->setFixedSize(16, w.edit->sizeHint().height());
  // Dark arrows on the light buttons, not the window's light text colour.
  QPalette palette = w.spinner->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  w.spinner->setPalette(palette);

  w.caption = new QLabel(parent);
  const int screen = terrainScreenPosition(field);
  if (screen >= 0) {
    w.caption->setObjectName(QStringLiteral("lblTile(%1)").arg(screen));
    w.caption->setText(qs(kTerrainCaptions[screen]));
  } else {
    w.caption->setObjectName(qs(names.captionName));
    w.caption->setText(qs(names.caption));
  }
  w.caption->setBuddy(w.edit);
  return w;
}

int spinnerPositionOf(const SpinFieldWidgets& widgets, int value) { return widgets.spinner->maximum() - value; }

int valueAtSpinnerPosition(const SpinFieldWidgets& widgets, int position) {
  return widgets.spinner->maximum() - position;
}

QHBoxLayout* spinFieldRow(const SpinFieldWidgets& widgets) {
  auto* row = new QHBoxLayout;
  row->setSpacing(3);
  row->addWidget(widgets.edit);
  row->addWidget(widgets.spinner);
  row->addSpacing(2);
  row->addWidget(widgets.caption, 1);
  return row;
}

void showSpinField(const SpinFieldWidgets& widgets, const std::string& text, int value) {
  const int spinnerPosition = spinnerPositionOf(widgets, value);
  const QString shown = QString::fromStdString(text);
  if (widgets.edit->text() != shown) {
    const QSignalBlocker blocker(widgets.edit);
    widgets.edit->setText(shown);
  }
  // A thumb being dragged stays under the mouse until it is let go.
  if (widgets.spinner->value() != spinnerPosition && !widgets.spinner->isSliderDown()) {
    const QSignalBlocker blocker(widgets.spinner);
    widgets.spinner->setValue(spinnerPosition);
  }
}

}  // namespace ledgerwick::ui
