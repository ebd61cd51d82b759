#include "ui/city_name_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

namespace ledgerwick::ui {

CityNameBox::CityNameBox(QWidget* parent) : QComboBox(parent) {
  setObjectName(QStringLiteral("cboName"));
  setEditable(true);
  // A dropped file opens in the window; it is never typed in as a name.
  lineEdit()->setAcceptDrops(false);
  setInsertPolicy(QComboBox::NoInsert);
  setDuplicatesEnabled(true);  // names may repeat
  setCompleter(nullptr);       // what is typed stays as typed
  setMinimumContentsLength(12);
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

void CityNameBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    emit enterPressed();
    return;
  }
  QComboBox::keyPressEvent(event);
}

void CityNameBox::focusOutEvent(QFocusEvent* event) {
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

void CityNameBox::showCities(const std::vector<City>& cities, int selected, const std::string& text) {
  const QSignalBlocker blocker(this);
  QLineEdit* edit = lineEdit();
  const int cursor = edit->cursorPosition();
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
  }
  if (currentIndex() != selected) setCurrentIndex(selected);
  const QString shown = QString::fromStdString(text);
  if (edit->text() != shown) {
    // Leaving a selected entry for typed text empties the box; the typist's
    // cursor goes back where it was.
    edit->setText(shown);
    edit->setCursorPosition(std::min(cursor, static_cast<int>(shown.size())));
  }
}

}  // namespace ledgerwick::ui
