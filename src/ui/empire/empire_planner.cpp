#include "ui/empire/empire_planner.h"

#include <QTimer>
#include <new>
#include <utility>

#include "core/ledgerwick_error.h"
#include "ui/empire/empire_window.h"

namespace ledgerwick::ui {
namespace {

// A plan that comes at once shows no sign of work: no flicker while typing.
constexpr int kShowPlanningAfterMs = 250;

}  // namespace

EmpirePlanner::EmpirePlanner(EmpireWindow& window, Builder builder)
    : window_(window), builder_(std::move(builder)), slow_(new QTimer(this)) {
  slow_->setSingleShot(true);
  slow_->setInterval(kShowPlanningAfterMs);
  connect(slow_, &QTimer::timeout, this, [this] { window_.setPlanning(true); });
}

EmpirePlanner::~EmpirePlanner() {
  // Its outcome, if already posted, goes with this object.
  if (worker_.joinable()) worker_.join();
}

EmpirePlanner::Builder EmpirePlanner::defaultBuilder() {
  return [](const TradeStore& store, const PlanWorld* savedWorld) { return buildEmpire(store, savedWorld); };
}

void EmpirePlanner::plan(TradeStore store, std::shared_ptr<const PlanWorld> savedWorld) {
  Request request{std::move(store), std::move(savedWorld), ++latest_};
  if (!slow_->isActive()) slow_->start();
  if (worker_.joinable()) {
    waiting_ = std::move(request);
  } else {
    start(std::move(request));
  }
}

void EmpirePlanner::showNoPlan(const std::string& why) {
  latest_++;
  waiting_.reset();
  show({std::make_shared<const Empire>(), std::make_exception_ptr(LedgerwickError(why))});
}

void EmpirePlanner::start(Request request) {
  worker_ = std::thread([this, request = std::move(request)] {
    Outcome outcome;
    try {
      outcome.empire = std::make_shared<const Empire>(builder_(request.store, request.savedWorld.get()));
    } catch (...) {
      outcome.failure = std::current_exception();
    }
    QMetaObject::invokeMethod(
        this, [this, generation = request.generation, outcome] { finish(generation, outcome); }, Qt::QueuedConnection);
  });
}

void EmpirePlanner::finish(int generation, const Outcome& outcome) {
  worker_.join();
  if (waiting_) {
    start(*std::exchange(waiting_, std::nullopt));
  } else if (generation == latest_) {
    show(outcome);
  }
}

void EmpirePlanner::show(const Outcome& outcome) {
  shown_ = latest_;
  slow_->stop();
  window_.setPlanning(false);
  if (!outcome.failure) {
    window_.setEmpire(outcome.empire);
    if (shownListener_) shownListener_(outcome.empire.get(), {});
    return;
  }
  // A saved game is planned as a saved game or not at all: nothing of
  // another file stays shown, and the main window works on.
  const auto noPlan = [&](const QString& why) {
    const QString problem = QStringLiteral("No plan: %1").arg(why);
    window_.setEmpire(std::make_shared<const Empire>());
    window_.setProblem(problem);
    if (shownListener_) shownListener_(nullptr, problem);
  };
  try {
    std::rethrow_exception(outcome.failure);
  } catch (const LedgerwickError& e) {
    noPlan(QString::fromStdString(e.what()));
  } catch (const std::bad_alloc&) {
    noPlan(QStringLiteral("not enough memory"));
  }
  // Anything else is a fault of the program, for the application to report.
}

}  // namespace ledgerwick::ui
