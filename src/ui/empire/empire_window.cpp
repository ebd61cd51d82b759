/*
 * Builds the Empire window: a summary line with a busy bar over three tabs, Cities, Caravans and
 * Map. Each new empire comes in through setEmpire, which hands it to the cities table, refills the
 * Caravans tab's choices, plans, and passes the result to the map. Every change to From, Good, To,
 * Best or by makes a PlanQuery in showPlan, which refreshes the plan table, the best-delivery
 * line, the reason for an empty plan, the map's lines and the list of suppliers and demanders. A
 * row chosen in the plan table is drawn along its way on the map, and a city clicked on the map is
 * set as From or To here. Until the first setEmpire there is no empire, and showPlan does nothing.
 */
#include "ui/empire/empire_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStringListModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "empire/plan_formats.h"
#include "empire/plan_summary.h"
#include "ui/empire/cities_model.h"
#include "ui/empire/empire_map.h"
#include "ui/empire/plan_model.h"
#include "ui/empire/delivery_ways.h"
#include "ui/empire/table_sorter.h"

namespace ledgerwick::ui {
namespace {

// The data of each choice box's first entry ("All my cities", "All goods", "Any city"); showPlan
// reads it as no limit on that part of the question, and showTradersOf reads it as no good chosen.
constexpr int kAll = -1;
// What the window asks for before the screen has its say.
constexpr QSize kWantedSize(1100, 640);
// Rows measured when fitting a column: the best come first, and measuring
// thousands would hold up the window.
constexpr int kRowsMeasured = 200;

// Takes the view's length as well as its pointer, so the text need not end in a null.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The setup both tables share: sortable by header, whole rows selected, read-only, and the last
// column stretched; only the first kRowsMeasured rows count when columns are fitted to their
// contents.
QTableView* tableView(QWidget* parent, const char* name) {
  auto* view = new QTableView(parent);
  view->setObjectName(QString::fromLatin1(name));
  view->setSortingEnabled(true);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setAlternatingRowColors(true);
  view->verticalHeader()->hide();
  view->horizontalHeader()->setStretchLastSection(true);
  view->horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
  return view;
}

// The city's label when it has one, otherwise its name.
QString cityLabel(const EmpireCity& city) {
  return QString::fromStdString(city.label.empty() ? city.name : city.label);
}

// The plan's header as `ledgerwick-cli plan` writes it, with the
// civilization named.
QString summaryOf(const Empire& empire) {
  const CaravanPlan& plan = empire.plan;
  const QString civ = QString::fromStdString(empire.civName());
  // Only a saved game knows which player the plan is for, so only then is the player's number
  // given.
  const QString who = empire.savedGame ? QStringLiteral("the %1 (player %2)").arg(civ).arg(empire.player)
                                       : QStringLiteral("the %1").arg(civ);
  // The player may not be found; then, as when nothing of the player is estimated, the fifth
  // argument is empty and the sentence ends with the cap.
  const PlanPlayer* player = empire.world.player(empire.player);
  QString text = QStringLiteral("Plan of %1: %2s; research cost %3, payment cap %4%5.")
                     .arg(who, qs(unitName(plan.unit)))
                     .arg(plan.researchCost)
                     .arg(plan.cap.lowest)
                     .arg(player && player->estimated.any() ? QStringLiteral(" (estimates)") : QString());
  if (!empire.savedGame) {
    text += QStringLiteral(" A city list holds no base trade, routes or map: every figure is an estimate.");
  }
  return text;
}

}  // namespace

// ways_ is made in the initialiser list because buildCaravansTab hands *ways_ to the plan model,
// so it must exist before the tabs are built; showCity_ may be empty, and then a double-click does
// nothing.
EmpireWindow::EmpireWindow(std::function<void(int)> showCity, QWidget* parent)
    : QWidget(parent, Qt::Window), showCity_(std::move(showCity)), ways_(std::make_unique<DeliveryWays>()) {
  setObjectName(QStringLiteral("empireWindow"));
  setWindowTitle(QStringLiteral("Empire - Ledgerwick"));
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("empireTabs"));
  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("empireSummary"));
  summary_->setWordWrap(true);
  planning_ = new QProgressBar(this);
  planning_->setObjectName(QStringLiteral("empirePlanning"));
  planning_->setRange(0, 0);  // busy: how long a plan takes is not known beforehand
  planning_->setTextVisible(false);
  planning_->setMaximumWidth(120);
  planning_->setToolTip(QStringLiteral("Planning the caravans of the list as it is now"));
  QSizePolicy keepsItsPlace = planning_->sizePolicy();
  keepsItsPlace.setRetainSizeWhenHidden(true);  // the tables do not jump when it shows
  planning_->setSizePolicy(keepsItsPlace);
  planning_->hide();
  tabs_->addTab(buildCitiesTab(), QStringLiteral("Cities"));
  tabs_->addTab(buildCaravansTab(), QStringLiteral("Caravans"));
  // The map is added after the other two tabs, so index 1 below is the Caravans tab.
  map_ = new EmpireMap(this);
  tabs_->addTab(map_, QStringLiteral("Map"));
  connect(map_, &EmpireMap::cityChosen, this, &EmpireWindow::chooseCity);
  // A player opens the window to learn which caravan to send: that answer first.
  tabs_->setCurrentIndex(1);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(summary_, 1);
  top->addWidget(planning_);
  layout->addLayout(top);
  layout->addWidget(tabs_, 1);
  // A widget not yet shown may have no screen; then the primary screen is used, and with no screen
  // at all the wanted size as it is.
  const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
  resize(shownOn ? openingSize(shownOn->availableGeometry()) : kWantedSize);
}

// 85% of the room for the window itself: its frame and title bar, which a
// window does not know before it is shown, keep it within 90%.
QSize EmpireWindow::openingSize(const QRect& available) {
  // For example, 1280 by 720 of room gives 1088 by 612, which is within 1100 by 640 and so is
  // used; a larger screen gets 1100 by 640.
  return kWantedSize.boundedTo(QSize(available.width() * 85 / 100, available.height() * 85 / 100));
}

// Fits every column to its contents, then narrows any column wider than forty 'x' characters, so
// one long name cannot push the others out of view; with 'x' 7 pixels wide the limit is 280
// pixels.
void EmpireWindow::fitColumns(QTableView& view) {
  view.resizeColumnsToContents();
  const int widest = view.fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40;
  for (int column = 0; column < view.model()->columnCount(); ++column) {
    if (view.columnWidth(column) > widest) view.setColumnWidth(column, widest);
  }
}

EmpireWindow::~EmpireWindow() = default;

// The table reads the cities through citiesFilter_, which narrows them by the text typed and the
// own-only box.
QWidget* EmpireWindow::buildCitiesTab() {
  auto* tab = new QWidget(this);
  cities_ = new CitiesModel(this);
  citiesFilter_ = new CitiesFilter(this);
  citiesFilter_->setSourceModel(cities_);
  citiesView_ = tableView(tab, "citiesTable");
  citiesView_->setModel(citiesFilter_);
  citiesView_->sortByColumn(-1, Qt::AscendingOrder);  // own cities first until a header is clicked
  citiesView_->setToolTip(QStringLiteral("Double-click a city to show it in the main window"));
  auto* filter = new QLineEdit(tab);
  filter->setObjectName(QStringLiteral("citiesFilter"));
  filter->setPlaceholderText(QStringLiteral("Filter: a name, a civilization, a good"));
  filter->setClearButtonEnabled(true);
  auto* ownOnly = new QCheckBox(QStringLiteral("Own cities only"), tab);
  ownOnly->setObjectName(QStringLiteral("ownCitiesOnly"));
  connect(filter, &QLineEdit::textChanged, citiesFilter_, &QSortFilterProxyModel::setFilterFixedString);
  connect(ownOnly, &QCheckBox::toggled, this, [this](bool on) { citiesFilter_->setOwnOnly(on); });
  // The position role is read through the filter's index, so the right city is shown however the
  // table is filtered or sorted.
  connect(citiesView_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    if (showCity_) showCity_(index.data(CitiesModel::kPositionRole).toInt());
  });
  auto* bar = new QHBoxLayout;
  bar->addWidget(filter, 1);
  bar->addWidget(ownOnly);
  auto* layout = new QVBoxLayout(tab);
  layout->addLayout(bar);
  layout->addWidget(citiesView_, 1);
  return tab;
}

// The question boxes, the ranking, the plan table (or the reason it is empty) and the suppliers
// and demanders of the chosen good, top to bottom.
QWidget* EmpireWindow::buildCaravansTab() {
  auto* tab = new QWidget(this);
  from_ = new QComboBox(tab);
  from_->setObjectName(QStringLiteral("planFrom"));
  good_ = new QComboBox(tab);
  good_->setObjectName(QStringLiteral("planGood"));
  to_ = new QComboBox(tab);
  to_->setObjectName(QStringLiteral("planTo"));
  to_->setToolTip(QStringLiteral("Choose a city to see which of your cities should send what there"));
  top_ = new QSpinBox(tab);
  top_->setObjectName(QStringLiteral("planTop"));
  top_->setRange(1, 99);
  top_->setValue(5);
  top_->setToolTip(QStringLiteral("Destinations shown for each home city and good"));
  rank_ = new QComboBox(tab);
  rank_->setObjectName(QStringLiteral("planRank"));
  rank_->addItem(QStringLiteral("payment on arrival"), static_cast<int>(PlanRanking::Payment));
  rank_->addItem(QStringLiteral("gold per turn"), static_cast<int>(PlanRanking::PerTurn));
  rank_->setToolTip(
      QStringLiteral("Which destinations are the best: the highest payment on arrival (of equal "
                     "ones the fewer turns), or the most gold for each turn of travel"));
  bestNow_ = new QLabel(tab);
  bestNow_->setObjectName(QStringLiteral("bestNow"));
  bestNow_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  bestNow_->setWordWrap(true);
  QFont prominent = bestNow_->font();
  prominent.setBold(true);
  prominent.setPointSizeF(prominent.pointSizeF() * 1.2);
  bestNow_->setFont(prominent);
  bestNow_->setToolTip(QStringLiteral("The best delivery of the question below, by the ranking chosen"));
  // The question on one line, how many and by what on the next: a narrow
  // screen holds both.
  auto* choices = new QHBoxLayout;
  auto* ranking = new QHBoxLayout;
  // From, Good and To go on the first line and take the spare width; Best and by go on the second
  // at their own size, with the stretch after them.
  for (const auto& [caption, widget] :
       {std::pair<const char*, QWidget*>{"From", from_}, {"Good", good_}, {"To", to_}, {"Best", top_}, {"by", rank_}}) {
    auto* label = new QLabel(QString::fromLatin1(caption), tab);
    label->setBuddy(widget);
    const bool question = widget != top_ && widget != rank_;
    if (question) {
      // Long names do not widen the window beyond the screen.
      auto* box = static_cast<QComboBox*>(widget);
      box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      box->setMinimumContentsLength(8);
    }
    (question ? choices : ranking)->addWidget(label);
    (question ? choices : ranking)->addWidget(widget, question ? 1 : 0);
  }
  ranking->addStretch(1);
  // The model reads the delivery ways, which setEmpire points at each new empire before planning.
  plan_ = new PlanModel(*ways_, this);
  planSorter_ = new TableSorter(this);
  planSorter_->setSourceModel(plan_);
  // Holds the table and the empty-plan label; showPlan brings forward whichever fits the rows.
  planPlace_ = new QStackedWidget(tab);
  planView_ = tableView(planPlace_, "planTable");
  planView_->setModel(planSorter_);
  planView_->sortByColumn(-1, Qt::AscendingOrder);  // best first until a header is clicked
  emptyPlan_ = new QLabel(planPlace_);
  emptyPlan_->setObjectName(QStringLiteral("emptyPlan"));
  emptyPlan_->setAlignment(Qt::AlignCenter);
  emptyPlan_->setWordWrap(true);
  emptyPlan_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  planPlace_->addWidget(planView_);
  planPlace_->addWidget(emptyPlan_);
  // The selection is on the sorter's indexes; showChosenWay maps them back to the model's rows.
  connect(planView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { showChosenWay(current); });

  tradersCaption_ = new QLabel(tab);
  tradersCaption_->setObjectName(QStringLiteral("tradersCaption"));
  tradersCaption_->setWordWrap(true);
  suppliers_ = new QStringListModel(this);
  demanders_ = new QStringListModel(this);
  traders_ = new QWidget(tab);  // shown with a good chosen, so the plan has the room otherwise
  auto* traders = new QHBoxLayout(traders_);
  traders->setContentsMargins(0, 0, 0, 0);
  for (const auto& [name, model] :
       {std::pair<const char*, QStringListModel*>{"suppliers", suppliers_}, {"demanders", demanders_}}) {
    auto* view = new QListView(traders_);
    view->setObjectName(QString::fromLatin1(name));
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setMaximumHeight(120);
    traders->addWidget(view);
  }

  // Each change replans at once; fillChoices blocks these signals while it refills, so a new
  // empire plans once, in setEmpire, rather than once for each box.
  for (QComboBox* box : {from_, good_, to_, rank_}) {
    connect(box, &QComboBox::currentIndexChanged, this, [this] { showPlan(); });
  }
  connect(top_, &QSpinBox::valueChanged, this, [this] { showPlan(); });
  auto* layout = new QVBoxLayout(tab);
  layout->addWidget(bestNow_);
  layout->addLayout(choices);
  layout->addLayout(ranking);
  layout->addWidget(planPlace_, 1);
  layout->addWidget(tradersCaption_);
  layout->addWidget(traders_);
  return tab;
}

// An empty problem leaves the summary as it was.
void EmpireWindow::setProblem(const QString& problem) {
  if (!problem.isEmpty()) summary_->setText(problem);
}

void EmpireWindow::setPlanning(bool planning) { planning_->setVisible(planning); }

// The empire must not be null: it is dereferenced at once. The order matters: the ways first,
// because the plan model uses them when showPlan fills it; the choices before showPlan, which
// reads them; the plan's columns fitted only once it has rows.
void EmpireWindow::setEmpire(std::shared_ptr<const Empire> empire) {
  empire_ = std::move(empire);
  ways_->setEmpire(empire_.get());
  summary_->setText(summaryOf(*empire_));
  cities_->setEmpire(*empire_);
  for (int column = 0; column < cities_->columnCount(); ++column) {
    citiesView_->setColumnHidden(column, !cities_->columnUsed(column));
  }
  fitColumns(*citiesView_);
  fillChoices();
  showPlan();
  fitColumns(*planView_);
  map_->setEmpire(*empire_);
}

// The choices keep what was chosen when the city or good is still there:
// the same number under the same name, so that a city chosen in one game is
// never carried into another by its slot.
void EmpireWindow::fillChoices() {
  const auto refill = [](QComboBox* box, const QString& all, const auto& entries) {
    const QVariant chosen = box->currentData();
    const QString chosenText = box->currentText();
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItem(all, kAll);
    for (const auto& [text, value] : entries) box->addItem(text, value);
    const int again = box->findData(chosen);
    // A choice survives only when its number is found under the same text: if city 12 was "Rome"
    // and is now "Paris", the box falls back to its first entry, the whole list.
    box->setCurrentIndex(again < 0 || box->itemText(again) != chosenText ? 0 : again);
  };
  std::vector<std::pair<QString, int>> own;
  std::vector<std::pair<QString, int>> every;
  for (const EmpireCity& city : empire_->cities) {
    // Only the player's own cities can send, so From lists them alone, while To lists every city.
    if (city.own) own.emplace_back(cityLabel(city), city.cityNumber);
    every.emplace_back(cityLabel(city), city.cityNumber);
  }
  std::vector<std::pair<QString, int>> goods;
  // A good's number is its place in kCommodityNames, which is how showPlan turns it back into a
  // Commodity.
  for (int c = 0; c < kCommodityCount; ++c) goods.emplace_back(qs(kCommodityNames[static_cast<std::size_t>(c)]), c);
  refill(from_, QStringLiteral("All my cities"), own);
  refill(good_, QStringLiteral("All goods"), goods);
  refill(to_, QStringLiteral("Any city"), every);
}

void EmpireWindow::showPlan() {
  if (!empire_) return;
  const auto chosen = [](const QComboBox* box) -> std::optional<int> {
    const int value = box->currentData().toInt();
    return value == kAll ? std::nullopt : std::optional(value);
  };
  PlanQuery query;
  query.from = chosen(from_);
  if (const std::optional<int> good = chosen(good_)) query.good = static_cast<Commodity>(*good);
  query.to = chosen(to_);
  query.top = top_->value();
  query.rank = static_cast<PlanRanking>(rank_->currentData().toInt());
  // Every sender is shown for a destination, the highest payment first.
  top_->setEnabled(!query.to);
  rank_->setEnabled(!query.to);
  // The rows counted next are the ones just set.
  plan_->setRows(*empire_, planRows(*empire_, query));
  bestNow_->setText(QString::fromStdString(bestNowText(*empire_, query)));
  if (plan_->rowCount() == 0) emptyPlan_->setText(QString::fromStdString(emptyPlanReason(*empire_, query)));
  planPlace_->setCurrentWidget(plan_->rowCount() == 0 ? static_cast<QWidget*>(emptyPlan_) : planView_);
  // A new question drops the chosen delivery from the map, which then draws the first of the new
  // rows as its best deliveries.
  map_->showWay(std::nullopt, {});
  map_->showPlan(plan_->rows());
  // With no good chosen the traders' lists are emptied and hidden.
  showTradersOf(query.good ? index(*query.good) : kAll);
}

void EmpireWindow::showChosenWay(const QModelIndex& current) {
  // Sorting reorders the view, so the row must be mapped back before it indexes the model's rows;
  // with no current row the index is invalid and the way is cleared.
  const QModelIndex chosen = planSorter_->mapToSource(current);
  if (!chosen.isValid()) {
    map_->showWay(std::nullopt, {});
    return;
  }
  const PlanRow& row = plan_->rows()[static_cast<std::size_t>(chosen.row())];
  map_->showWay(row, ways_->legsOf(row));
}

// to_ lists every city and from_ only the player's, so a click asking to plan from another
// civilization's city finds no entry and changes nothing.
void EmpireWindow::chooseCity(int cityNumber, bool asDestination) {
  QComboBox* chooser = asDestination ? to_ : from_;
  const int entry = chooser->findData(cityNumber);
  if (entry < 0) return;  // not a home of the player's
  chooser->setCurrentIndex(entry);
  // The box's parent is the Caravans tab, so this brings that tab forward; changing the index has
  // already replanned through the box's signal.
  tabs_->setCurrentWidget(chooser->parentWidget());
}

// The whole empire's suppliers and demanders of one good, as the game's
// own lists name them (in parentheses when already carried or met).
void EmpireWindow::showTradersOf(int good) {
  QStringList supplying;
  QStringList demanding;
  if (good != kAll) {
    // The first entry of the list for the good, if any; blocked says a route already carries or
    // meets it.
    const auto entryFor = [good](const GameList& list) -> std::optional<ListedGood> {
      for (const ListedGood entry : list) {
        if (index(entry.good) == good) return entry;
      }
      return std::nullopt;
    };
    for (const EmpireCity& city : empire_->cities) {
      const QString name = cityLabel(city) + (city.own ? QStringLiteral(" - yours") : QString());
      if (const auto entry = entryFor(city.lists.supply)) {
        supplying << (entry->blocked ? "(" + name + ")" : name);
      }
      if (const auto entry = entryFor(city.lists.demand)) demanding << (entry->blocked ? "(" + name + ")" : name);
    }
  }
  tradersCaption_->setText(good == kAll ? QStringLiteral("Choose a good to see who supplies and demands it.")
                                        : QStringLiteral("Who supplies %1 (left) and who demands it (right); in "
                                                         "parentheses where a route already carries it.")
                                              .arg(qs(kCommodityNames[static_cast<std::size_t>(good)])));
  suppliers_->setStringList(supplying);
  demanders_->setStringList(demanding);
  // Hidden while no good is chosen, so the plan table takes the room.
  traders_->setVisible(good != kAll);
}

}  // namespace ledgerwick::ui
