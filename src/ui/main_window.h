// frmTrade, the program's window: a thin view over TradeForm.  Every user
// action goes to the form; afterwards the whole window is drawn again from
// what the form says the controls show, with their signals blocked, so a
// value set here never comes back as a user action.
#pragma once

#include <QMainWindow>

#include "form/trade_form.h"
#include "ui/window_layout.h"

namespace ledgerwick::ui {

class FileCommands;

inline constexpr const char* kWindowCaption = "Zentrop's Ledgerwick v1.012";

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  const TradeForm& form() const { return form_; }
  FileCommands& fileCommands() { return *files_; }

 private:
  template <typename Action>
  void act(Action&& action) {
    action();
    render();
  }
  void connectSpinField(NumericField field);
  void connectCheckBoxes();
  void connectChoices();
  void connectCityList();
  void buildMenu();
  void askForNewCity();
  void render();

  TradeForm form_;
  WindowControls controls_;
  FileCommands* files_ = nullptr;
};

// Qt's Fusion style everywhere, so the window's colours look the same on
// every system.
void useWindowStyle();

}  // namespace ledgerwick::ui
