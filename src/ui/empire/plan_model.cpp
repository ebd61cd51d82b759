#include "ui/empire/plan_model.h"

#include <algorithm>
#include <iterator>

#include "empire/plan_formats.h"
#include "ui/empire/plan_ways.h"
#include "ui/empire/table_sorter.h"

namespace ledgerwick::ui {
namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The order of a column's first click: figures the most first, turns the
// fewest first, words from A.
enum class FirstClick { FromA, Most, Fewest };

struct Heading {
  const char* text;
  const char* tip;
  FirstClick first = FirstClick::FromA;
};

constexpr Heading kHeadings[] = {
    {"From", "The home city, where the unit is built"},
    {"Good", "The good it carries"},
    {"Unit", "Caravan, or Freight once the player knows The Corporation"},
    {"To", "The destination"},
    {"Payment",
     "Gold paid when the unit gets there, and as many beakers: the demand bonus counts only if the destination "
     "still demands the good then. \"at least\" where the game may pay up to 9 more. Point at a payment for what "
     "it would be were the unit there now, where that differs",
     FirstClick::Most},
    {"Gold/turn", "The payment on arrival for each turn of travel: the better use of a unit's time",
     FirstClick::Most},
    {"Turns",
     "The turn during which the unit surely gets there, turn 1 being this one; in parentheses the turn with every "
     "chance step won. Searched over the saved game's map as the game moves the unit; a sea leg by your fastest "
     "ship, an airlift and every time from a city list (no map: from the distance) are estimates. Point at a cell "
     "for the way",
     FirstClick::Fewest},
    {"Arrives",
     "Whether the unit gets there before the destination's lists are next recomputed; after it, the demand on "
     "arrival is the game's rule's forecast of the next lists. Empty where the schedule is unknown"},
    {"Demanded", "The good, when the destination demands it now; in parentheses when a route already meets the demand"},
    {"Demanded on arrival",
     "The good, when the destination demands it as the unit gets there: its lists now, or the forecast after the "
     "recompute. Only then does the payment get the demand bonus"},
    {"Distance", "The distance as the game measures it (a longer trip pays more)", FirstClick::Most},
    {"Continent", "Whether the destination is on the home's continent (a delivery to another pays double)"},
    {"Owner", "Whether the destination is the player's own city (which pays half)"},
    {"Road", "The road or railroad connection the game would find from the destination toward home"},
    {"Route/turn", "Trade per turn, before corruption, of the route the delivery creates at home", FirstClick::Most},
    {"Back/turn", "Trade per turn, before corruption, of the destination's route back", FirstClick::Most},
    {"Replaces", "The destination already has three routes: the one its route back would take the place of"},
    {"Home replaces", "The home already has three routes: the one its new route would take the place of"},
    {"Estimate", "What the payment rests on that the file does not hold"},
};
static_assert(std::size(kHeadings) == PlanModel::kColumnCount);

QString clickText(FirstClick first) {
  switch (first) {
    case FirstClick::Most: return QStringLiteral("\n\nClick to sort: the most first, again for the fewest.");
    case FirstClick::Fewest: return QStringLiteral("\n\nClick to sort: the fewest first, again for the most.");
    case FirstClick::FromA: break;
  }
  return QStringLiteral("\n\nClick to sort: from A, again from Z.");
}

constexpr PlanModel::Column kNumberColumns[] = {PlanModel::Payment, PlanModel::PerTurn,  PlanModel::Turns,
                                                PlanModel::Distance, PlanModel::Route, PlanModel::RouteBack};

// "7", "7 (5 with luck)", "16 by sea"; a dash where the unit cannot get there.
QString turnsText(const std::optional<TravelTime>& travel) {
  if (!travel) return QStringLiteral("—");
  QString text = QString::number(travel->turns);
  if (travel->turnsAtBest != travel->turns) text += QStringLiteral(" (%1 with luck)").arg(travel->turnsAtBest);
  if (travel->mode != TravelMode::Land) text += QStringLiteral(" by ") + qs(travelModeName(travel->mode));
  return text;
}

// By the guaranteed turns, then those with luck; where it cannot get there last.
int turnsOrder(const std::optional<TravelTime>& travel) {
  return travelRank(travel) * 256 + (travel ? std::clamp<int>(travel->turnsAtBest, 0, 255) : 255);
}

QString arrivesText(const PlanRow& row) {
  if (!row.arrivesBeforeRecompute) return {};
  return *row.arrivesBeforeRecompute ? QStringLiteral("before the recompute") : QStringLiteral("after it (forecast)");
}

}  // namespace

void PlanModel::setRows(const Empire& empire, std::vector<PlanRow> rows) {
  beginResetModel();
  empire_ = &empire;
  rows_ = std::move(rows);
  endResetModel();
}

int PlanModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PlanModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QString PlanModel::cityLabel(int number) const {
  return empire_ ? QString::fromStdString(empire_->label(number)) : QStringLiteral("city %1").arg(number);
}

QVariant PlanModel::toolTip(const PlanRow& row, int column) const {
  switch (column) {
    case Estimate:
      if (!row.estimates.any()) return {};
      return QStringLiteral("Resting on estimates of: %1").arg(QString::fromStdString(estimateText(row.estimates)));
    case Turns: return ways_.describe(row);
    case Payment:
      if (row.payment == row.paymentOnArrival && row.atLeast == row.atLeastOnArrival) return {};
      return QStringLiteral("%1 were it there now").arg(QString::fromStdString(paymentText(row)));
    default: return {};
  }
}

QVariant PlanModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const PlanRow& row = rows_[static_cast<std::size_t>(index.row())];
  if (role == Qt::ToolTipRole) return toolTip(row, index.column());
  if (role == Qt::TextAlignmentRole) {
    const bool number = std::find(std::begin(kNumberColumns), std::end(kNumberColumns), index.column()) !=
                        std::end(kNumberColumns);
    return number ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
  }
  if (role == kSortsLastRole) return (index.column() == Turns || index.column() == PerTurn) && !row.travel;
  const bool sorting = role == kSortRole;
  if (role != Qt::DisplayRole && !sorting) return {};
  switch (index.column()) {
    case From: return cityLabel(row.from) + (row.onItsWay ? QStringLiteral(" (on its way)") : QString());
    case Good: return qs(kCommodityNames[static_cast<std::size_t>(row.good)]);
    case Unit: return qs(unitName(row.unit));
    case To: return cityLabel(row.to);
    case Payment:
      return sorting ? QVariant(row.paymentOnArrival) : QVariant(QString::fromStdString(paymentOnArrivalText(row)));
    case PerTurn:
      if (sorting) return row.paymentPerTurn.value_or(-1);
      return row.paymentPerTurn ? QVariant(*row.paymentPerTurn) : QVariant();
    case Turns: return sorting ? QVariant(turnsOrder(row.travel)) : QVariant(turnsText(row.travel));
    case Arrives: return arrivesText(row);
    case Demanded: return QString::fromStdString(demandText(row));
    case DemandedOnArrival:
      return row.demandedOnArrival ? qs(kCommodityNames[static_cast<std::size_t>(row.good)]) : QString();
    case Distance: return row.distance;
    case Continent: return row.otherContinent ? QStringLiteral("other") : QStringLiteral("same");
    case Owner: return row.ownCity ? QStringLiteral("own") : QStringLiteral("foreign");
    case Connection: return qs(connectionName(row.connection));
    case Route: return row.routeValue;
    case RouteBack: return row.reverseRouteValue ? QVariant(*row.reverseRouteValue) : QVariant();
    case Replaces: return row.replaces ? QVariant(cityLabel(*row.replaces)) : QVariant();
    case HomeReplaces: return row.homeReplaces ? QVariant(cityLabel(*row.homeReplaces)) : QVariant();
    case Estimate: return row.estimates.any() ? QStringLiteral("estimate") : QString();
    default: return {};
  }
}

QVariant PlanModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
  if (role == Qt::DisplayRole) return QString::fromLatin1(kHeadings[section].text);
  if (role == Qt::ToolTipRole) return QString::fromLatin1(kHeadings[section].tip) + clickText(kHeadings[section].first);
  if (role == Qt::InitialSortOrderRole) {
    return kHeadings[section].first == FirstClick::Most ? Qt::DescendingOrder : Qt::AscendingOrder;
  }
  return {};
}

}  // namespace ledgerwick::ui
