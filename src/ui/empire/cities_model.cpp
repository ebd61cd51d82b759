#include "ui/empire/cities_model.h"

#include <QFont>
#include <algorithm>
#include <iterator>

#include "gamerule/game_rule.h"

namespace ledgerwick::ui {
namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString listText(const std::optional<GameLists>& lists, bool supply) {
  if (!lists) return {};
  return QString::fromStdString(gameListText(supply ? lists->supply : lists->demand));
}

struct Heading {
  const char* text;
  const char* tip;
  bool number = false;
};

constexpr Heading kHeadings[] = {
    {"City", "The city; a foreign city carries its civilization, a name two cities share the city's number. "
             "Your own cities are in bold"},
    {"Civilization", "The civilization that holds the city"},
    {"Size", "The city's size as you last saw it; \"not seen\" for a foreign city you have never seen", true},
    {"Continent", "The continent (landmass) the city stands on; \"not seen\" where you do not know it", true},
    {"Trade", "The city's base trade in the saved game: the trade of its tiles less corruption, routes not counted",
     true},
    {"Stored supply",
     "The game's own list: the supplied goods the saved game stores (in parentheses when already carried). "
     "The plan uses these for a delivery that arrives before the next recompute"},
    {"Stored demand",
     "The game's own list: the demanded goods the saved game stores (in parentheses when a route already meets "
     "the demand). The plan uses these for a delivery that arrives before the next recompute"},
    {"Recompute in", "Turns until the game recomputes the city's lists", true},
    {"Next supply",
     "What the game's rule will list at the next recompute, worked out from the city as saved: a forecast. "
     "The plan uses these for a delivery that arrives after the recompute"},
    {"Next demand",
     "What the game's rule will list at the next recompute, worked out from the city as saved: a forecast. "
     "The plan uses these for a delivery that arrives after the recompute"},
    {"Estimated supply",
     "The game's rule worked out from the city's fields: an estimate, since the fields hold only the tiles you "
     "have seen and no routes. The plan of a city list uses these"},
    {"Estimated demand",
     "The game's rule worked out from the city's fields: an estimate, since the fields hold only the tiles you "
     "have seen and no routes. The plan of a city list uses these"},
    {"Final supply",
     "The program's own Final list (Top 3 and WildCard). The plan uses it only for a city of a list whose fields "
     "hold what the game's rule cannot work from"},
    {"Final demand",
     "The program's own Final list (Top 3 and WildCard). The plan uses it only for a city of a list whose fields "
     "hold what the game's rule cannot work from"},
};
static_assert(std::size(kHeadings) == CitiesModel::kColumnCount);

}  // namespace

void CitiesModel::setEmpire(const Empire& empire) {
  beginResetModel();
  rows_.clear();
  rows_.reserve(empire.cities.size());
  for (const EmpireCity& city : empire.cities) {
    const PlanCity* planned = empire.savedGame ? empire.world.city(city.cityNumber) : nullptr;
    rows_.push_back({city, planned ? planned->nextLists : std::nullopt});
  }
  std::stable_sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) {
    if (a.city.own != b.city.own) return a.city.own;
    return a.city.cityNumber < b.city.cityNumber;
  });
  savedGame_ = empire.savedGame;
  endResetModel();
}

bool CitiesModel::columnUsed(int column) const {
  switch (column) {
    case Trade:
    case StoredSupply:
    case StoredDemand:
    case NextRecompute:
    case NextSupply:
    case NextDemand: return savedGame_;
    default: return true;
  }
}

int CitiesModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CitiesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant CitiesModel::text(const Row& row, int column) const {
  const EmpireCity& city = row.city;
  switch (column) {
    case Name: return QString::fromStdString(city.label.empty() ? city.name : city.label);
    case Civilization: return qs(kCivNames[static_cast<std::size_t>(std::clamp(city.civ, 0, kCivCount - 1))]);
    case Size: return city.seen ? QVariant(city.size) : QVariant(QStringLiteral("not seen"));
    case Continent: return city.seen ? QVariant(city.continent) : QVariant(QStringLiteral("not seen"));
    case Trade: return city.baseTrade ? QVariant(*city.baseTrade) : QVariant();
    case StoredSupply: return listText(city.stored, true);
    case StoredDemand: return listText(city.stored, false);
    case NextRecompute: return city.nextRecomputeIn ? QVariant(*city.nextRecomputeIn) : QVariant();
    case NextSupply: return listText(row.next, true);
    case NextDemand: return listText(row.next, false);
    case EstimatedSupply: return listText(city.estimated, true);
    case EstimatedDemand: return listText(city.estimated, false);
    case FinalSupply: return QString::fromStdString(goodsListText(city.finalSupply));
    case FinalDemand: return QString::fromStdString(goodsListText(city.finalDemand));
    default: return {};
  }
}

QVariant CitiesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Row& row = rows_[static_cast<std::size_t>(index.row())];
  const int column = index.column();
  switch (role) {
    case kOwnRole: return row.city.own;
    case kPositionRole: return row.city.position;
    case kSortsLastRole: return (column == Size || column == Continent) && !row.city.seen;
    case Qt::FontRole:
      if (row.city.own && column == Name) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    case Qt::TextAlignmentRole:
      return kHeadings[column].number ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::DisplayRole:
    case kSortRole: return text(row, column);
    default: return {};
  }
}

QVariant CitiesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
  if (role == Qt::DisplayRole) return QString::fromLatin1(kHeadings[section].text);
  if (role == Qt::ToolTipRole) return QString::fromLatin1(kHeadings[section].tip);
  if (role == Qt::InitialSortOrderRole) {
    // The biggest cities and the most trade first; the soonest recompute first.
    const bool most = kHeadings[section].number && section != NextRecompute && section != Continent;
    return most ? Qt::DescendingOrder : Qt::AscendingOrder;
  }
  return {};
}

CitiesFilter::CitiesFilter(QObject* parent) : TableSorter(parent) {
  setFilterCaseSensitivity(Qt::CaseInsensitive);
  setFilterKeyColumn(-1);  // any column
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
