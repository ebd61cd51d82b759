// The window's widgets: names, arrangement, keys, focus, spinners, the
// name box and the labels.  Each test starts from a fresh window.
#include <QCheckBox>
#include <QInputDialog>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QDialog>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

#include "ui/control_names.h"
#include "ui/main_window.h"
#include "ui/result_labels.h"
#include "ui_test_helpers.h"

using ledgerwick::kCommodityCount;
using ledgerwick::kCommodityNames;
using ledgerwick::kNumericFields;
using ledgerwick::ui::MainWindow;

namespace {

// Passes the view's explicit length, so a string_view that is not null-terminated still converts
// exactly.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // init() creates the window before each test and cleanup() destroys it after, so no test sees
  // another's cities, fields or history.
  std::unique_ptr<MainWindow> window_;

  // Searches all descendants of the window by object name and returns null when no child of type T
  // has that name.
  template <typename T = QWidget>
  T* control(const QString& name) const {
    return window_->findChild<T*>(name);
  }
  QLineEdit* field(const char* name) const { return control<QLineEdit>(QString::fromLatin1(name)); }
  QComboBox* nameBox() const { return control<QComboBox>("cboName"); }
  // Returns an empty string when no widget has keyboard focus, so comparisons fail readably
  // instead of dereferencing null.
  QString focused() const {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
  }

  // What the result labels show, and what the form says they should show.
  QStringList shownLabels() const {
    QStringList texts;
    // The order is each commodity's supply label then its demand label, then the six summary
    // labels; formLabels builds the same order so the two lists compare entry by entry.
    for (int c = 0; c < kCommodityCount; ++c) {
      texts << control<QLabel>(QStringLiteral("lblSupCom(%1)").arg(c))->text()
            << control<QLabel>(QStringLiteral("lblDemCom(%1)").arg(c))->text();
    }
    // The mixed casing of lblSupWc and lblDemWC is how the window names them; findChild matches
    // names exactly.
    for (const char* name : {"lblSupWc", "lblDemWC", "lblTop3Sup", "lblTop3Dem", "lblFinalSup", "lblFinalDem"}) {
      texts << control<QLabel>(QString::fromLatin1(name))->text();
    }
    return texts;
  }
  QStringList formLabels() const {
    // Reads the form's model of the result texts rather than the widgets, giving the expected side
    // of the comparison with shownLabels.
    const ledgerwick::ResultLabels& l = window_->form().controls().labels;
    QStringList texts;
    for (int c = 0; c < kCommodityCount; ++c)
      texts << qs(l[ledgerwick::Side::Supply].scores[c]) << qs(l[ledgerwick::Side::Demand].scores[c]);
    // Pointers avoid copying the strings and keep the supply/demand order used in shownLabels.
    for (const std::string* text : {&l[ledgerwick::Side::Supply].wildcard, &l[ledgerwick::Side::Demand].wildcard,
                                    &l[ledgerwick::Side::Supply].top3, &l[ledgerwick::Side::Demand].top3,
                                    &l[ledgerwick::Side::Supply].final, &l[ledgerwick::Side::Demand].final}) {
      texts << qs(*text);
    }
    return texts;
  }

  // Focuses with the reason a Tab key gives, then sends each character as a separate key event, as
  // a user typing would.
  void typeInto(QLineEdit* edit, const QString& keys) {
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, keys);
  }
  // processEvents lets any work queued by Enter run before the caller checks the name box or the
  // focus.
  void typeCityAndPressEnter(const QString& name) {
    nameBox()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(nameBox(), name);
    QTest::keyClick(nameBox(), Qt::Key_Return);
    QApplication::processEvents();
  }

 private slots:
  // Key and focus tests need the window to be active; QVERIFY fails the test here if it never
  // becomes active.
  void init() {
    window_ = std::make_unique<MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() { window_.reset(); }

  // Beyond the names, this checks the title, which buttons are visible, the menu shortcuts, the
  // lists help page and the result tooltips.
  void controlsCarryTheirNames() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("Untitled[*] - Zentrop's Ledgerwick v1.012"));
    QVERIFY(!window_->isWindowModified());
    QStringList missing;
    // A generic lambda, so any pointer type works; a null pointer means no widget of the asked
    // type has that name, and every absent name is collected so one failure lists them all.
    const auto expect = [&](const QString& name, auto* found) {
      if (!found) missing << name;
    };
    const char* spinners[] = {"vsbCity",  "vsbCitySize", "vsbHor(0)", "vsbVer(0)", "vsbTechs",   "vsbRoad",
                              "vsbRiver", "vsbHor(1)",   "vsbVer(1)", "vsbCont",   "vsbContSize"};
    // Each numeric field's line edit, named by its entry in kSpinFieldNames.
    for (const auto& names : ledgerwick::ui::kSpinFieldNames)
      expect(qs(names.field), control<QLineEdit>(qs(names.field)));
    for (const char* name : spinners) expect(name, control<QScrollBar>(name));
    // The counts are fixed here: 11 terrain spinners and captions, 12 technologies, 13
    // improvements and 16 commodities.
    for (int i = 0; i < 11; ++i) {
      expect(QStringLiteral("vsbTile(%1)").arg(i), control<QScrollBar>(QStringLiteral("vsbTile(%1)").arg(i)));
      expect(QStringLiteral("lblTile(%1)").arg(i), control<QLabel>(QStringLiteral("lblTile(%1)").arg(i)));
    }
    for (int i = 0; i < 12; ++i)
      expect(QStringLiteral("chkTech(%1)").arg(i), control<QCheckBox>(QStringLiteral("chkTech(%1)").arg(i)));
    for (int i = 0; i < 13; ++i)
      expect(QStringLiteral("chkImp(%1)").arg(i), control<QCheckBox>(QStringLiteral("chkImp(%1)").arg(i)));
    for (int i = 0; i < 16; ++i) {
      expect(QStringLiteral("lblSupCom(%1)").arg(i), control<QLabel>(QStringLiteral("lblSupCom(%1)").arg(i)));
      expect(QStringLiteral("lblDemCom(%1)").arg(i), control<QLabel>(QStringLiteral("lblDemCom(%1)").arg(i)));
    }
    for (const char* name : {"cboName", "cboCiv", "cboMapSize"}) expect(name, control<QComboBox>(name));
    for (const char* name : {"cmdRemove", "cmdAdd", "cmdCalc"}) expect(name, control<QPushButton>(name));
    for (const char* name : {"lblFinalSup", "lblFinalDem", "lblTop3Sup", "lblTop3Dem", "lblSupWc", "lblDemWC",
                             "lblCity", "lblRoad", "lblRiver", "lblCont(1)", "lblCont(7)", "lblLoc(0)", "lblLoc(3)"}) {
      expect(name, control<QLabel>(name));
    }
    for (const char* name : {"mnuLoad", "mnuSave", "mnuQuit", "mnuUndo", "mnuRedo", "mnuAbout", "mnuListsHelp"}) {
      expect(name, window_->findChild<QAction*>(name));
    }
    QVERIFY2(missing.isEmpty(), qPrintable("missing: " + missing.join(", ")));

    // Only "Remove City" is there to press.
    QVERIFY(control("cmdRemove")->isVisible());
    // Add and Calculate exist as named buttons but stay hidden.
    QVERIFY(!control("cmdAdd")->isVisible());
    QVERIFY(!control("cmdCalc")->isVisible());
    // Both shortcuts are checked in order, because QList comparison is order-sensitive.
    QCOMPARE(window_->findChild<QAction*>("mnuLoad")->shortcuts(),
             (QList<QKeySequence>{QKeySequence("Ctrl+L"), QKeySequence("Ctrl+O")}));
    QCOMPARE(window_->findChild<QAction*>("mnuSave")->shortcut(), QKeySequence("Ctrl+S"));
    QCOMPARE(window_->findChild<QAction*>("mnuQuit")->shortcut(), QKeySequence("Ctrl+Q"));
    QCOMPARE(window_->findChild<QAction*>("mnuUndo")->shortcut(), QKeySequence("Ctrl+Z"));
    QCOMPARE(window_->findChild<QAction*>("mnuRedo")->shortcuts(),
             (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    // Help explains every list and the plan's columns.
    window_->findChild<QAction*>("mnuListsHelp")->trigger();
    // The help dialog is looked up by object name as a child of the main window after the action
    // is triggered.
    auto* help = window_->findChild<QDialog*>("listsHelp");
    QVERIFY(help && help->isVisible());
    // Uses the first QTextBrowser in the dialog and checks that its plain text names each list and
    // plan column below.
    const QString page = help->findChild<QTextBrowser*>()->toPlainText();
    for (const char* term : {"Stored", "Next", "Estimated", "Final", "Payment", "Gold/turn", "Turns", "Arrives",
                             "Demanded on arrival", "Estimate"}) {
      QVERIFY2(page.contains(QString::fromLatin1(term)), term);
    }
    help->close();
    // The result lines say what they mean.
    for (const char* name : {"lblFinalSup", "lblTop3Dem", "lblSupWc", "lblDemCom(14)"}) {
      // Checks a sample of the summary and commodity labels for a non-empty tooltip.
      QVERIFY2(!control(name)->toolTip().isEmpty(), name);
    }
    // The last commodity's supply label has its own tooltip text, which must mention -999.
    QVERIFY(control("lblSupCom(15)")->toolTip().contains("-999"));
  }

  void spinnersAreInvertedScrollBars() {
    // Runs for every numeric field, pairing it with its entry in kNumericFields by index.
    for (int f = 0; f < ledgerwick::kNumericFieldCount; ++f) {
      const ledgerwick::NumericFieldInfo& info = kNumericFields[f];
      const std::string_view name = ledgerwick::ui::kSpinFieldNames[f].field;
      auto* edit = control<QLineEdit>(qs(name));
      // The spinner stands directly at the field's right.
      QScrollBar* spinner = nullptr;
      // Finds the spinner by position: same parent, same top edge, and a left edge less than 10
      // pixels past the field's right edge; if several qualify, the last one wins.
      for (auto* candidate : window_->findChildren<QScrollBar*>()) {
        if (candidate->parentWidget() == edit->parentWidget() && candidate->y() == edit->y() &&
            candidate->x() > edit->geometry().right() && candidate->x() < edit->geometry().right() + 10) {
          spinner = candidate;
        }
      }
      QVERIFY2(spinner, name.data());
      QCOMPARE(spinner->orientation(), Qt::Vertical);
      QCOMPARE(spinner->minimum(), 0);
      QCOMPARE(spinner->maximum(), info.maximum);
      QCOMPARE(spinner->singleStep(), 1);
      QCOMPARE(spinner->pageStep(), 1);
      QVERIFY(!spinner->hasTracking());
      // The bar is inverted, so its value is the maximum minus the field's number; for example,
      // with a maximum of 255 and a field showing 0, the bar's value is 255.
      QCOMPARE(spinner->value(), info.maximum - edit->text().toInt());
    }
  }

  void terrainCaptionsSitBesideTheirFields() {
    // Captions are listed alphabetically, and each is paired with the index of the tile field it
    // describes, which differs from the caption index.
    const std::pair<const char*, int> pairs[] = {
        {"Desert", 0},   {"Forest", 3}, {"Glacier", 7}, {"Grass", 2}, {"Hills", 4},  {"Jungle", 9},
        {"Mountain", 5}, {"Ocean", 10}, {"Plains", 1},  {"Swamp", 8}, {"Tundra", 6},
    };
    for (int i = 0; i < 11; ++i) {
      const auto [caption, tile] = pairs[i];
      auto* label = control<QLabel>(QStringLiteral("lblTile(%1)").arg(i));
      auto* edit = control<QLineEdit>(QStringLiteral("numTile(%1)").arg(tile));
      QCOMPARE(label->text(), QString::fromLatin1(caption));
      // The caption's vertical centre must lie inside the field's height, and its left edge within
      // 40 pixels to the right of the field.
      const QRect l = label->geometry(), e = edit->geometry();
      QVERIFY2(
          l.center().y() > e.top() && l.center().y() < e.bottom() && l.left() > e.right() && l.left() < e.right() + 40,
          caption);
    }
  }

  void coloursAndFaces() {
    // The background is read from the scroll area's content widget, because that widget, not the
    // window, carries the palette.
    const QPalette window = window_->findChild<QScrollArea*>("scrollArea")->widget()->palette();
    QCOMPARE(window.color(QPalette::Window), QColor(0, 0, 64));
    QCOMPARE(control("chkTech(0)")->palette().color(QPalette::WindowText), QColor(224, 224, 199));
    QCOMPARE(control("lblFinalSup")->palette().color(QPalette::WindowText), QColor(255, 128, 0));
    QCOMPARE(control("lblFinalDem")->palette().color(QPalette::WindowText), QColor(255, 128, 0));
    QStringList bold;
    // Records the texts of the bold improvement boxes, so the comparison shows exactly which six
    // are bold and in what order.
    for (int i = 0; i < 13; ++i) {
      auto* box = control<QCheckBox>(QStringLiteral("chkImp(%1)").arg(i));
      if (box->font().bold()) bold << box->text();
    }
    QCOMPARE(bold, (QStringList{"Aqueduct", "Bank", "Cathedral", "MarketPlace", "Mass Transit", "Superhighway"}));
    // The terrain heading must use a larger font than the tile captions.
    QVERIFY(control("lblTerrain")->font().pointSizeF() > control("lblTile(0)")->font().pointSizeF());
  }

  void tabVisitsTheInputsInOrder() {
    const QStringList expected = [] {
      QStringList names{"cboName", "numCity", "numCitySize", "numHor(0)", "numVer(0)", "cboCiv", "numTechs"};
      // The tile order matches the alphabetical caption order checked in
      // terrainCaptionsSitBesideTheirFields.
      for (int tile : {0, 3, 7, 2, 4, 9, 5, 10, 1, 8, 6}) names << QStringLiteral("numTile(%1)").arg(tile);
      // The map width and height are hidden for a Medium map.
      names << "numRoads"
            << "numRiver"
            << "cboMapSize"
            << "numCont"
            << "numContSize";
      for (int i = 0; i < 12; ++i) names << QStringLiteral("chkTech(%1)").arg(i);
      for (int i = 0; i < 13; ++i) names << QStringLiteral("chkImp(%1)").arg(i);
      // The chain ends at Remove City, because the hidden Add and Calculate buttons take no focus.
      return names << "cmdRemove";
    }();
    // Starting from the name box and pressing Tab one time fewer than there are names records
    // every stop, so the comparison catches both a wrong order and any extra widget visited.
    nameBox()->setFocus(Qt::TabFocusReason);
    QStringList visited{focused()};
    for (int i = 1; i < expected.size(); ++i) {
      // Each Tab goes to whichever widget holds focus, as a real keyboard press would.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << focused();
    }
    QCOMPARE(visited, expected);
  }

  void keysReachingANumericField_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits") << "numCitySize"
                            << "12"
                            << "12";
    // Values above the field's maximum are clamped; both fields here show the same maximum of 255.
    QTest::newRow("above the maximum") << "numCitySize"
                                       << "300"
                                       << "255";
    QTest::newRow("many digits") << "numCity"
                                 << "99999"
                                 << "255";
    QTest::newRow("leading zeros") << "numRoads"
                                   << "007"
                                   << "7";
    // Letters, the minus sign, the dot and the space are dropped, leaving only the digits 1 and 2.
    QTest::newRow("letters and signs dropped") << "numTile(3)"
                                               << "1a-2. x"
                                               << "12";
    // The backspace character removes the last digit typed.
    QTest::newRow("backspace") << "numContSize"
                               << "123\b"
                               << "12";
  }
  void keysReachingANumericField() {
    QFETCH(QString, name);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QLineEdit* edit = control<QLineEdit>(name);
    typeInto(edit, keys);
    QCOMPARE(edit->text(), shown);
    // After every edit, the labels shown must equal the form's computed labels, so the window
    // refreshes the results as the text changes.
    QCOMPARE(formLabels(), shownLabels());
  }

  void editingShortcutsWorkAndEnterIsDropped() {
    QLineEdit* edit = field("numRoads");
    typeInto(edit, "12");
    // Return in a numeric field leaves the text unchanged.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->text(), QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit->selectedText(), QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString());
    QApplication::clipboard()->setText("5");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("5"));
    // A pasted value reaches the stored number, not just the displayed text.
    QCOMPARE(window_->form().store().unlisted.roads, 5);
    QCOMPARE(focused(), QStringLiteral("numRoads"));
    // Ctrl+Z undoes the edits of the field through the window's history,
    // which also knows the value stored.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    // One undo brings both the field and the store back to 0, not to the 12 typed earlier.
    QCOMPARE(edit->text(), QStringLiteral("0"));
    QCOMPARE(window_->form().store().unlisted.roads, 0);
    QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("5"));
    QCOMPARE(formLabels(), shownLabels());
  }

  // Ctrl+E brings up the Empire window from any field of the main window
  // and from the Empire window itself.
  void ctrlEOpensTheEmpireWindowWhereverTheFocusIs() {
    // The Empire window is looked up by object name among the main window's children each time it
    // is needed.
    const auto empire = [&] { return window_->findChild<QWidget*>(QStringLiteral("empireWindow")); };
    for (const char* name : {"numCitySize", "numRoads"}) {
      // The main window is reactivated before each field, so that Ctrl+E reaches that field inside
      // an active window.
      window_->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(window_.get()));
      QLineEdit* edit = field(name);
      edit->setFocus();
      QTest::keyClick(edit, Qt::Key_E, Qt::ControlModifier);
      QVERIFY2(empire() && empire()->isVisible(), name);
      empire()->hide();
    }
    empire()->show();
    empire()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(empire()));
    int shown = 0;
    // Counting the mnuEmpire triggers shows that Ctrl+E pressed inside the Empire window runs the
    // main window's action exactly once.
    connect(window_->findChild<QAction*>(QStringLiteral("mnuEmpire")), &QAction::triggered, [&] { ++shown; });
    QTest::keyClick(empire(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(shown, 1);
  }

  void keysAndWheelStepAField_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("wheel");
    QTest::addColumn<QString>("shown");
    // Every row starts from 12: Up and Down step by one, and Page Up on Roads stops at that
    // field's maximum of 21.
    QTest::newRow("up") << "numRoads" << int(Qt::Key_Up) << 0 << "13";
    QTest::newRow("down") << "numRoads" << int(Qt::Key_Down) << 0 << "11";
    QTest::newRow("page up, kept to the maximum") << "numRoads" << int(Qt::Key_PageUp) << 0 << "21";
    // Page Down takes City Size from 12 to 2.
    QTest::newRow("page down") << "numCitySize" << int(Qt::Key_PageDown) << 0 << "2";
    // The wheel values are angle deltas: 120 is one notch and steps by one, -240 steps down by
    // two, and 60 is not a full notch, so the value stays at 12.
    QTest::newRow("wheel up") << "numCitySize" << 0 << 120 << "13";
    QTest::newRow("wheel down two notches") << "numCitySize" << 0 << -240 << "10";
    QTest::newRow("half a notch does nothing") << "numCitySize" << 0 << 60 << "12";
  }
  void keysAndWheelStepAField() {
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(int, wheel);
    QFETCH(QString, shown);
    QLineEdit* edit = control<QLineEdit>(name);
    typeInto(edit, "12");
    if (key != 0) {
      QTest::keyClick(edit, static_cast<Qt::Key>(key));
    } else {
      const QPointF at(edit->width() / 2.0, edit->height() / 2.0);
      // The delta goes into the angle delta, with an empty pixel delta, at the field's centre.
      QWheelEvent event(at, edit->mapToGlobal(at), {}, QPoint(0, wheel), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      // sendEvent delivers the event at once, so the text can be checked on the next line.
      QApplication::sendEvent(edit, &event);
    }
    QCOMPARE(edit->text(), shown);
    QCOMPARE(formLabels(), shownLabels());
  }

  void theWindowFitsASmallScreen() {
    // At a scale of 2 a 1600 x 1000 screen holds 800 x 500 of the window's
    // pixels; what does not fit scrolls.
    QVERIFY(window_->findChild<QScrollArea*>("scrollArea"));
    // The smallest size the window accepts is the larger of its size hint and its minimum size;
    // both dimensions must fit within 800 x 500.
    const QSize least = window_->minimumSizeHint().expandedTo(window_->minimumSize());
    QVERIFY2(least.width() <= 800 && least.height() <= 500,
             qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
    window_->resize(800, 500);
    // The resize must take effect exactly, proving nothing forces the window to be larger.
    QCOMPARE(window_->size(), QSize(800, 500));
  }

  void pasteThatIsNotDigitsIsPutBack() {
    QLineEdit* edit = field("numCitySize");
    typeInto(edit, "7");
    QApplication::clipboard()->setText("1x");
    edit->selectAll();
    edit->paste();  // as the context menu does
    // A paste that is not all digits is rejected whole and the old 7 is restored, unlike typed
    // letters, which are dropped one by one.
    QCOMPARE(edit->text(), QStringLiteral("7"));
    QApplication::clipboard()->setText("42");
    edit->selectAll();
    edit->paste();
    QCOMPARE(edit->text(), QStringLiteral("42"));
    // The accepted paste reaches the form's stored text for City Size.
    QCOMPARE(window_->form().controls().text(ledgerwick::NumericField::CitySize), std::string("42"));
  }

  void enteringAFieldSelectsItsText_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("tab") << false;
    QTest::newRow("click") << true;
  }
  // Whether Roads is entered by Tab or by mouse click, its whole text must be selected, so the
  // next key replaces it.
  void enteringAFieldSelectsItsText() {
    QFETCH(bool, byMouse);
    QLineEdit* roads = field("numRoads");
    typeInto(roads, "12");
    QLineEdit* before = field("numTile(6)");  // Tundra comes just before Roads
    before->setFocus(Qt::OtherFocusReason);
    if (byMouse) {
      // The click lands near the left edge, where a plain click would place the cursor, yet the
      // whole text must still be selected.
      QTest::mouseClick(roads, Qt::LeftButton, {}, QPoint(3, roads->height() / 2));
    } else {
      QTest::keyClick(before, Qt::Key_Tab);
    }
    QCOMPARE(focused(), QStringLiteral("numRoads"));
    QCOMPARE(roads->selectedText(), QStringLiteral("12"));
    QTest::keyClicks(roads, "5");
    QCOMPARE(roads->text(), QStringLiteral("5"));
  }

  void spinnerArrowsStepTheValue() {
    QLineEdit* roads = field("numRoads");
    auto* spinner = control<QScrollBar>("vsbRoad");
    // Points 2 pixels from the top and 3 from the bottom hit the bar's two arrows.
    const QPoint upper(spinner->width() / 2, 2), lower(spinner->width() / 2, spinner->height() - 3);
    QTest::mouseClick(spinner, Qt::LeftButton, {}, upper);
    QTest::mouseClick(spinner, Qt::LeftButton, {}, upper);
    // Because the bar is inverted, the upper arrow raises the field: two clicks take Roads from 0
    // to 2.
    QCOMPARE(roads->text(), QStringLiteral("2"));
    QTest::mouseClick(spinner, Qt::LeftButton, {}, lower);
    QCOMPARE(roads->text(), QStringLiteral("1"));
    QTest::mouseClick(spinner, Qt::LeftButton, {}, lower);
    QTest::mouseClick(spinner, Qt::LeftButton, {}, lower);
    // Stepping down stops at 0; three lower clicks from 2 give 0, not -1.
    QCOMPARE(roads->text(), QStringLiteral("0"));
    typeInto(roads, "21");
    QTest::mouseClick(spinner, Qt::LeftButton, {}, upper);
    // At the maximum of 21, the upper arrow changes nothing and the bar rests at value 0.
    QCOMPARE(roads->text(), QStringLiteral("21"));
    QCOMPARE(spinner->value(), 0);
    QCOMPARE(formLabels(), shownLabels());
  }

  void draggedThumbCountsWhenLetGo() {
    QLineEdit* size = field("numCitySize");
    auto* spinner = control<QScrollBar>("vsbCitySize");
    // While the thumb is held, the field stays at 0, because the bar does not track its position.
    spinner->setSliderDown(true);
    spinner->setSliderPosition(200);
    QCOMPARE(size->text(), QStringLiteral("0"));
    spinner->setSliderDown(false);
    // On release the value is committed as 255 minus 200, which gives 55.
    QCOMPARE(size->text(), QStringLiteral("55"));
    QCOMPARE(spinner->value(), 200);
  }

  void enterInTheNameBoxAddsACity() {
    // Each Enter appends the typed name, makes it the current entry, and moves focus to City with
    // its 0 selected.
    typeCityAndPressEnter("Rome");
    typeCityAndPressEnter("Ostia");
    QCOMPARE(nameBox()->count(), 2);
    QCOMPARE(nameBox()->itemText(1), QStringLiteral("Ostia"));
    QCOMPARE(nameBox()->currentIndex(), 1);
    QCOMPARE(focused(), QStringLiteral("numCity"));
    QCOMPARE(field("numCity")->selectedText(), QStringLiteral("0"));
  }

  void leavingTheNameBoxAddsATypedCity_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("tab") << false;
    QTest::newRow("click elsewhere") << true;
  }
  void leavingTheNameBoxAddsATypedCity() {
    QFETCH(bool, byMouse);
    nameBox()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(nameBox(), "Ostia");
    if (byMouse) {
      QTest::mouseClick(field("numTechs"), Qt::LeftButton);
    } else {
      QTest::keyClick(nameBox(), Qt::Key_Tab);
    }
    // QTRY_COMPARE polls, because the focus moves to City only after queued events run; even a
    // click on Technologies ends with City focused.
    QTRY_COMPARE(focused(), QStringLiteral("numCity"));
    QCOMPARE(nameBox()->count(), 1);
    QCOMPARE(nameBox()->itemText(0), QStringLiteral("Ostia"));

    // Only a typed name is added.
    nameBox()->setFocus(Qt::TabFocusReason);
    // Leaving the name box without typing must not add a second entry.
    QTest::keyClick(nameBox(), Qt::Key_Tab);
    QApplication::processEvents();
    QCOMPARE(nameBox()->count(), 1);
  }

  void typingInsideASelectedNameKeepsTheCursor() {
    typeCityAndPressEnter("Rome");
    nameBox()->setFocus(Qt::TabFocusReason);
    // After Rome is added, End then Left puts the cursor before the final e; each typed letter
    // must go in at the cursor, giving Romxe and then Romxye.
    QTest::keyClick(nameBox(), Qt::Key_End);
    QTest::keyClick(nameBox(), Qt::Key_Left);
    QTest::keyClicks(nameBox(), "x");
    QCOMPARE(nameBox()->currentText(), QStringLiteral("Romxe"));
    QTest::keyClicks(nameBox(), "y");
    QCOMPARE(nameBox()->currentText(), QStringLiteral("Romxye"));
  }

  void namesTheFileCannotHoldAreRefused() {
    nameBox()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(nameBox(), "Foo;Bar:Baz");
    // Semicolons and colons are dropped as they are typed, and the status bar names the refused
    // character.
    QCOMPARE(nameBox()->currentText(), QStringLiteral("FooBarBaz"));
    QVERIFY(window_->statusBar()->currentMessage().contains(QStringLiteral("\";\"")));
    nameBox()->lineEdit()->selectAll();
    QTest::keyClick(nameBox(), Qt::Key_Backspace);
    for (const QChar c : QStringLiteral("Łódź")) {  // keyClicks takes ASCII only
      // The key code is 0 and only the text is set, so the event carries just the character.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(nameBox()->lineEdit(), &press);
    }
    // Characters outside Windows-1252 are dropped and the status bar says why, leaving ód.
    QCOMPARE(nameBox()->currentText(), QStringLiteral("ód"));
    QVERIFY(window_->statusBar()->currentMessage().contains(QStringLiteral("Windows-1252")));
    QTest::keyClick(nameBox(), Qt::Key_Return);
    QCOMPARE(nameBox()->itemText(0), QStringLiteral("ód"));
  }

  void choosingAnEntryShowsThatCity() {
    typeCityAndPressEnter("Rome");
    typeInto(field("numCitySize"), "5");
    typeCityAndPressEnter("Ostia");
    // A new city starts with empty fields, and Up in the name box brings back the earlier city's
    // own City Size of 5.
    QCOMPARE(field("numCitySize")->text(), QStringLiteral("0"));
    nameBox()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(nameBox(), Qt::Key_Up);
    QCOMPARE(nameBox()->currentText(), QStringLiteral("Rome"));
    QCOMPARE(field("numCitySize")->text(), QStringLiteral("5"));
    QCOMPARE(formLabels(), shownLabels());

    // Remove deletes the current city, and the remaining city becomes current.
    control<QPushButton>("cmdRemove")->click();
    QCOMPARE(nameBox()->count(), 1);
    QCOMPARE(nameBox()->currentText(), QStringLiteral("Ostia"));
  }

  void choicesAndTicksReachTheForm() {
    auto* sizes = control<QComboBox>("cboMapSize");
    sizes->setFocus(Qt::TabFocusReason);
    QTest::keyClick(sizes, Qt::Key_Down);  // Large
    // Large does not show the custom width field.
    QVERIFY(!field("numHor(1)")->isVisible());
    QTest::keyClick(sizes, Qt::Key_Down);  // Custom
    QCOMPARE(sizes->currentText(), QStringLiteral("Custom"));
    for (const char* name : {"numHor(1)", "vsbHor(1)", "lblLoc(0)", "numVer(1)", "vsbVer(1)", "lblLoc(3)"}) {
      QVERIFY2(control(name)->isVisible(), name);
    }
    // Choosing Custom shows the width and height fields, filled with 150 and 120.
    QCOMPARE(field("numHor(1)")->text(), QStringLiteral("150"));
    QCOMPARE(field("numVer(1)")->text(), QStringLiteral("120"));

    typeInto(field("numCitySize"), "9");
    auto* civs = control<QComboBox>("cboCiv");
    civs->setFocus(Qt::TabFocusReason);
    QTest::keyClick(civs, Qt::Key_Down);
    // One Down in the civilization box selects index 1 in the form's inputs.
    QCOMPARE(window_->form().controls().inputs.civ, 1);
    QCOMPARE(field("numCitySize")->text(), QStringLiteral("0"));  // a new civilization clears the city

    auto* industry = control<QCheckBox>("chkTech(6)");
    QTest::mouseClick(industry, Qt::LeftButton);
    // A click on technology 6 sets that technology in the form's inputs.
    QVERIFY(window_->form().controls().inputs.techs[6] != 0);
    QCOMPARE(formLabels(), shownLabels());
  }

  void hiddenAddCityButtonAsksUntilGivenAName() {
    using ledgerwick::ui::testing::whenModalOpens;
    QStringList asked;
    // The handler for the second dialog is registered inside the first handler, before the first
    // dialog is accepted.
    whenModalOpens<QInputDialog>([&](QInputDialog& first) {
      asked << first.windowTitle() + " / " + first.labelText();
      whenModalOpens<QInputDialog>([&](QInputDialog& second) {
        asked << second.windowTitle() + " / " + second.labelText();
        second.setTextValue(" Antium");
        second.accept();
      });
      // A name of only spaces is refused and the question is asked again with the same title and
      // label.
      first.setTextValue("   ");
      first.accept();
    });
    control<QPushButton>("cmdAdd")->click();
    QCOMPARE(asked, QStringList(2, "New City / Enter the Name of the New City"));
    QCOMPARE(nameBox()->count(), 1);
    // A name with other text keeps its leading space unchanged.
    QCOMPARE(nameBox()->itemText(0), QStringLiteral(" Antium"));
  }

  // A city typed in has no saved game behind it: the block shows only the
  // game's rule estimated from the fields, or why there is none.
  void theGameAnswerBlockEstimatesFromTheFields() {
    typeCityAndPressEnter("Rome");
    typeInto(field("numCitySize"), "6");
    // For a typed city, the stored, schedule and next-turn labels stay hidden, while the estimate
    // is shown.
    for (const char* name : {"lblGameStoredSup", "lblGameStoredDem", "lblGameSchedule", "lblGameNextSup"}) {
      QVERIFY2(control<QLabel>(name)->isHidden(), name);
    }
    QVERIFY(control<QLabel>("lblGameEstSup")->isVisible());
    QVERIFY(control<QLabel>("lblGameEstSup")->text().startsWith("Estimated supply: "));
    QVERIFY(control<QLabel>("lblGameNote")->isHidden());
    typeInto(field("numCitySize"), "200");  // more than the game holds
    // A City Size above what the game holds hides the estimate, and the note names the field at
    // fault.
    QVERIFY(control<QLabel>("lblGameEstSup")->isHidden());
    QVERIFY(control<QLabel>("lblGameNote")->text().contains("City Size"));
  }

  void aFailedCalculationSaysWhy() {
    auto* error = control<QLabel>("lblCalcError");
    QVERIFY(error->text().isEmpty());
    auto* sizes = control<QComboBox>("cboMapSize");
    sizes->setFocus(Qt::TabFocusReason);
    // End selects the last map size, Custom, so the width and height fields can be set.
    QTest::keyClick(sizes, Qt::Key_End);  // Custom
    // A one-tile map with the city far outside it overflows a rule.
    for (const auto& [name, text] : {std::pair{"numHor(1)", "1"},
                                     {"numVer(1)", "1"},
                                     {"numHor(0)", "32767"},
                                     {"numVer(0)", "32767"},
                                     {"numTechs", "361"}}) {
      typeInto(field(name), text);
    }
    QVERIFY(!window_->form().controls().calculationError.empty());
    // The label shows the form's calculation error text exactly.
    QCOMPARE(error->text(), qs(window_->form().controls().calculationError));
    // Moving the city back inside the map clears both the error and its label.
    typeInto(field("numHor(0)"), "5");
    typeInto(field("numVer(0)"), "5");
    QVERIFY(error->text().isEmpty());
  }

  void resultLabelsWidenForLongTexts() {
    // The result widgets are built alone in a plain column, so no window layout can influence
    // their widths.
    QWidget column;
    auto* layout = new QVBoxLayout(&column);
    ledgerwick::ui::ResultLabelWidgets results(&column);
    results.addSideTo(ledgerwick::Side::Supply, *layout);
    results.addSideTo(ledgerwick::Side::Demand, *layout);
    ledgerwick::ResultLabels labels;
    for (int c = 0; c < kCommodityCount; ++c) {
      // The lowest 32-bit integer gives the longest score text for each commodity.
      labels[ledgerwick::Side::Supply].scores[c] = std::string(kCommodityNames[c]) + ": -2147483648";
      labels[ledgerwick::Side::Demand].scores[c] = std::string(kCommodityNames[c]) + ": 7";
    }
    labels[ledgerwick::Side::Supply].final = labels[ledgerwick::Side::Demand].top3 = "Final: Uranium, Uranium, Uranium";
    labels[ledgerwick::Side::Supply].wildcard = "WildCard: Uranium";
    results.show(labels);
    for (auto* label : column.findChildren<QLabel*>()) {
      // Each label must be at least as wide as its text's pixel advance, so no text is cut off.
      QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
    }
    // The longest score is shown in full, not elided.
    QCOMPARE(column.findChild<QLabel*>("lblSupCom(15)")->text(), QStringLiteral("Uranium: -2147483648"));
  }
};

// QTEST_MAIN supplies main and the QApplication that these widget tests need.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
