// File > Follow Saved Games: the window opens each saved game the game
// writes into a folder, through the same path as File > Open, keeps the
// city shown, and says in the "Since the last save" panel what changed and
// what to deliver now.  Following reads and never writes; a list with
// unsaved changes is replaced only if the user says so.
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <algorithm>
#include <utility>

#include "compare/saved_game_comparison.h"
#include "empire/plan_summary.h"
#include "ui/file_commands.h"
#include "ui/follow_panel.h"
#include "ui/main_window.h"
#include "ui/save_follower.h"

namespace ledgerwick::ui {
namespace {

constexpr auto kFollowFolderKey = "followFolder";
constexpr auto kFollowCaption = "&Follow Saved Games...";
constexpr auto kStopCaption = "Stop &Following";

}  // namespace

FollowPanel& MainWindow::followPanel() {
  if (!followPanel_) {
    followPanel_ = new FollowPanel(this);
    addDockWidget(Qt::RightDockWidgetArea, followPanel_);
    connect(&followPanel_->stopButton(), &QPushButton::clicked, this, [this] { stopFollowing(); });
  }
  return *followPanel_;
}

bool MainWindow::following() const { return follower_ && follower_->following(); }

void MainWindow::chooseFolderToFollow() {
  const QString last = settings_ ? settings_->value(kFollowFolderKey).toString() : QString();
  const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Follow Saved Games"), last);
  if (!folder.isEmpty()) followSavedGames(folder);
}

void MainWindow::followSavedGames(const QString& folder) {
  if (!follower_) follower_ = new SaveFollower([this](const FollowedSave& save) { showFollowedSave(save); }, this);
  followedGame_.reset();
  followedWorld_.reset();
  follower_->start(folder);
  if (settings_) settings_->setValue(kFollowFolderKey, follower_->folder());
  followPanel().setFolder(QDir::toNativeSeparators(follower_->folder()));
  followPanel_->show();
  follow_->setText(QString::fromLatin1(kStopCaption));
}

void MainWindow::stopFollowing() {
  if (follower_) follower_->stop();
  if (followPanel_) followPanel_->setFolder({});
  follow_->setText(QString::fromLatin1(kFollowCaption));
}

// The plan the Empire window's planner made for the save shown: its best
// delivery, or why there is no plan, comes with the save into the panel.
void MainWindow::planShown(const Empire* empire, const QString& problem) {
  if (!awaitingPlan_) return;
  const SaveAwaitingPlan save = *std::exchange(awaitingPlan_, std::nullopt);
  const QString bestNow = empire ? QString::fromStdString(bestNowText(*empire, {})) : problem;
  followPanel().addSave(save.file, save.sinceLast ? &*save.sinceLast : nullptr, save.viewer, bestNow);
}

void MainWindow::showFollowedSave(const FollowedSave& save) {
  const QString file = QFileInfo(save.path).fileName();
  // Another game's save is never shown in place of this one.
  if (followedGame_) {
    const SavedGameComparison check = compareSavedGames({*followedGame_}, {*save.game}, 0);
    if (!check.sameGame) {
      followPanel().addNote(QStringLiteral("%1 is a save of another game (%2): not shown.")
                                .arg(file, QString::fromStdString(check.differentBecause)));
      return;
    }
  }
  const int selected = form_.controls().selectedCity;
  const auto& before = form_.store().cities;
  const std::string shownCity = selected >= 0 && selected < static_cast<int>(before.size())
                                    ? before[static_cast<std::size_t>(selected)].name
                                    : "";
  if (!files_->open(save.path)) {
    followPanel().addNote(QStringLiteral("%1 not shown: the list was kept.").arg(file));
    return;
  }
  // The same city as before, found by its name in the new list.
  const auto& after = form_.store().cities;
  const auto same = std::find_if(after.begin(), after.end(), [&](const City& city) { return city.name == shownCity; });
  if (!shownCity.empty() && same != after.end()) act([&] { form_.chooseCity(static_cast<int>(same - after.begin())); });

  const int viewer = form_.store().humanPlayer;
  std::optional<SavedGameComparison> sinceLast;
  if (followedGame_ && viewer >= 0) {
    sinceLast =
        compareSavedGames({*followedGame_, followedWorld_.get()}, {*save.game, form_.savedWorld().get()}, viewer);
  }
  followedGame_ = save.game;
  followedWorld_ = form_.savedWorld();
  // A save whose plan never came (a later one took its place) is listed
  // without a best delivery: that plan is no longer the game's.
  if (awaitingPlan_) planShown(nullptr, {});
  awaitingPlan_ = SaveAwaitingPlan{file, std::move(sinceLast), viewer};
  makeEmpire();
  refreshEmpire();
}

}  // namespace ledgerwick::ui
