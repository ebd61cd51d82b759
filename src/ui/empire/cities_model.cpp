#include "ui/empire/cities_model.h"

#include <QFont>
#include <algorithm>

#include "gamerule/game_rule.h"

namespace ledgerwick::ui {
namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString listText(const std::optional<GameLists>& lists, bool supply) {
  if (!lists) return {};
  return QString::fromStdString(gameListText(supply ? lists->supply : lists->demand));
}

constexpr const char* kHeaders[] = {"City",         "Civilization", "Size",          "Continent",   "Trade",
                                    "Final supply", "Final demand", "Game supply",   "Game demand", "Recompute in"};
constexpr const char* kHeaderTips[] = {
    "", "", "", "The continent (landmass) the city stands on",
    "The city's base trade in the saved game: the trade of its tiles less corruption, routes not counted",
    "The program's own Final supply list", "The program's own Final demand list",
    "The supplied goods the saved game stores; a good in parentheses is already carried",
    "The demanded goods the saved game stores; a good in parentheses is already delivered",
    "Turns until the game recomputes the city's lists"};

}  // namespace

void CitiesModel::setEmpire(const Empire& empire) {
  beginResetModel();
  cities_ = empire.cities;
  std::stable_sort(cities_.begin(), cities_.end(), [](const EmpireCity& a, const EmpireCity& b) {
    if (a.own != b.own) return a.own;
    return a.cityNumber < b.cityNumber;
  });
  savedGame_ = empire.savedGame;
  endResetModel();
}

int CitiesModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(cities_.size());
}

int CitiesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant CitiesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const EmpireCity& city = cities_[static_cast<std::size_t>(index.row())];
  if (role == kOwnRole) return city.own;
  if (role == kPositionRole) return city.position;
  if (role == Qt::FontRole && city.own && index.column() == Name) {
    QFont bold;
    bold.setBold(true);
    return bold;
  }
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case Name: return QString::fromStdString(city.name);
    case Civilization: return qs(kCivNames[static_cast<std::size_t>(std::clamp(city.civ, 0, kCivCount - 1))]);
    case Size: return city.size;
    case Continent: return city.continent;
    case Trade: return city.baseTrade ? QVariant(*city.baseTrade) : QVariant();
    case FinalSupply: return QString::fromStdString(goodsListText(city.finalSupply));
    case FinalDemand: return QString::fromStdString(goodsListText(city.finalDemand));
    case GameSupply: return listText(city.stored, true);
    case GameDemand: return listText(city.stored, false);
    case NextRecompute: return city.nextRecomputeIn ? QVariant(*city.nextRecomputeIn) : QVariant();
    default: return {};
  }
}

QVariant CitiesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
  if (role == Qt::DisplayRole) return QString::fromLatin1(kHeaders[section]);
  if (role == Qt::ToolTipRole && *kHeaderTips[section]) return QString::fromLatin1(kHeaderTips[section]);
  return {};
}

CitiesFilter::CitiesFilter(QObject* parent) : QSortFilterProxyModel(parent) {
  setFilterCaseSensitivity(Qt::CaseInsensitive);
  setFilterKeyColumn(-1);  // any column
  setSortCaseSensitivity(Qt::CaseInsensitive);
}

void CitiesFilter::setOwnOnly(bool ownOnly) {
  if (ownOnly_ == ownOnly) return;
  ownOnly_ = ownOnly;
  invalidateFilter();
}

bool CitiesFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  if (ownOnly_ && !sourceModel()->index(sourceRow, 0, sourceParent).data(CitiesModel::kOwnRole).toBool()) {
    return false;
  }
  return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

}  // namespace ledgerwick::ui
