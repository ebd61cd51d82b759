// The Empire window's plan made in the background: only the latest
// request's plan is shown, one plan is made at a time, a slow plan shows
// that it is being made, a failed one shows why, and a planner that goes
// while a plan is being made waits for it.
#include <QLabel>
#include <QProgressBar>
#include <QTableView>
#include <QtTest>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "core/ledgerwick_error.h"
#include "empire/city_columns.h"
#include "store_helpers.h"
#include "ui/empire/empire_planner.h"
#include "ui/empire/empire_window.h"

using ledgerwick::Empire;
using ledgerwick::LedgerwickError;
using ledgerwick::PlanWorld;
using ledgerwick::TradeStore;
using ledgerwick::ui::EmpirePlanner;
using ledgerwick::ui::EmpireWindow;

namespace {

TradeStore listOf(std::initializer_list<std::string> names) {
  TradeStore store;
  ledgerwick::setCities(store, names);
  return store;
}

// Builds the real empire once the test opens it, and tells which lists it
// was asked for.
class GatedBuilder {
 public:
  EmpirePlanner::Builder builder() {
    return [this](const TradeStore& store, const PlanWorld* world) {
      std::unique_lock lock(mutex_);
      asked_.push_back(ledgerwick::cityNames(store));
      opened_.wait(lock, [this] { return open_; });
      return ledgerwick::buildEmpire(store, world);
    };
  }
  void open() {
    const std::lock_guard lock(mutex_);
    open_ = true;
    opened_.notify_all();
  }
  std::vector<std::vector<std::string>> asked() {
    const std::lock_guard lock(mutex_);
    return asked_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
  std::vector<std::vector<std::string>> asked_;
};

}  // namespace

class EmpirePlannerTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<EmpireWindow> window_;

  QStringList citiesShown() const {
    const QAbstractItemModel* model = window_->findChild<QTableView*>("citiesTable")->model();
    QStringList names;
    const int name = ledgerwick::cityColumnIndex("name");
    for (int row = 0; row < model->rowCount(); ++row) names << model->index(row, name).data().toString();
    return names;
  }
  QString summary() const { return window_->findChild<QLabel*>("empireSummary")->text(); }
  bool planningShown() const { return !window_->findChild<QProgressBar*>("empirePlanning")->isHidden(); }

 private slots:
  void init() {
    window_ = std::make_unique<EmpireWindow>(nullptr);
    window_->show();
  }
  void cleanup() { window_.reset(); }

  // Requests while a plan is being made: the older waiting one is never
  // made, the one being made is not shown, the latest is, and only it is
  // told to the listener.
  void theLatestRequestIsShown() {
    GatedBuilder gate;
    EmpirePlanner planner(*window_, gate.builder());
    std::vector<std::size_t> told;  // the cities of each empire told
    planner.setShownListener([&](const Empire* empire, const QString& problem) {
      QVERIFY(empire && problem.isEmpty());
      told.push_back(empire->cities.size());
    });
    planner.plan(listOf({"Rome"}), nullptr);
    planner.plan(listOf({"Rome", "Ostia"}), nullptr);
    planner.plan(listOf({"Rome", "Ostia", "Antium"}), nullptr);
    QVERIFY(!planner.ready());
    gate.open();
    QTRY_VERIFY(planner.ready());
    QCOMPARE(citiesShown(), (QStringList{"Rome", "Ostia", "Antium"}));
    QCOMPARE(gate.asked(), (std::vector<std::vector<std::string>>{{"Rome"}, {"Rome", "Ostia", "Antium"}}));
    QCOMPARE(told, std::vector<std::size_t>{3});
  }

  void aSlowPlanShowsThatItIsBeingMade() {
    GatedBuilder gate;
    EmpirePlanner planner(*window_, gate.builder());
    planner.plan(listOf({"Rome"}), nullptr);
    QVERIFY(!planningShown());  // not before it takes a while
    QTRY_VERIFY(planningShown());
    gate.open();
    QTRY_VERIFY(planner.ready());
    QVERIFY(!planningShown());
    QCOMPARE(citiesShown(), QStringList{"Rome"});
  }

  void aFailedPlanShowsWhy_data() {
    QTest::addColumn<bool>("outOfMemory");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a question the game cannot answer") << false << "No plan: no such player";
    QTest::newRow("out of memory") << true << "No plan: not enough memory";
  }
  void aFailedPlanShowsWhy() {
    QFETCH(bool, outOfMemory);
    QFETCH(QString, shown);
    EmpirePlanner shows(*window_);
    shows.plan(listOf({"Rome"}), nullptr);
    QTRY_VERIFY(shows.ready());
    QCOMPARE(citiesShown(), QStringList{"Rome"});

    EmpirePlanner fails(*window_, [outOfMemory](const TradeStore&, const PlanWorld*) -> Empire {
      if (outOfMemory) throw std::bad_alloc();
      throw LedgerwickError("no such player");
    });
    QString told;
    fails.setShownListener([&](const Empire* empire, const QString& problem) {
      QVERIFY(!empire);
      told = problem;
    });
    fails.plan(listOf({"Rome", "Ostia"}), nullptr);
    QTRY_VERIFY(fails.ready());
    QCOMPARE(summary(), shown);
    QCOMPARE(told, shown);             // the reason reaches whoever else shows the plan
    QVERIFY(citiesShown().isEmpty());  // nothing of the older list stays
  }

  // A list known to have no plan shows so at once; the plan being made for
  // an older list does not come after it.
  void noPlanOverridesThePlanBeingMade() {
    GatedBuilder gate;
    EmpirePlanner planner(*window_, gate.builder());
    planner.plan(listOf({"Rome"}), nullptr);
    planner.showNoPlan("an older saved game");
    QVERIFY(planner.ready());
    QCOMPARE(summary(), QStringLiteral("No plan: an older saved game"));
    gate.open();
    QTRY_COMPARE(gate.asked().size(), std::size_t{1});
    QTest::qWait(50);  // the plan's outcome arrives and is dropped
    QCOMPARE(summary(), QStringLiteral("No plan: an older saved game"));
    QVERIFY(citiesShown().isEmpty());
    QVERIFY(!planningShown());
  }

  // Closing the program while a plan is being made.
  void aPlannerThatGoesWaitsForItsPlan() {
    bool built = false;
    {
      EmpirePlanner planner(*window_, [&built](const TradeStore& store, const PlanWorld* world) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        built = true;
        return ledgerwick::buildEmpire(store, world);
      });
      planner.plan(listOf({"Rome"}), nullptr);
    }
    QVERIFY(built);
    QTest::qWait(50);
    QVERIFY(citiesShown().isEmpty());
  }
};

QTEST_MAIN(EmpirePlannerTest)
#include "test_empire_planner.moc"
