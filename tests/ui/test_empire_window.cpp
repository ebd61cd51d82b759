// The Empire window over a small saved game: the cities side by side, own
// first, with names a player tells apart; the plan from a home, of a good,
// to a destination, the best first and named above it, with each
// delivery's travel; the map with the chosen delivery's way; and
// double-clicking a city shows it in the main window.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QListView>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "empire/plan_summary.h"
#include "real_games.h"
#include "saved_game_builder.h"
#include "ui/empire/empire_map.h"
#include "ui/empire/empire_window.h"
#include "ui/empire/table_sorter.h"
#include "ui/file_commands.h"
#include "ui/main_window.h"

using ledgerwick::MapPoint;
using ledgerwick::TravelLeg;
using ledgerwick::TravelMode;
using ledgerwick::ui::EmpireMap;
using ledgerwick::ui::EmpireWindow;
using ledgerwick::ui::MainWindow;

namespace {

constexpr std::int8_t kSilk = 9;
constexpr std::int8_t kWine = 8;

// Three cities of player 1 on one island and a known foreign city; every
// tile is land seen by player 1, one move a step for a Caravan, so a trip
// takes as many turns as steps.  In turn 0 the game recomputes city slot s
// in turn 16 - s: Gamma's lists change before a Caravan from Alpha gets
// there (15 turns, round the map's edge), Beta's not before one does (11).
// With `unseen`, a fifth city: the foreign one's neighbour, which player 1
// knows of but has never seen.
QByteArray smallGame(const char* secondCity = "Beta", bool unseen = false) {
  ledgerwick::test::SavedGameBuilder game;
  game.setMap(40, 24);
  for (auto& tile : game.tiles()) {
    tile.terrain = 2;
    tile.continent = 1;
    tile.seenBy = 0x02;
  }
  game.cities = {
      {.x = 4,
       .y = 4,
       .owner = 1,
       .size = 5,
       .name = "Alpha",
       .storedLists = {kSilk, 1, 2, kWine, 3, 4},
       .baseTrade = 10},
      {.x = 20,
       .y = 10,
       .owner = 1,
       .size = 4,
       .name = secondCity,
       .storedLists = {kWine, 5, 6, kSilk, 7, 0},
       .baseTrade = 8},
      {.x = 30,
       .y = 20,
       .owner = 1,
       .size = 3,
       .name = "Gamma",
       .storedLists = {10, 11, 12, 13, 14, 2},
       .baseTrade = 6},
      {.x = 12,
       .y = 18,
       .owner = 2,
       .size = 6,
       .knownBy = 0x02,
       .sizeKnownBy = {0, 6},
       .name = "Foreign",
       .storedLists = {13, 12, 11, kSilk, kWine, 1},
       .baseTrade = 12},
  };
  if (unseen) {
    game.cities.push_back({.x = 14,
                           .y = 18,
                           .owner = 2,
                           .size = 9,
                           .knownBy = 0x02,
                           .name = "Hidden",
                           .storedLists = {13, 12, 11, kSilk, kWine, 1},
                           .baseTrade = 7});
  }
  const std::vector<std::uint8_t> bytes = game.bytes();
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

class EmpireWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<MainWindow> window_;
  EmpireWindow* empire_ = nullptr;

  template <typename T>
  T* child(const char* name) const {
    return empire_->findChild<T*>(QString::fromLatin1(name));
  }
  QStringList column(QTableView* view, int column) const {
    QStringList texts;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
      texts << view->model()->index(row, column).data().toString();
    }
    return texts;
  }
  int columnNamed(QTableView* view, const QString& heading) const {
    for (int c = 0; c < view->model()->columnCount(); ++c) {
      if (view->model()->headerData(c, Qt::Horizontal).toString() == heading) return c;
    }
    return -1;
  }
  // The plan table's row of one delivery, or -1.
  int rowOf(QTableView* view, const QString& from, const QString& to) const {
    for (int row = 0; row < view->model()->rowCount(); ++row) {
      if (view->model()->index(row, columnNamed(view, "From")).data().toString() == from &&
          view->model()->index(row, columnNamed(view, "To")).data().toString() == to) {
        return row;
      }
    }
    return -1;
  }
  EmpireMap& map() const { return *static_cast<EmpireMap*>(empire_->findChild<QWidget*>("empireMap")); }
  // The empire the window shows, built again from the main window's list.
  ledgerwick::Empire builtEmpire() const {
    return ledgerwick::buildEmpire(window_->form().store(), window_->form().savedWorld().get());
  }
  // A click on a column's header, as the player sorts.
  void clickHeader(QTableView* view, int column) {
    QHeaderView* header = view->horizontalHeader();
    view->scrollTo(view->model()->index(0, column));
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
  }
  // Opens one of the real saved games; false (the test skipped) without it.
  bool openRealGame(const char* name) {
    const QString game = QString::fromStdString((ledgerwick::test::realGamesFolder() / name).string());
    if (!QFile::exists(game)) {
      if (ledgerwick::test::realGamesRequired()) {
        QTest::qFail(qPrintable("no saved game " + game), __FILE__, __LINE__);
        return false;
      }
      QTest::qSkip(qPrintable("no saved game " + game), __FILE__, __LINE__);
      return false;
    }
    window_->openFile(game);
    showEmpire(60000);
    return true;
  }
  // View > Empire, once its plan is made.
  void showEmpire(int timeoutMs = 5000) {
    empire_ = &window_->showEmpire();
    QTRY_VERIFY_WITH_TIMEOUT(window_->empireReady(), timeoutMs);
  }
  void choose(const char* box, const QString& entry) {
    auto* list = child<QComboBox>(box);
    const int at = list->findText(entry, Qt::MatchStartsWith);
    QVERIFY2(at >= 0, qPrintable(entry));
    list->setCurrentIndex(at);
  }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QFile file(dir_->filePath("small.sav"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(smallGame());
    file.close();
    window_ = std::make_unique<MainWindow>();
    window_->show();
    window_->fileCommands().setMessageSink([](const QString& text) { QFAIL(qPrintable(text)); });
    window_->openFile(file.fileName());
    showEmpire();
  }
  void cleanup() {
    window_.reset();
    dir_.reset();
  }

  void citiesComeOwnFirstAndFilter() {
    auto* table = child<QTableView>("citiesTable");
    const int name = columnNamed(table, "City");
    QCOMPARE(column(table, name), (QStringList{"Alpha", "Beta", "Gamma", "Foreign (Germans)"}));
    QCOMPARE(column(table, columnNamed(table, "Trade")), (QStringList{"10", "8", "6", "12"}));  // the game's base trade
    // The game's lists before the program's own.
    const int stored = columnNamed(table, "Stored supply");
    QVERIFY(stored >= 0 && stored < columnNamed(table, "Next supply") &&
            columnNamed(table, "Next supply") < columnNamed(table, "Final supply"));
    QCOMPARE(table->model()->index(0, stored).data().toString(), QStringLiteral("Silk, Wool, Beads"));
    QVERIFY(table->model()->headerData(stored, Qt::Horizontal, Qt::ToolTipRole).toString().contains("plan uses"));
    child<QCheckBox>("ownCitiesOnly")->setChecked(true);
    QCOMPARE(table->model()->rowCount(), 3);
    child<QCheckBox>("ownCitiesOnly")->setChecked(false);
    child<QLineEdit>("citiesFilter")->setText("bet");
    QCOMPARE(column(table, name), QStringList{"Beta"});
    child<QLineEdit>("citiesFilter")->clear();
    const int size = columnNamed(table, "Size");
    table->sortByColumn(size, Qt::DescendingOrder);  // sizes as numbers
    QCOMPARE(column(table, size), (QStringList{"6", "5", "4", "3"}));
  }

  void doubleClickShowsTheCity() {
    auto* table = child<QTableView>("citiesTable");
    const QModelIndex gamma = table->model()->index(2, columnNamed(table, "City"));
    QCOMPARE(gamma.data().toString(), QStringLiteral("Gamma"));
    emit table->doubleClicked(gamma);
    QCOMPARE(window_->findChild<QComboBox*>("cboName")->currentText(), QStringLiteral("Gamma"));
  }

  void thePlanAnswersEachQuestion() {
    auto* plan = child<QTableView>("planTable");
    QVERIFY(plan->model()->rowCount() > 0);
    const int from = columnNamed(plan, "From");
    for (const QString& home : column(plan, from)) QVERIFY(home != "Foreign");
    choose("planGood", "Silk");
    QVERIFY(plan->model()->rowCount() > 0);
    for (const QString& good : column(plan, columnNamed(plan, "Good"))) QCOMPARE(good, QStringLiteral("Silk"));
    // Beta and Foreign demand Silk; who supplies and demands it, empire-wide.
    auto* suppliers = child<QListView>("suppliers")->model();
    auto* demanders = child<QListView>("demanders")->model();
    QCOMPARE(suppliers->rowCount(), 1);
    QVERIFY(suppliers->index(0, 0).data().toString().startsWith("Alpha"));
    QCOMPARE(demanders->rowCount(), 2);
    choose("planGood", "All goods");
    choose("planTo", "Foreign");
    QVERIFY(plan->model()->rowCount() > 0);
    for (const QString& to : column(plan, columnNamed(plan, "To"))) QCOMPARE(to, QStringLiteral("Foreign (Germans)"));
    choose("planFrom", "Beta");
    for (const QString& home : column(plan, from)) QCOMPARE(home, QStringLiteral("Beta"));
  }

  // Another game keeps no choice of a city by its slot: Beta's slot holds
  // Delta there, while Foreign, the same city in both, stays chosen.
  void anotherGameKeepsOnlyTheSameCitiesChosen() {
    choose("planFrom", "Beta");
    choose("planTo", "Foreign");
    QFile file(dir_->filePath("other.sav"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(smallGame("Delta"));
    file.close();
    window_->openFile(file.fileName());
    showEmpire();
    QCOMPARE(child<QComboBox>("planFrom")->currentText(), QStringLiteral("All my cities"));
    QVERIFY(child<QComboBox>("planTo")->currentText().startsWith("Foreign"));
  }

  void eachDeliveryShowsItsTravel() {
    auto* plan = child<QTableView>("planTable");
    const int turns = columnNamed(plan, "Turns");
    const int arrives = columnNamed(plan, "Arrives");
    QVERIFY(turns >= 0 && arrives >= 0);
    int alphaToGamma = rowOf(plan, "Alpha", "Gamma");
    int alphaToBeta = rowOf(plan, "Alpha", "Beta");
    QVERIFY(alphaToGamma >= 0 && alphaToBeta >= 0);
    QCOMPARE(plan->model()->index(alphaToGamma, turns).data().toString(), QStringLiteral("15 turns"));
    QCOMPARE(plan->model()->index(alphaToGamma, arrives).data().toString(),
             QStringLiteral("after its lists change (forecast)"));
    QCOMPARE(plan->model()->index(alphaToBeta, arrives).data().toString(), QStringLiteral("before its lists change"));

    // Turns sort as numbers: 8 before 15.
    plan->sortByColumn(turns, Qt::AscendingOrder);
    QList<int> sorted;
    for (const QString& text : column(plan, turns)) sorted << text.section(' ', 0, 0).toInt();
    QVERIFY(std::is_sorted(sorted.begin(), sorted.end()));
    QVERIFY(sorted.front() < 10 && sorted.back() >= 10);

    // The chosen delivery's way, tile by tile from home: a step a turn here.
    alphaToGamma = rowOf(plan, "Alpha", "Gamma");
    plan->setCurrentIndex(plan->model()->index(alphaToGamma, turns));
    const std::vector<TravelLeg>& legs = map().wayShown();
    QCOMPARE(legs.size(), std::size_t{1});
    QCOMPARE(legs[0].mode, TravelMode::Land);
    const std::vector<MapPoint>& tiles = legs[0].points;
    QCOMPARE(tiles.front(), (MapPoint{4, 4}));
    QCOMPARE(tiles.back(), (MapPoint{30, 20}));
    QCOMPARE(tiles.size(), std::size_t{16});
    for (std::size_t k = 1; k < tiles.size(); ++k) {
      const int across = std::abs(tiles[k].x - tiles[k - 1].x);
      const int dx = std::min(across, 40 - across);
      const int dy = std::abs(tiles[k].y - tiles[k - 1].y);
      QVERIFY2((dx == 1 && dy == 1) || (dx == 2 && dy == 0) || (dx == 0 && dy == 2), "a step to a neighbour");
    }
    const QString way = plan->model()->index(alphaToGamma, turns).data(Qt::ToolTipRole).toString();
    QVERIFY2(way.startsWith("There during turn 15 at the latest") && way.contains("\nBy land to Gamma: 15 tiles"),
             qPrintable(way));
    // Another question, another table: no delivery chosen.
    choose("planGood", "Silk");
    QVERIFY(map().wayShown().empty());
  }

  // On a real game: a sea voyage drawn along its legs, a payment on arrival
  // that differs from the payment now names the latter, and the ranking by
  // gold per turn puts other destinations first.
  void aRealGamesWaysAndPayments() {
    if (!openRealGame("Lu_Auto2.SAV")) return;
    auto* plan = child<QTableView>("planTable");
    choose("planFrom", "Corinth");
    choose("planGood", "Copper");
    const int rome = rowOf(plan, "Corinth", "Rome (Romans)");
    QVERIFY(rome >= 0);
    const QModelIndex payment = plan->model()->index(rome, columnNamed(plan, "Payment"));
    QCOMPARE(payment.data().toString(), QStringLiteral("104"));
    QCOMPARE(payment.data(Qt::ToolTipRole).toString(), QStringLiteral("52 were it there now"));
    plan->setCurrentIndex(payment);
    const std::vector<TravelLeg>& legs = map().wayShown();
    QVERIFY(std::any_of(legs.begin(), legs.end(), [](const TravelLeg& leg) { return leg.mode == TravelMode::Sea; }));
    for (std::size_t k = 1; k < legs.size(); ++k) QCOMPARE(legs[k].points.front(), legs[k - 1].points.back());
    const QString way = plan->model()->index(rome, columnNamed(plan, "Turns")).data(Qt::ToolTipRole).toString();
    QVERIFY2(way.contains("By sea from the port of") && way.contains("The sea leg is an estimate"), qPrintable(way));

    choose("planGood", "All goods");
    child<QSpinBox>("planTop")->setValue(99);
    const int perTurn = columnNamed(plan, "Gold/turn");
    const QStringList byPayment = column(plan, columnNamed(plan, "To"));
    choose("planRank", "gold per turn");
    QVERIFY(column(plan, columnNamed(plan, "To")) != byPayment);
    for (int row = 1; row < plan->model()->rowCount(); ++row) {
      QVERIFY(plan->model()->index(row, perTurn).data(ledgerwick::ui::kSortRole).toInt() <=
              plan->model()->index(row - 1, perTurn).data(ledgerwick::ui::kSortRole).toInt());
    }
  }

  // Every delivery of the empire, the best first, named above the table;
  // a header's first click sorts as a player wants, the unreachable last.
  void theBestComesFirst() {
    if (!openRealGame("Lu_Auto2.SAV")) return;
    auto* plan = child<QTableView>("planTable");
    // The window opens on the answer: the Caravans tab.
    QCOMPARE(empire_->tabs().tabText(empire_->tabs().currentIndex()), QStringLiteral("Caravans"));
    const int payment = columnNamed(plan, "Payment");
    const auto paymentsAreNonIncreasing = [&] {
      for (int row = 1; row < plan->model()->rowCount(); ++row) {
        if (plan->model()->index(row, payment).data(ledgerwick::ui::kSortRole).toInt() >
            plan->model()->index(row - 1, payment).data(ledgerwick::ui::kSortRole).toInt()) {
          return false;
        }
      }
      return true;
    };
    const ledgerwick::Empire empire = builtEmpire();
    const ledgerwick::PlanQuery everything;  // the window's first question: every home and good, best 5
    const std::optional<ledgerwick::PlanRow> best = ledgerwick::bestRow(empire, everything);
    QVERIFY(best);
    QVERIFY(plan->model()->rowCount() > 50);
    const int from = columnNamed(plan, "From");
    QCOMPARE(plan->model()->index(0, from).data().toString(), QString::fromStdString(empire.label(best->from)));
    QCOMPARE(plan->model()->index(0, columnNamed(plan, "To")).data().toString(),
             QString::fromStdString(empire.label(best->to)));
    QCOMPARE(plan->model()->index(0, payment).data(ledgerwick::ui::kSortRole).toInt(), best->paymentOnArrival);
    QVERIFY(paymentsAreNonIncreasing());
    // Not grouped by home: the first rows come from more than one city.
    QStringList homes = column(plan, from).mid(0, 10);
    homes.removeDuplicates();
    QVERIFY(homes.size() > 1);

    auto* bestNow = child<QLabel>("bestNow");
    QCOMPARE(bestNow->text(), QString::fromStdString(ledgerwick::bestNowText(empire, everything)));
    QVERIFY(bestNow->text().startsWith("Best now: "));
    QVERIFY(bestNow->font().bold());
    QVERIFY(bestNow->textInteractionFlags() & Qt::TextSelectableByMouse);
    const QString header = child<QLabel>("empireSummary")->text();
    QVERIFY2(header.contains(QString::fromStdString(empire.civName())) &&
                 header.contains(QStringLiteral("payment cap %1").arg(empire.plan.cap.lowest)),
             qPrintable(header));

    // The first click on Payment: the most first; on Turns: the fewest
    // first, and where the unit cannot get there last in both orders.
    plan->sortByColumn(columnNamed(plan, "Distance"), Qt::AscendingOrder);
    clickHeader(plan, payment);
    QCOMPARE(plan->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    QVERIFY(paymentsAreNonIncreasing());
    child<QSpinBox>("planTop")->setValue(99);  // destinations the unit cannot reach too
    const int turns = columnNamed(plan, "Turns");
    clickHeader(plan, turns);
    QCOMPARE(plan->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
      plan->sortByColumn(turns, order);
      const QStringList times = column(plan, turns);
      const QString unreachable = QStringLiteral("cannot get there");
      const auto firstUnreachable = std::find(times.begin(), times.end(), unreachable);
      QVERIFY(firstUnreachable != times.end());
      QVERIFY(std::all_of(firstUnreachable, times.end(), [&](const QString& t) { return t == unreachable; }));
      QCOMPARE(times.front().section(' ', 0, 0).toInt() <
                   times[firstUnreachable - times.begin() - 1].section(' ', 0, 0).toInt(),
               order == Qt::AscendingOrder);
    }
  }

  // A question with no answer says why, above and in the table's place.
  void anEmptyPlanSaysWhy() {
    empire_->tabs().setCurrentIndex(1);
    choose("planFrom", "Gamma");
    choose("planGood", "Silk");
    const QString why = QStringLiteral("No delivery: Gamma supplies no Silk");
    QCOMPARE(child<QLabel>("bestNow")->text(), why);
    auto* empty = child<QLabel>("emptyPlan");
    QCOMPARE(empty->text(), why);
    QVERIFY(empty->isVisible());
    QVERIFY(!child<QTableView>("planTable")->isVisible());
    choose("planGood", "All goods");
    QVERIFY(child<QTableView>("planTable")->isVisible());
  }

  // A foreign city never seen has no size or continent to show, and sorts
  // after the seen ones whichever way.
  void aCityNeverSeen() {
    QFile file(dir_->filePath("unseen.sav"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(smallGame("Beta", true));
    file.close();
    window_->openFile(file.fileName());
    showEmpire();
    auto* table = child<QTableView>("citiesTable");
    const int hidden = static_cast<int>(column(table, columnNamed(table, "City")).indexOf("Hidden (Germans)"));
    QVERIFY(hidden >= 0);
    for (const char* heading : {"Size", "Continent"}) {
      const int at = columnNamed(table, heading);
      QCOMPARE(table->model()->index(hidden, at).data().toString(), QStringLiteral("not seen"));
      for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        table->sortByColumn(at, order);
        QCOMPARE(column(table, at).last(), QStringLiteral("not seen"));
        QCOMPARE(column(table, at).count(QStringLiteral("not seen")), 1);
      }
    }
  }

  // The main window's list keeps the names its file keeps, and tells the
  // cities apart by their tooltips and the player's own by bold type.
  void theMainWindowsListMarksTheCities() {
    QFile file(dir_->filePath("twins.sav"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(smallGame("Alpha"));
    file.close();
    window_->openFile(file.fileName());
    auto* names = window_->findChild<QComboBox*>("cboName");
    QStringList texts;
    QStringList tips;
    QList<bool> bold;
    for (int k = 0; k < names->count(); ++k) {
      texts << names->itemText(k);
      tips << names->itemData(k, Qt::ToolTipRole).toString();
      bold << names->itemData(k, Qt::FontRole).value<QFont>().bold();
    }
    QCOMPARE(texts, (QStringList{"Alpha", "Alpha", "Gamma", "Foreign"}));
    QCOMPARE(tips, (QStringList{"Alpha (0) - yours", "Alpha (1) - yours", "Gamma - yours", "Foreign (Germans)"}));
    QCOMPARE(bold, (QList<bool>{true, true, true, false}));
  }

  // The window opens within the screen, on a small one too.
  void theWindowFitsTheScreen() {
    const QRect room = empire_->screen()->availableGeometry();
    QVERIFY2(room.width() <= 1024, "the offscreen screen is a small one");
    QVERIFY(empire_->frameGeometry().width() <= room.width() * 9 / 10);
    QVERIFY(empire_->frameGeometry().height() <= room.height() * 9 / 10);
    QVERIFY(empire_->minimumSizeHint().width() <= room.width() * 9 / 10);
  }

  void theMapDrawsTheWorldAndFollowsEdits() {
    empire_->tabs().setCurrentIndex(2);
    QVERIFY(!empire_->findChild<QWidget*>("empireMap")->grab().isNull());
    // An edit in the main window reaches the Empire window once edits pause.
    auto* size = window_->findChild<QLineEdit*>("numCitySize");
    size->setFocus();
    size->selectAll();
    QTest::keyClicks(size, "9");
    auto* table = child<QTableView>("citiesTable");
    QTRY_COMPARE(table->model()->index(0, columnNamed(table, "Size")).data().toString(), QStringLiteral("9"));
  }

  // The plan is made in the background: the main window takes edits while
  // it is, and the plan shown at the end is of the last edit.
  void editsWhileThePlanIsMade() {
    auto* size = window_->findChild<QLineEdit*>("numCitySize");
    auto* table = child<QTableView>("citiesTable");
    for (const char* typed : {"9", "7"}) {
      window_->showEmpire();  // a plan is being made
      QVERIFY(!window_->empireReady());
      size->setFocus();
      size->selectAll();
      QTest::keyClicks(size, typed);
      QCOMPARE(size->text(), QString::fromLatin1(typed));
      QCOMPARE(static_cast<int>(window_->form().store().cities[0].size), std::atoi(typed));
    }
    QVERIFY(!window_->empireReady());
    QTRY_VERIFY(window_->empireReady());
    QCOMPARE(table->model()->index(0, columnNamed(table, "Size")).data().toString(), QStringLiteral("7"));
  }
};

QTEST_MAIN(EmpireWindowTest)
#include "test_empire_window.moc"
