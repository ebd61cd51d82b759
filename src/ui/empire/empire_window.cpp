#include "ui/empire/empire_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStringListModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "empire/plan_formats.h"
#include "ui/empire/cities_model.h"
#include "ui/empire/empire_map.h"
#include "ui/empire/plan_model.h"
#include "ui/empire/plan_ways.h"

namespace ledgerwick::ui {
namespace {

constexpr int kAll = -1;

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QTableView* tableView(QWidget* parent, const char* name) {
  auto* view = new QTableView(parent);
  view->setObjectName(QString::fromLatin1(name));
  view->setSortingEnabled(true);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setAlternatingRowColors(true);
  view->verticalHeader()->hide();
  view->horizontalHeader()->setStretchLastSection(true);
  return view;
}

QString cityLabel(const EmpireCity& city) {
  return QStringLiteral("%1 (%2)").arg(QString::fromStdString(city.name),
                                       qs(kCivNames[static_cast<std::size_t>(std::clamp(city.civ, 0, kCivCount - 1))]));
}

QString summaryOf(const Empire& empire) {
  const CaravanPlan& plan = empire.plan;
  QString who = empire.savedGame ? QStringLiteral("player %1").arg(empire.player)
                                 : QStringLiteral("the %1").arg(qs(kCivNames[static_cast<std::size_t>(empire.player)]));
  QString text = QStringLiteral("Plan of %1: %2s; research cost %3, so a delivery pays at most %4.")
                     .arg(who, qs(unitName(plan.unit)))
                     .arg(plan.researchCost)
                     .arg(std::max(plan.cap.lowest, plan.cap.highest));
  if (!empire.savedGame) {
    text += QStringLiteral(" A city list holds no base trade, routes or map: every figure is an estimate.");
  }
  return text;
}

}  // namespace

EmpireWindow::EmpireWindow(std::function<void(int)> showCity, QWidget* parent)
    : QWidget(parent, Qt::Window), showCity_(std::move(showCity)), ways_(std::make_unique<PlanWays>()) {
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
  map_ = new EmpireMap(this);
  tabs_->addTab(map_, QStringLiteral("Map"));
  connect(map_, &EmpireMap::cityChosen, this, &EmpireWindow::chooseCity);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(summary_, 1);
  top->addWidget(planning_);
  layout->addLayout(top);
  layout->addWidget(tabs_, 1);
  resize(1000, 600);
}

EmpireWindow::~EmpireWindow() = default;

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
  rank_->setToolTip(QStringLiteral("Which destinations are the best: the highest payment on arrival (of equal "
                                   "ones the fewer turns), or the most gold for each turn of travel"));
  auto* choices = new QHBoxLayout;
  for (const auto& [caption, widget] : {std::pair<const char*, QWidget*>{"From", from_}, {"Good", good_},
                                        {"To", to_}, {"Best", top_}, {"by", rank_}}) {
    auto* label = new QLabel(QString::fromLatin1(caption), tab);
    label->setBuddy(widget);
    choices->addWidget(label);
    choices->addWidget(widget, widget == top_ || widget == rank_ ? 0 : 1);
  }
  plan_ = new PlanModel(*ways_, this);
  planSorter_ = new QSortFilterProxyModel(this);
  planSorter_->setSourceModel(plan_);
  planSorter_->setSortRole(Qt::UserRole);  // numbers as numbers, payments by their amount
  planView_ = tableView(tab, "planTable");
  planView_->setModel(planSorter_);
  planView_->sortByColumn(-1, Qt::AscendingOrder);  // the plan's own order until a header is clicked
  connect(planView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { showChosenWay(current); });

  tradersCaption_ = new QLabel(tab);
  tradersCaption_->setObjectName(QStringLiteral("tradersCaption"));
  suppliers_ = new QStringListModel(this);
  demanders_ = new QStringListModel(this);
  auto* traders = new QHBoxLayout;
  for (const auto& [name, model] : {std::pair<const char*, QStringListModel*>{"suppliers", suppliers_},
                                    {"demanders", demanders_}}) {
    auto* view = new QListView(tab);
    view->setObjectName(QString::fromLatin1(name));
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setMaximumHeight(120);
    traders->addWidget(view);
  }

  for (QComboBox* box : {from_, good_, to_, rank_}) {
    connect(box, &QComboBox::currentIndexChanged, this, [this] { showPlan(); });
  }
  connect(top_, &QSpinBox::valueChanged, this, [this] { showPlan(); });
  auto* layout = new QVBoxLayout(tab);
  layout->addLayout(choices);
  layout->addWidget(planView_, 1);
  layout->addWidget(tradersCaption_);
  layout->addLayout(traders);
  return tab;
}

void EmpireWindow::setProblem(const QString& problem) {
  if (!problem.isEmpty()) summary_->setText(problem);
}

void EmpireWindow::setPlanning(bool planning) { planning_->setVisible(planning); }

void EmpireWindow::setEmpire(std::shared_ptr<const Empire> empire) {
  empire_ = std::move(empire);
  ways_->setEmpire(empire_.get());
  summary_->setText(summaryOf(*empire_));
  cities_->setEmpire(*empire_);
  citiesView_->resizeColumnsToContents();
  fillChoices();
  showPlan();
  planView_->resizeColumnsToContents();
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
    box->setCurrentIndex(again < 0 || box->itemText(again) != chosenText ? 0 : again);
  };
  std::vector<std::pair<QString, int>> own;
  std::vector<std::pair<QString, int>> every;
  for (const EmpireCity& city : empire_->cities) {
    if (city.own) own.emplace_back(QString::fromStdString(city.name), city.cityNumber);
    every.emplace_back(cityLabel(city), city.cityNumber);
  }
  std::vector<std::pair<QString, int>> goods;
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
  query.good = chosen(good_);
  query.to = chosen(to_);
  query.top = top_->value();
  query.rank = static_cast<PlanRanking>(rank_->currentData().toInt());
  // Every sender is shown for a destination, the highest payment first.
  top_->setEnabled(!query.to);
  rank_->setEnabled(!query.to);
  plan_->setRows(*empire_, planRows(*empire_, query));
  map_->showPlan(plan_->rows(), query.rank);
  showTradersOf(query.good.value_or(kAll));
}

void EmpireWindow::showChosenWay(const QModelIndex& current) {
  const QModelIndex chosen = planSorter_->mapToSource(current);
  if (!chosen.isValid()) {
    map_->showWay(std::nullopt, {});
    return;
  }
  const PlanRow& row = plan_->rows()[static_cast<std::size_t>(chosen.row())];
  map_->showWay(row, ways_->legsOf(row));
}

void EmpireWindow::chooseCity(int cityNumber, bool asDestination) {
  QComboBox* chooser = asDestination ? to_ : from_;
  const int entry = chooser->findData(cityNumber);
  if (entry < 0) return;  // not a home of the player's
  chooser->setCurrentIndex(entry);
  tabs_->setCurrentWidget(chooser->parentWidget());
}

// The whole empire's suppliers and demanders of one good, as the game's
// own lists name them (in parentheses when already carried or met).
void EmpireWindow::showTradersOf(int good) {
  QStringList supplying;
  QStringList demanding;
  if (good != kAll) {
    const auto entryFor = [good](const std::array<std::int8_t, 3>& list) -> std::optional<std::int8_t> {
      for (const std::int8_t entry : list) {
        if (entry == good || -entry == good) return entry;
      }
      return std::nullopt;
    };
    for (const EmpireCity& city : empire_->cities) {
      const QString name = cityLabel(city) + (city.own ? QStringLiteral(" - yours") : QString());
      if (const auto entry = entryFor(city.lists.supply)) {
        supplying << (*entry < 0 ? "(" + name + ")" : name);
      }
      if (const auto entry = entryFor(city.lists.demand)) demanding << (*entry < 0 ? "(" + name + ")" : name);
    }
  }
  tradersCaption_->setText(good == kAll ? QStringLiteral("Choose a good to see who supplies and demands it.")
                                        : QStringLiteral("Who supplies %1 (left) and who demands it (right); in "
                                                         "parentheses where a route already carries it.")
                                              .arg(qs(kCommodityNames[static_cast<std::size_t>(good)])));
  suppliers_->setStringList(supplying);
  demanders_->setStringList(demanding);
}

}  // namespace ledgerwick::ui
