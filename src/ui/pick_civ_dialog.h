// frmPickCiv: asks which colour the player's own civilization has, when a
// saved game does not say which player is the human one, naming beside
// each colour the civilization the game gives it.  Only a choice made from
// the opened list counts; closing the window chooses nothing.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace ledgerwick::ui {

// The colour list: remembers whether the user opened it, so that an entry
// reached with the arrow keys while it is closed is not taken as a choice.
class ColourList : public QComboBox {
 public:
  explicit ColourList(QWidget* parent = nullptr) : QComboBox(parent) {}
  bool wasOpened() const { return opened_; }
  void forgetOpening() { opened_ = false; }
  void showPopup() override;

 private:
  bool opened_ = false;
};

class PickCivDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PickCivDialog(QWidget* parent = nullptr);

  // Lists the colours of the players whose bits are set, in bit order, each
  // with its civilization where `civNames` (by player) names one.
  void listColoursOf(std::uint8_t mask, const QStringList& civNames = {});
  // The player number chosen, nothing until a choice was made.
  std::optional<int> chosenPlayer() const { return chosen_; }
  ColourList& list() { return *list_; }

  // Shows the dialog modally; the player chosen, or nothing when it was closed.
  static std::optional<int> choose(QWidget* parent, std::uint8_t mask, const QStringList& civNames = {});

 private:
  void onListClicked(int row);

  ColourList* list_;
  std::optional<int> chosen_;
};

}  // namespace ledgerwick::ui
