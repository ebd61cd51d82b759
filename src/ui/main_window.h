// frmTrade, the program's window: a thin view over TradeForm.  Every user
// action goes to the form; afterwards the whole window is drawn again from
// what the form says the controls show, with their signals blocked, so a
// value set here never comes back as a user action.
#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>
#include <optional>

#include "compare/saved_game_comparison.h"
#include "files/saved_game/saved_game.h"
#include "form/trade_form.h"
#include "ui/window_layout.h"

class QAction;
class QTimer;
class QMenu;
class QSettings;

namespace ledgerwick {
struct Empire;
}

namespace ledgerwick::ui {

class EmpirePlanner;
class EmpireWindow;
class FileCommands;
class FollowPanel;
class SaveFollower;
struct FollowedSave;

inline constexpr const char* kWindowCaption = "Zentrop's Ledgerwick v1.012";
inline constexpr const char* kGeometryKey = "windowGeometry";

class MainWindow : public QMainWindow {
 public:
  // With settings, the window keeps its geometry, the recent files and the
  // last folder there; without, it starts the same every time.
  explicit MainWindow(QSettings* settings = nullptr, QWidget* parent = nullptr);
  ~MainWindow() override;

  const TradeForm& form() const { return form_; }
  FileCommands& fileCommands() { return *files_; }
  // Opens a city list or a saved game, as a drop or File > Open Recent does.
  void openFile(const QString& path);
  // View > Empire: the Empire window, brought up to date and shown.
  EmpireWindow& showEmpire();
  // The Empire window shows the list as it is: no edit waits to reach it and
  // no plan is being made for it.
  bool empireReady() const;

  // File > Follow Saved Games: opens each saved game written into the
  // folder, as File > Open would, and says in the "Since the last save"
  // panel what changed.
  void followSavedGames(const QString& folder);
  void stopFollowing();
  bool following() const;
  FollowPanel& followPanel();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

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
  void buildMenus();
  void fillRecentMenu();
  void showAbout();
  void askForNewCity();
  void refuseName(const std::string& problem);
  void fitToScreen();
  void render();
  void refreshEmpire();
  void chooseFolderToFollow();
  void showFollowedSave(const FollowedSave& save);
  // The Empire window and its planner, made hidden the first time either is
  // needed: following plans each save there too.
  void makeEmpire();
  void planShown(const Empire* empire, const QString& problem);

  TradeForm form_;
  WindowControls controls_;
  QSettings* settings_;
  FileCommands* files_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QAction* undo_ = nullptr;
  EmpireWindow* empire_ = nullptr;
  std::unique_ptr<EmpirePlanner> planner_;  // a member: it waits for its thread before the windows go
  QTimer* empireRefresh_ = nullptr;         // brings the Empire window up to date once edits pause
  TradeStore empireStore_;                  // the list the Empire window shows
  std::shared_ptr<const PlanWorld> empireWorld_;
  QAction* redo_ = nullptr;
  QAction* follow_ = nullptr;
  SaveFollower* follower_ = nullptr;
  FollowPanel* followPanel_ = nullptr;
  // The save shown last while following, which the next is compared with.
  std::shared_ptr<const SavedGame> followedGame_;
  std::shared_ptr<const PlanWorld> followedWorld_;
  // A followed save shown, waiting for its plan before the panel lists it
  // with the best delivery now.
  struct SaveAwaitingPlan {
    QString file;
    std::optional<SavedGameComparison> sinceLast;
    int viewer = -1;
  };
  std::optional<SaveAwaitingPlan> awaitingPlan_;
};

// Qt's Fusion style everywhere, so the window's colours look the same on
// every system.
void useWindowStyle();

}  // namespace ledgerwick::ui
