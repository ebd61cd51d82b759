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
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QTimer>
#include <algorithm>

#include "ui/city_name_box.h"
#include "ui/file_commands.h"
#include "ui/numeric_edit.h"
#include "ui/result_labels.h"

namespace ledgerwick::ui {
namespace {

template <typename Widget, typename Value, typename Getter, typename Setter>
void setQuietly(Widget* widget, const Value& value, Getter get, Setter set) {
  if ((widget->*get)() == value) return;
  const QSignalBlocker blocker(widget);
  (widget->*set)(value);
}

bool onlySpaces(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

}  // namespace

void useWindowStyle() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmTrade"));
  setWindowTitle(QString::fromLatin1(kWindowCaption));
  auto* contents = new QWidget(this);
  buildWindowContents(*contents, controls_);
  setCentralWidget(contents);
  setFocusOrder(controls_);

  for (int i = 0; i < kNumericFieldCount; ++i) connectSpinField(static_cast<NumericField>(i));
  connectCheckBoxes();
  connectChoices();
  connectCityList();
  files_ = new FileCommands(*this, form_, [this] { render(); });
  buildMenu();
  render();
}

MainWindow::~MainWindow() = default;

void MainWindow::connectSpinField(NumericField field) {
  const SpinFieldWidgets& w = controls_.field(field);
  // A refused text (a paste that is not digits) is put back by render().
  connect(w.edit, &QLineEdit::textEdited, this,
          [this, field](const QString& text) { act([&] { form_.editField(field, text.toStdString()); }); });
  QScrollBar* spinner = w.spinner;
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
          form_.moveSpinner(field, spinner->sliderPosition());
      }
    });
  });
}

void MainWindow::connectCheckBoxes() {
  for (int i = 0; i < kTechFlagCount; ++i) {
    connect(controls_.chkTech[i], &QCheckBox::clicked, this, [this, i](bool checked) {
      act([&] { form_.tickTech(static_cast<TechFlag>(i), checked); });
    });
  }
  for (int i = 0; i < kImprovementFlagCount; ++i) {
    connect(controls_.chkImp[i], &QCheckBox::clicked, this, [this, i](bool checked) {
      act([&] { form_.tickImprovement(static_cast<ImprovementFlag>(i), checked); });
    });
  }
}

void MainWindow::connectChoices() {
  connect(controls_.cboCiv, &QComboBox::activated, this,
          [this](int position) { act([&] { form_.chooseCiv(position); }); });
  connect(controls_.cboMapSize, &QComboBox::activated, this,
          [this](int position) { act([&] { form_.chooseMapSize(position); }); });
  connect(controls_.cmdCalc, &QPushButton::clicked, this, [this] { act([&] { form_.calculate(); }); });
}

void MainWindow::connectCityList() {
  CityNameBox* names = controls_.cboName;
  QLineEdit* cityNumber = controls_.field(NumericField::CityNumber).edit;
  connect(names->lineEdit(), &QLineEdit::textEdited, this,
          [this](const QString& text) { act([&] { form_.typeCityName(text.toStdString()); }); });
  connect(names, &QComboBox::activated, this,
          [this](int position) { act([&] { form_.chooseCity(position); }); });
  connect(names, &CityNameBox::enterPressed, this, [this, cityNumber] {
    act([&] { form_.pressEnterInCityName(); });
    cityNumber->setFocus(Qt::OtherFocusReason);
  });
  connect(names, &CityNameBox::focusLeft, this, [this, cityNumber] {
    if (!form_.nameTyped()) return;
    act([&] { form_.leaveCityName(); });
    // Not from inside the focus change that is still under way.
    QTimer::singleShot(0, cityNumber, [cityNumber] { cityNumber->setFocus(Qt::OtherFocusReason); });
  });
  connect(controls_.Command1, &QPushButton::clicked, this, [this] { act([&] { form_.removeCity(); }); });
  connect(controls_.cmdAdd, &QPushButton::clicked, this, [this] { askForNewCity(); });
}

// The prompt cannot be left without a name: a blank answer, or a cancel,
// asks again.
void MainWindow::askForNewCity() {
  QString name;
  do {
    name = QInputDialog::getText(this, QStringLiteral("New City"),
                                 QStringLiteral("Enter the Name of the New City"));
  } while (onlySpaces(name));
  act([&] { form_.addCity(name.toStdString()); });
}

void MainWindow::buildMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  QAction* load = file->addAction(QStringLiteral("&Load"));
  load->setObjectName(QStringLiteral("mnuLoad"));
  load->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::CTRL | Qt::Key_O)});
  QAction* save = file->addAction(QStringLiteral("&Save"));
  save->setObjectName(QStringLiteral("mnuSave"));
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(load, &QAction::triggered, files_, [this] { files_->load(); });
  connect(save, &QAction::triggered, files_, [this] { files_->save(); });
}

void MainWindow::render() {
  const FormControls& shown = form_.controls();
  for (int i = 0; i < kNumericFieldCount; ++i) {
    showSpinField(controls_.fields[i], shown.inputs.text[i], shown.spinnerPositions[i]);
  }
  for (int i = 0; i < kTechFlagCount; ++i) {
    setQuietly(controls_.chkTech[i], shown.inputs.techs[i] != 0, &QCheckBox::isChecked, &QCheckBox::setChecked);
  }
  for (int i = 0; i < kImprovementFlagCount; ++i) {
    setQuietly(controls_.chkImp[i], shown.inputs.improvements[i] != 0, &QCheckBox::isChecked,
               &QCheckBox::setChecked);
  }
  setQuietly(controls_.cboCiv, shown.inputs.civ, &QComboBox::currentIndex, &QComboBox::setCurrentIndex);
  setQuietly(controls_.cboMapSize, shown.mapSizePosition, &QComboBox::currentIndex,
             &QComboBox::setCurrentIndex);
  for (const NumericField f : {NumericField::MapWidth, NumericField::MapHeight}) {
    const SpinFieldWidgets& w = controls_.field(f);
    for (QWidget* part : {static_cast<QWidget*>(w.edit), static_cast<QWidget*>(w.spinner),
                          static_cast<QWidget*>(w.caption)}) {
      if (part->isHidden() == shown.mapFieldsVisible) part->setVisible(shown.mapFieldsVisible);
    }
  }
  controls_.cboName->showCities(form_.store().cityNames, shown.selectedCity, shown.cityNameText);
  controls_.results->show(shown.labels);
  const QString error = QString::fromStdString(shown.calculationError);
  if (controls_.calculationError->text() != error) controls_.calculationError->setText(error);
}

}  // namespace ledgerwick::ui
