/*
 * Builds the modal dialog that asks for a colour: a label and a ColourList in one row.
 * listColoursOf adds one entry per set bit of the mask and stores the player number as each
 * entry's item data. choose runs the dialog with exec. onListClicked accepts an activation only if
 * the popup was opened first; it then stores the player and closes the dialog. Closing the window
 * any other way leaves chosenPlayer empty.
 */
#include "ui/pick_civ_dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

#include "files/saved_game/human_player.h"

namespace ledgerwick::ui {
namespace {

// Room in a title bar besides the caption, in lines of text: the icon and
// the buttons a window manager puts there.
constexpr int kTitleBarControls = 6;

QString colourName(int player) {
  const std::string_view name = kPlayerColourNames[player];
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

void ColourList::showPopup() {
  opened_ = true;
  QComboBox::showPopup();
}

PickCivDialog::PickCivDialog(QWidget* parent) : QDialog(parent), list_(new ColourList(this)) {
  setObjectName(QStringLiteral("frmPickCiv"));
  setWindowTitle(QStringLiteral("Choose Your Civ's Color"));
  setModal(true);
  auto* label = new QLabel(QStringLiteral("Your Color"), this);
  list_->setObjectName(QStringLiteral("cboCiv"));
  list_->setEditable(false);
  list_->setMinimumContentsLength(10);
  label->setBuddy(list_);
  auto* row = new QHBoxLayout(this);
  row->addWidget(label);
  row->addWidget(list_, 1);
  connect(list_, &QComboBox::activated, this, &PickCivDialog::onListClicked);
  // Wide enough that the title bar shows the whole question.
  const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
  // The title's text width plus six line heights for the icon and buttons; with a 12-pixel line
  // that adds 72 pixels.
  setMinimumWidth(metrics.horizontalAdvance(windowTitle()) + kTitleBarControls * metrics.height());
}

void PickCivDialog::listColoursOf(std::uint8_t mask, const QStringList& civNames) {
  list_->clear();
  for (const int player : playersOfMask(mask)) {
    const QString civ = civNames.value(player);
    list_->addItem(civ.isEmpty() ? colourName(player) : QStringLiteral("%1 (%2)").arg(colourName(player), civ), player);
  }
}

void PickCivDialog::onListClicked(int row) {
  const bool fromOpenedList = list_->wasOpened();
  // Cleared on every activation, so the next one counts only if the list is opened again.
  list_->forgetOpening();
  if (!fromOpenedList || row < 0) return;
  chosen_ = list_->itemData(row).toInt();
  accept();
}

std::optional<int> PickCivDialog::choose(QWidget* parent, std::uint8_t mask, const QStringList& civNames) {
  PickCivDialog dialog(parent);
  dialog.listColoursOf(mask, civNames);
  dialog.exec();
  return dialog.chosenPlayer();
}

}  // namespace ledgerwick::ui
