#include "ui/numeric_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace ledgerwick::ui {
namespace {

constexpr int kWheelStep = 120;  // eighths of a degree per notch of a common wheel

bool isHistoryShortcut(const QKeyEvent& event) {
  return event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo) ||
         event.keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y);
}

}  // namespace

bool numericFieldTakes(const QKeyEvent& event) {
  if (isHistoryShortcut(event)) return false;
  for (const auto shortcut : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste}) {
    if (event.matches(shortcut)) return true;
  }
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

int stepsOfKey(const QKeyEvent& event) {
  if (event.modifiers() & ~Qt::KeypadModifier) return 0;
  switch (event.key()) {
    case Qt::Key_Up:
      return 1;
    case Qt::Key_Down:
      return -1;
    case Qt::Key_PageUp:
      return NumericEdit::kPageSteps;
    case Qt::Key_PageDown:
      return -NumericEdit::kPageSteps;
    default:
      return 0;
  }
}

NumericEdit::NumericEdit(QWidget* parent) : QLineEdit(parent) {
  setAcceptDrops(false);  // dropped text would bypass the key filter; the window opens dropped files
}

bool NumericEdit::event(QEvent* event) {
  // A text field claims Ctrl+Z for its own undo; here the window's undo,
  // which also knows the stored values, must have it.
  if (event->type() == QEvent::ShortcutOverride && isHistoryShortcut(*static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return false;
  }
  return QLineEdit::event(event);
}

void NumericEdit::keyPressEvent(QKeyEvent* event) {
  if (const int steps = stepsOfKey(*event)) {
    event->accept();
    emit stepRequested(steps);
    return;
  }
  if (!numericFieldTakes(*event)) {
    event->accept();  // swallowed, not passed on to the window
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void NumericEdit::wheelEvent(QWheelEvent* event) {
  event->accept();
  wheelRemainder_ += event->angleDelta().y();
  const int steps = wheelRemainder_ / kWheelStep;
  wheelRemainder_ %= kWheelStep;
  if (steps != 0) emit stepRequested(steps);
}

void NumericEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  selectAll();
  selectOnPress_ = event->reason() == Qt::MouseFocusReason;
}

void NumericEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  emit editingLeft();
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
