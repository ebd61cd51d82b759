#include "ui/numeric_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace ledgerwick::ui {

bool numericFieldTakes(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return true;
    default:
      break;
  }
  // Alt combinations are menu mnemonics, not characters.
  if (event.modifiers() & Qt::AltModifier) return true;
  const QString text = event.text();
  if (text.isEmpty()) return true;
  const bool control = event.modifiers() & Qt::ControlModifier;
  return !control && text.size() == 1 && text[0] >= u'0' && text[0] <= u'9';
}

NumericEdit::NumericEdit(QWidget* parent) : QLineEdit(parent) {
  setAcceptDrops(false);  // dropped text would bypass the key filter
}

void NumericEdit::keyPressEvent(QKeyEvent* event) {
  if (!numericFieldTakes(*event)) {
    event->accept();  // swallowed, not passed on to the window
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void NumericEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  selectAll();
  selectOnPress_ = event->reason() == Qt::MouseFocusReason;
}

void NumericEdit::mousePressEvent(QMouseEvent* event) {
  // The click that brings the focus would otherwise place the cursor and
  // drop the selection just made.
  if (selectOnPress_) {
    selectOnPress_ = false;
    event->accept();
    return;
  }
  QLineEdit::mousePressEvent(event);
}

}  // namespace ledgerwick::ui
