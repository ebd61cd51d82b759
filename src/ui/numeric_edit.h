// The text half of a numeric spin field: only digits and Backspace get
// through from the keyboard, and entering the field selects its whole text
// so that typing replaces the number.
#pragma once

#include <QLineEdit>

namespace ledgerwick::ui {

class NumericEdit : public QLineEdit {
 public:
  explicit NumericEdit(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool selectOnPress_ = false;  // focus came with this click: keep the selection it made
};

// Whether a key may reach a numeric field: digits, Backspace and Delete,
// and the keys that type nothing (arrows, Home, Tab, ...).  Every other
// character is dropped, Enter and the clipboard shortcuts included.
bool numericFieldTakes(const QKeyEvent& event);

}  // namespace ledgerwick::ui
