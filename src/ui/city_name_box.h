// The city list (cboName): an editable list whose text names a new city.
// Enter and leaving the box are reported rather than handled here, and
// the list never adds, completes or matches entries on its own.
#pragma once

#include <QComboBox>
#include <string>
#include <vector>

#include "store/city.h"

namespace ledgerwick::ui {

class CityNameBox : public QComboBox {
  Q_OBJECT

 public:
  explicit CityNameBox(QWidget* parent = nullptr);

  // Shows the list, the selected entry (-1 for none) and the text in the
  // box, changing only what differs; the cursor stays where it was.
  void showCities(const std::vector<City>& cities, int selected, const std::string& text);

 signals:
  void enterPressed();
  void focusLeft();  // to another control of the window, not to a menu, popup or other window

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::vector<std::string> shownNames_;
};

}  // namespace ledgerwick::ui
