// The player-colour dialog: its list, and which selections count as the
// player's choice.
#include <QAbstractItemView>
#include <QLabel>
#include <QtTest>

#include "ui/pick_civ_dialog.h"
#include "ui_test_helpers.h"

using ledgerwick::ui::PickCivDialog;
using ledgerwick::ui::testing::whenModalOpens;

// Qt Test runs each private slot as a test, and a slot ending in _data feeds its rows, one run per
// row, to the slot of the same name without the suffix.
class PickCivDialogTest : public QObject {
  Q_OBJECT

 private:
  // Collects the combo box's item texts in list order, so that a whole list can be checked with
  // one QCOMPARE.
  static QStringList entries(PickCivDialog& dialog) {
    QStringList texts;
    for (int i = 0; i < dialog.list().count(); ++i) texts << dialog.list().itemText(i);
    return texts;
  }

 private slots:
  // Bit k of the mask is player k, listed in bit order: 0x06 sets bits 1 and 2 (White, Green), and
  // 0x81 sets bits 0 and 7 (Red, Purple). A mask of 0x00 gives an empty list.
  void listsTheColoursOfTheMask_data() {
    QTest::addColumn<int>("mask");
    QTest::addColumn<QStringList>("colours");
    QTest::newRow("two players") << 0x06 << QStringList{"White", "Green"};
    QTest::newRow("last bit") << 0x81 << QStringList{"Red", "Purple"};
    QTest::newRow("every player") << 0xFF << QStringList{"Red",    "White",      "Green",  "Dark Blue",
                                                         "Yellow", "Light Blue", "Orange", "Purple"};
    QTest::newRow("nobody") << 0x00 << QStringList{};
  }
  void listsTheColoursOfTheMask() {
    QFETCH(int, mask);
    QFETCH(QStringList, colours);
    PickCivDialog dialog;
    dialog.listColoursOf(static_cast<std::uint8_t>(mask));
    QCOMPARE(entries(dialog), colours);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose Your Civ's Color"));
    QCOMPARE(dialog.findChild<QLabel*>()->text(), QStringLiteral("Your Color"));
    QCOMPARE(dialog.list().objectName(), QStringLiteral("cboCiv"));
    QVERIFY(!dialog.list().isEditable());
  }

  // The title bar has room for the whole question, and each colour names
  // its civilization where the game says.
  void theCaptionAndTheCivilizationsShow() {
    PickCivDialog dialog;
    // The names are indexed by player. 0x86 selects players 1, 2 and 7, so White and Purple take
    // the Babylonians and Vikings, Green's empty name adds nothing, and Barbarians at index 0 is
    // never listed.
    dialog.listColoursOf(0x86, {"Barbarians", "Babylonians", "", "", "", "", "", "Vikings"});
    QCOMPARE(entries(dialog), (QStringList{"White (Babylonians)", "Green", "Purple (Vikings)"}));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QFontMetrics caption(QApplication::font("QMdiSubWindowTitleBar"));
    // The width must hold the title plus three line heights, under both the title-bar font and the
    // dialog's own font.
    QVERIFY(dialog.width() >= caption.horizontalAdvance(dialog.windowTitle()) + 3 * caption.height());
    const QFontMetrics body(dialog.font());
    QVERIFY(dialog.width() >= body.horizontalAdvance(dialog.windowTitle()) + 3 * body.height());
  }

  void aClickInTheOpenedListIsTheChoice() {
    PickCivDialog dialog;
    dialog.listColoursOf(0x86);  // White, Green, Purple
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.list().showPopup();
    QAbstractItemView* view = dialog.list().view();
    // The popup may become visible only after events are processed, so QTRY_VERIFY retries until
    // it shows.
    QTRY_VERIFY(view->isVisible());
    // Row 2 of the popup is Purple, the third set bit of 0x86, so the chosen player is 7, not the
    // row index.
    const QRect purple = view->visualRect(view->model()->index(2, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, purple.center());
    QCOMPARE(dialog.chosenPlayer(), std::optional<int>(7));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
  }

  void aSelectionWithTheListClosedIsNotTaken() {
    PickCivDialog dialog;
    dialog.listColoursOf(0x06);
    dialog.show();
    // This waits for an active window rather than an exposed one, because the key press below
    // needs keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.list().setFocus();
    // With the list closed, Down moves the current item to Green, but that is not taken as a
    // choice and the dialog stays open.
    QTest::keyClick(&dialog.list(), Qt::Key_Down);
    QCOMPARE(dialog.list().currentText(), QStringLiteral("Green"));
    QCOMPARE(dialog.chosenPlayer(), std::nullopt);
    QVERIFY(dialog.isVisible());
  }

  void closingChoosesNobody() {
    // The action must be armed before choose() is called, since choose() blocks in the modal loop.
    // Closing the dialog instead of choosing gives no player.
    whenModalOpens<PickCivDialog>([](PickCivDialog& dialog) { dialog.close(); });
    QCOMPARE(PickCivDialog::choose(nullptr, 0x06), std::nullopt);
  }
};

QTEST_MAIN(PickCivDialogTest)
#include "test_pick_civ_dialog.moc"
