// The city list (cboName): an editable list whose text names a new city.
// Enter and leaving the box are reported rather than handled here, and
// the list never adds, completes or matches entries on its own.  Its
// entries are the cities' names, as the city-list file keeps them; the
// player's own cities are in bold, and pointing at an entry names the city
// as the Empire window does ("Paris (French, 104)").
#pragma once

#include <QComboBox>
#include <string>
#include <vector>

#include "plan/plan_inputs.h"
#include "store/trade_store.h"

namespace ledgerwick::ui {

// How the list marks a city.
struct CityEntryMarks {
  std::string label;  // the name a player tells apart
  bool own = false;   // the human player's, in a saved game

  bool operator==(const CityEntryMarks&) const = default;
};

// The marks of every city of the store: for a saved game (its world given)
// as the human player tells them apart; for a city list, each city's
// civilization, and its place in the list where two share a name.
std::vector<CityEntryMarks> cityEntryMarks(const TradeStore& store, const PlanWorld* savedWorld);

class CityNameBox : public QComboBox {
  Q_OBJECT

 public:
  explicit CityNameBox(QWidget* parent = nullptr);

  // Shows the list with its marks (one per city), the selected entry (-1
  // for none) and the text in the box, changing only what differs; the
  // cursor stays where it was.
  void showCities(const std::vector<City>& cities, const std::vector<CityEntryMarks>& marks, int selected,
                  const std::string& text);

 signals:
  void enterPressed();
  void focusLeft();  // to another control of the window, not to a menu, popup or other window

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::vector<std::string> shownNames_;
  std::vector<CityEntryMarks> shownMarks_;
};

}  // namespace ledgerwick::ui
