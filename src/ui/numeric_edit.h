// The text half of a numeric spin field: only digits and Backspace get
// through from the keyboard, with the usual editing shortcuts; entering the
// field selects its whole text so that typing replaces the number; the
// arrow and page keys and the wheel step it as its spinner does.
#pragma once

#include <QLineEdit>

namespace ledgerwick::ui {

class NumericEdit : public QLineEdit {
  Q_OBJECT

 public:
  static constexpr int kPageSteps = 10;  // PageUp and PageDown

  explicit NumericEdit(QWidget* parent = nullptr);

 signals:
  // Raise the value by this many steps (lower it when negative).
  void stepRequested(int steps);
  // The focus went elsewhere: the run of edits in this field is over.
  void editingLeft();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  bool selectOnPress_ = false;  // focus came with this click: keep the selection it made
  int wheelRemainder_ = 0;      // eighths of a degree not yet a whole step
};

// Whether a key may reach a numeric field: digits, Backspace and Delete,
// the keys that type nothing (Home, Left, Tab, ...) and select all, copy,
// cut and paste.  Every other character is dropped, Enter included; undo
// and redo belong to the window, whose history holds every edit.
bool numericFieldTakes(const QKeyEvent& event);

// How many steps a key asks for: Up and Down one, PageUp and PageDown
// kPageSteps; zero for any other key.
int stepsOfKey(const QKeyEvent& event);

}  // namespace ledgerwick::ui
