/*
 * Builds and refreshes the editable city list box. cityEntryMarks works out each city's tooltip
 * label and own flag from the store: from the saved game's labels when a world is given, or from
 * the name and civilization for a city list. showCities puts names, marks, selection and text into
 * the box with signals blocked. It rebuilds the items only when the names changed and reapplies
 * marks only when they differ, using shownNames_ and shownMarks_ to remember what the box already
 * holds. The key and focus handlers only report Enter and a real loss of focus through signals,
 * for the window to act on.
 */
#include "ui/city_name_box.h"

#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <unordered_map>

#include "empire/city_labels.h"

namespace ledgerwick::ui {

std::vector<CityEntryMarks> cityEntryMarks(const TradeStore& store, const PlanWorld* savedWorld) {
  // The vector is sized to the city list first, so marks[k] always belongs to store.cities[k] in
  // both branches.
  std::vector<CityEntryMarks> marks(store.cities.size());
  if (savedWorld) {
    const std::vector<std::string> labels = cityLabels(*savedWorld, store.humanPlayer);
    for (std::size_t k = 0; k < store.cities.size(); ++k) {
      const City& city = store.cities[k];
      const auto number = static_cast<std::size_t>(city.cityNumber);
      // The sign is tested before the converted index is used, so a negative number never reaches
      // the lookup. A number past the labels, or an empty label, falls back to the city's stored
      // name.
      const bool labelled = city.cityNumber >= 0 && number < labels.size() && !labels[number].empty();
      // A city is marked own only when it carries saved-game data whose owner equals the imported
      // player. A city typed in has no game data and is never own.
      marks[k] = {labelled ? labels[number] : city.name, city.game && city.game->owner == store.humanPlayer};
    }
    return marks;
  }
  // For a city list, count each name first so that only names held by two or more cities get a
  // list position added.
  std::unordered_map<std::string, int> sharing;
  for (const City& city : store.cities) ++sharing[city.name];
  for (std::size_t k = 0; k < store.cities.size(); ++k) {
    const City& city = store.cities[k];
    // civ is clamped to 0..kCivCount-1 before indexing kCivNames, so an out-of-range value shows
    // the first or last name instead of reading outside the table.
    std::string label = city.name + " (" +
                        std::string(kCivNames[static_cast<std::size_t>(std::clamp<int>(city.civ, 0, kCivCount - 1))]);
    // Positions count from 1. Two cities named Rome at positions 0 and 3 become "Rome (civ, 1)"
    // and "Rome (civ, 4)", while a unique name gets no number.
    if (sharing[city.name] > 1) label += ", " + std::to_string(k + 1);
    marks[k] = {label + ")", false};
  }
  return marks;
}

CityNameBox::CityNameBox(QWidget* parent) : QComboBox(parent) {
  setObjectName(QStringLiteral("cboName"));
  setEditable(true);
  // A dropped file opens in the window; it is never typed in as a name.
  lineEdit()->setAcceptDrops(false);
  // Editable, but Enter never inserts the typed text as a new item; the text stays in the line
  // edit for the window to read.
  setInsertPolicy(QComboBox::NoInsert);
  setDuplicatesEnabled(true);  // names may repeat
  setCompleter(nullptr);       // what is typed stays as typed
  setMinimumContentsLength(12);
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

void CityNameBox::keyPressEvent(QKeyEvent* event) {
  // Return and Enter are accepted here so QComboBox's own handling never runs; the window decides
  // what Enter does.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    emit enterPressed();
    return;
  }
  QComboBox::keyPressEvent(event);
}

void CityNameBox::focusOutEvent(QFocusEvent* event) {
  // The base handler runs first. Focus going to a popup such as the box's own drop-down, to
  // another window or to the menu bar is not a real leave and emits nothing.
  QComboBox::focusOutEvent(event);
  switch (event->reason()) {
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::MenuBarFocusReason:
      return;
    default:
      emit focusLeft();
  }
}

void CityNameBox::showCities(const std::vector<City>& cities, const std::vector<CityEntryMarks>& marks, int selected,
                             const std::string& text) {
  // With signals blocked, clear, addItems, setCurrentIndex and setText do not report edits back to
  // the form while it is showing the store.
  const QSignalBlocker blocker(this);
  QLineEdit* edit = lineEdit();
  // Saved before any change, since clearing items or setting text moves the cursor.
  const int cursor = edit->cursorPosition();
  // This std::equal takes both ranges, so it also compares lengths: adding or removing a city
  // forces a rebuild even when the shared names agree.
  const bool sameNames = std::equal(cities.begin(), cities.end(), shownNames_.begin(), shownNames_.end(),
                                    [](const City& city, const std::string& name) { return city.name == name; });
  if (!sameNames) {
    clear();
    QStringList items;
    items.reserve(static_cast<qsizetype>(cities.size()));
    shownNames_.clear();
    for (const City& city : cities) {
      items << QString::fromStdString(city.name);
      shownNames_.push_back(city.name);
    }
    addItems(items);
    // Fresh items carry no tooltip or font, so the remembered marks are dropped to force them to
    // be applied below.
    shownMarks_.clear();
  }
  // Marks are applied only when there is one per item. A mismatched vector leaves shownMarks_
  // unchanged, so a later call with the right count still applies them.
  if (marks != shownMarks_ && static_cast<int>(marks.size()) == count()) {
    QFont own = font();
    own.setBold(true);
    for (int k = 0; k < count(); ++k) {
      const CityEntryMarks& mark = marks[static_cast<std::size_t>(k)];
      setItemData(k, QString::fromStdString(mark.own ? mark.label + " - yours" : mark.label), Qt::ToolTipRole);
      // An empty QVariant clears a bold font left on that entry by an earlier mark.
      setItemData(k, mark.own ? QVariant(own) : QVariant(), Qt::FontRole);
    }
    shownMarks_ = marks;
  }
  if (currentIndex() != selected) setCurrentIndex(selected);
  const QString shown = QString::fromStdString(text);
  if (edit->text() != shown) {
    // Leaving a selected entry for typed text empties the box; the typist's
    // cursor goes back where it was.
    edit->setText(shown);
    // Clamped to the new text, so a cursor at 7 in a text now 4 characters long lands at 4.
    edit->setCursorPosition(std::min(cursor, static_cast<int>(shown.size())));
  }
}

}  // namespace ledgerwick::ui
