/*
 * Builds the main window around a form object. Each control sends the user's action to form_, most
 * through act(), and render() then copies the form's state back into every control. Because
 * render() resets each control from the form rather than from what was typed, it is also what puts
 * back a refused edit. setQuietly and the clicked and activated signals keep these write-backs
 * from reaching the form again as user actions. The contents sit in a scroll area so that a small
 * screen scrolls, and the first size comes from saved settings or from fitToScreen after a first
 * render.
 */
#include "ui/main_window.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QTimer>
#include <algorithm>

#include "ui/city_name_box.h"
#include "ui/empire/empire_planner.h"
#include "ui/empire/empire_window.h"
#include "ui/file_commands.h"
#include "ui/game_answer_block.h"
#include "ui/numeric_edit.h"
#include "ui/result_labels.h"

namespace ledgerwick::ui {
namespace {

template <typename Widget, typename Value, typename Getter, typename Setter>
void setQuietly(Widget* widget, const Value& value, Getter get, Setter set) {
  // The call is skipped when the control already shows the value; otherwise the widget's signals
  // are blocked while the value is set, so a value coming from the form is not sent back to it as
  // a user edit.
  if ((widget->*get)() == value) return;
  const QSignalBlocker blocker(widget);
  (widget->*set)(value);
}

// A status bar message stays for six seconds.
constexpr int kStatusMessageMs = 6000;

bool onlySpaces(const QString& text) {
  // An empty string also counts, so an empty answer or a cancelled prompt, which returns an empty
  // string, is treated as blank.
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

}  // namespace

void useWindowStyle() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

MainWindow::MainWindow(QSettings* settings, QWidget* parent) : QMainWindow(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmTrade"));
  auto* contents = new QWidget;
  buildWindowContents(*contents, controls_);
  // On a small screen, or at a large scale, the window scrolls rather than
  // insisting on a size the screen does not have.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("scrollArea"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(contents);
  setCentralWidget(scroll);
  setFocusOrder(controls_);
  setAcceptDrops(true);

  // The connections use the widgets that buildWindowContents put in controls_, so they must come
  // after it; the casts walk the field values from 0 up to the count.
  for (int i = 0; i < kNumericFieldCount; ++i) connectSpinField(static_cast<NumericField>(i));
  connectCheckBoxes();
  connectChoices();
  connectCityList();
  // FileCommands is handed render() as its callback.
  files_ = new FileCommands(
      *this, form_, [this] { render(); }, settings_);
  buildMenus();
  statusBar()->setObjectName(QStringLiteral("statusBar"));
  render();  // first, so that the size fits what the labels show
  // Saved geometry is used when there are settings and it restores; otherwise the window is sized
  // from its contents.
  if (!settings_ || !restoreGeometry(settings_->value(kGeometryKey).toByteArray())) fitToScreen();
}

MainWindow::~MainWindow() = default;

void MainWindow::connectSpinField(NumericField field) {
  const SpinFieldWidgets& w = controls_.field(field);
  // A refused text (a paste that is not digits) is put back by render().
  connect(w.edit, &QLineEdit::textEdited, this,
          [this, field](const QString& text) { act([&] { form_.editField(field, text.toStdString()); }); });
  connect(w.edit, &NumericEdit::stepRequested, this,
          [this, field](int steps) { act([&] { form_.stepSpinner(field, steps); }); });
  // Leaving the edit only ends the edit run in the form, without going through act().
  connect(w.edit, &NumericEdit::editingLeft, this, [this] { form_.endEditRun(); });
  QScrollBar* spinner = w.spinner;
  // On this scroll bar, the sub step (the upper arrow) raises the value and the add step lowers
  // it; every other action reads the thumb position and turns it into a field value.
  connect(spinner, &QAbstractSlider::actionTriggered, this, [this, field, spinner](int action) {
    act([&] {
      switch (action) {
        case QAbstractSlider::SliderNoAction:
          return;
        case QAbstractSlider::SliderSingleStepSub:  // the upper arrow raises the value
          form_.stepSpinner(field, +1);
          return;
        case QAbstractSlider::SliderSingleStepAdd:
          form_.stepSpinner(field, -1);
          return;
        default:  // a click in the track, the wheel, or the thumb let go
          form_.moveSpinner(field, valueAtSpinnerPosition(controls_.field(field), spinner->sliderPosition()));
      }
    });
  });
}

void MainWindow::connectCheckBoxes() {
  for (int i = 0; i < kTechFlagCount; ++i) {
    // clicked fires only for a user's click, not for setChecked, so the ticks render() sets are
    // not sent back to the form.
    connect(controls_.techBoxes[i], &QCheckBox::clicked, this,
            [this, i](bool checked) { act([&] { form_.tickTech(static_cast<TechFlag>(i), checked); }); });
  }
  for (int i = 0; i < kImprovementFlagCount; ++i) {
    connect(controls_.improvementBoxes[i], &QCheckBox::clicked, this,
            [this, i](bool checked) { act([&] { form_.tickImprovement(static_cast<ImprovementFlag>(i), checked); }); });
  }
}

void MainWindow::connectChoices() {
  // activated fires only for a user's choice, not for setCurrentIndex, so render's changes do not
  // loop back into the form.
  connect(controls_.civilizationList, &QComboBox::activated, this,
          [this](int position) { act([&] { form_.chooseCiv(position); }); });
  connect(controls_.mapSizeList, &QComboBox::activated, this,
          [this](int position) { act([&] { form_.chooseMapSize(position); }); });
  connect(controls_.calculateButton, &QPushButton::clicked, this, [this] { act([&] { form_.calculate(); }); });
}

void MainWindow::connectCityList() {
  CityNameBox* names = controls_.cityList;
  QLineEdit* cityNumber = controls_.field(NumericField::CityNumber).edit;
  connect(names->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
    std::string problem;
    act([&] { problem = form_.typeCityName(text.toStdString()); });  // a refused name is put back
    // A refused name shows its reason in the status bar for six seconds.
    if (!problem.empty()) refuseName(problem);
  });
  connect(names, &QComboBox::activated, this, [this](int position) { act([&] { form_.chooseCity(position); }); });
  connect(names, &CityNameBox::enterPressed, this, [this, cityNumber] {
    act([&] { form_.pressEnterInCityName(); });
    // After Enter, focus moves on to the city number field.
    cityNumber->setFocus(Qt::OtherFocusReason);
  });
  connect(names, &CityNameBox::focusLeft, this, [this, cityNumber] {
    // Leaving the box without typing a name does nothing.
    if (!form_.nameTyped()) return;
    act([&] { form_.leaveCityName(); });
    // Not from inside the focus change that is still under way.
    QTimer::singleShot(0, cityNumber, [cityNumber] { cityNumber->setFocus(Qt::OtherFocusReason); });
  });
  connect(controls_.removeCityButton, &QPushButton::clicked, this, [this] { act([&] { form_.removeCity(); }); });
  connect(controls_.addCityButton, &QPushButton::clicked, this, [this] { askForNewCity(); });
}

// The prompt cannot be left without a name the list can hold: a blank
// answer, or a cancel, asks again.
void MainWindow::askForNewCity() {
  const QString question = QStringLiteral("Enter the Name of the New City");
  QString label = question;
  for (;;) {
    // The loop ends only when addCity accepts a name; each refusal puts its reason above the
    // question, as in "reason", a blank line, then "Enter the Name of the New City".
    const QString name = QInputDialog::getText(this, QStringLiteral("New City"), label);
    // A blank or cancelled answer asks again, with the label unchanged.
    if (onlySpaces(name)) continue;
    std::string problem;
    act([&] { problem = form_.addCity(name.toStdString()); });
    if (problem.empty()) return;
    label = QString::fromStdString(problem) + QStringLiteral("\n\n") + question;
  }
}

void MainWindow::refuseName(const std::string& problem) {
  statusBar()->showMessage(QString::fromStdString(problem), kStatusMessageMs);
}

// As large as the contents want, within the screen it opens on.
void MainWindow::fitToScreen() {
  // The central widget is the scroll area set up in the constructor.
  const QWidget* contents = static_cast<QScrollArea*>(centralWidget())->widget();
  QSize wanted = contents->sizeHint() + QSize(0, menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
  // The size is capped at nine tenths of the screen's available area in each direction; for
  // example, 1920x1040 available caps the window at 1728x936.
  if (const QScreen* shown = screen()) wanted = wanted.boundedTo(shown->availableGeometry().size() * 9 / 10);
  resize(wanted);
}

void MainWindow::render() {
  // The [*] placeholder shows the mark that setWindowModified turns on.
  setWindowTitle(QStringLiteral("%1[*] - %2").arg(listName(form_), QString::fromLatin1(kWindowCaption)));
  setWindowModified(form_.modified());
  undo_->setEnabled(form_.canUndo());
  redo_->setEnabled(form_.canRedo());
  const FormControls& shown = form_.controls();
  for (int i = 0; i < kNumericFieldCount; ++i) {
    // Each spin field gets both its text and its spinner value from the form.
    showSpinField(controls_.fields[i], shown.inputs.text[i], shown.spinnerValues[i]);
  }
  for (int i = 0; i < kTechFlagCount; ++i) {
    setQuietly(controls_.techBoxes[i], shown.inputs.techs[i] != 0, &QCheckBox::isChecked, &QCheckBox::setChecked);
  }
  for (int i = 0; i < kImprovementFlagCount; ++i) {
    setQuietly(controls_.improvementBoxes[i], shown.inputs.improvements[i] != 0, &QCheckBox::isChecked,
               &QCheckBox::setChecked);
  }
  setQuietly(controls_.civilizationList, shown.inputs.civ, &QComboBox::currentIndex, &QComboBox::setCurrentIndex);
  setQuietly(controls_.mapSizeList, shown.mapSizePosition, &QComboBox::currentIndex, &QComboBox::setCurrentIndex);
  for (const NumericField f : {NumericField::MapWidth, NumericField::MapHeight}) {
    const SpinFieldWidgets& w = controls_.field(f);
    for (QWidget* part :
         {static_cast<QWidget*>(w.edit), static_cast<QWidget*>(w.spinner), static_cast<QWidget*>(w.caption)}) {
      // The map width and height rows, captions included, show only when the form says so, and
      // their visibility changes only when it differs.
      if (part->isHidden() == shown.mapFieldsVisible) part->setVisible(shown.mapFieldsVisible);
    }
  }
  controls_.cityList->showCities(form_.store().cities, cityEntryMarks(form_.store(), form_.savedWorld().get()),
                                 shown.selectedCity, shown.cityNameText);
  // The empire window is refreshed through a timer, and only while it is visible and the form's
  // saved world or store differs from what that window was built from.
  if (empire_ && empire_->isVisible() && (form_.savedWorld() != empireWorld_ || !(form_.store() == empireStore_))) {
    empireRefresh_->start();
  }
  controls_.results->show(shown.labels);
  controls_.game->show(shown.game);
  const QString error = QString::fromStdString(shown.calculationError);
  // The error text is set only when it changed, to spare a repaint.
  if (controls_.calculationErrorLabel->text() != error) controls_.calculationErrorLabel->setText(error);
}

}  // namespace ledgerwick::ui
