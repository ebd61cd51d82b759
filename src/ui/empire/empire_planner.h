// Keeps the Empire window's plan up to date without holding up the main
// window: the empire of a list (a second or more on a large saved game) is
// built on a thread of its own from copies of what the form shows, so the
// form goes on taking edits meanwhile.
#pragma once

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "empire/empire.h"

class QTimer;

namespace ledgerwick::ui {

class EmpireWindow;

class EmpirePlanner : public QObject {
 public:
  // What builds an empire; the tests slow it down.  It runs on the planner's
  // thread and may throw.
  using Builder = std::function<Empire(const TradeStore& store, const PlanWorld* savedWorld)>;

  explicit EmpirePlanner(EmpireWindow& window, Builder builder = defaultBuilder());
  // Waits for an empire being built: its thread reads the planner.
  ~EmpirePlanner() override;

  // The window is to show the empire of the store (and of the saved game's
  // world, when the list came from one).  One empire is built at a time: a
  // request while one is built waits for it, and replaces an older waiting
  // one; only the latest request's empire is shown.
  void plan(TradeStore store, std::shared_ptr<const PlanWorld> savedWorld);
  // The window is to show no plan, and why; whatever is being built is not
  // shown.
  void showNoPlan(const std::string& why);
  // The window shows what the latest request asked for.
  bool ready() const { return shown_ == latest_; }
  // Told of each outcome as the window shows it: the empire, or nothing and
  // the window's "No plan: ..." reason.  What the main window's "Since the
  // last save" panel says of the best delivery comes from here.
  using ShownListener = std::function<void(const Empire* empire, const QString& problem)>;
  void setShownListener(ShownListener listener) { shownListener_ = std::move(listener); }

  static Builder defaultBuilder();

 private:
  struct Request {
    TradeStore store;
    std::shared_ptr<const PlanWorld> savedWorld;
    int generation = 0;
  };
  struct Outcome {
    std::shared_ptr<const Empire> empire;
    std::exception_ptr failure;
  };

  void start(Request request);
  void finish(int generation, const Outcome& outcome);
  void show(const Outcome& outcome);

  EmpireWindow& window_;
  const Builder builder_;
  ShownListener shownListener_;
  QTimer* slow_;  // shows that the plan is being made once it takes a while
  std::thread worker_;
  std::optional<Request> waiting_;
  int latest_ = 0;  // the generation of the latest request
  int shown_ = 0;   // the generation the window shows
};

}  // namespace ledgerwick::ui
