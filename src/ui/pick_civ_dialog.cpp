#include "ui/pick_civ_dialog.h"

#include <QHBoxLayout>
#include <QLabel>

#include "files/saved_game/human_player.h"

namespace ledgerwick::ui {
namespace {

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
}

void PickCivDialog::listColoursOf(std::uint8_t mask) {
  list_->clear();
  for (const int player : playersOfMask(mask)) list_->addItem(colourName(player), player);
}

void PickCivDialog::onListClicked(int row) {
  const bool fromOpenedList = list_->wasOpened();
  list_->forgetOpening();
  if (!fromOpenedList || row < 0) return;
  chosen_ = list_->itemData(row).toInt();
  accept();
}

std::optional<int> PickCivDialog::choose(QWidget* parent, std::uint8_t mask) {
  PickCivDialog dialog(parent);
  dialog.listColoursOf(mask);
  dialog.exec();
  return dialog.chosenPlayer();
}

}  // namespace ledgerwick::ui
