#include "ui/empire/plan_model.h"

#include <iterator>

#include "empire/plan_formats.h"

namespace ledgerwick::ui {
namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

constexpr const char* kHeaders[] = {"From",   "Good",       "Unit",    "To",     "Distance",
                                    "Continent", "Owner",   "Road",    "Demanded", "Payment",
                                    "Route/turn", "Back/turn", "Replaces", "Home replaces", "Estimate"};
constexpr const char* kHeaderTips[] = {
    "The home city, where the unit is built",
    "The good it carries",
    "Caravan, or Freight once the player knows The Corporation",
    "The destination",
    "The distance as the game measures it",
    "Whether the destination is on the home's continent (a delivery to another pays double)",
    "Whether the destination is the player's own city (which pays half)",
    "The road or railroad connection the game would find from the destination toward home",
    "The good, when the destination demands it; in parentheses when a route already meets the demand",
    "Gold paid on delivery, and as many beakers; \"at least\" where the game may pay up to 9 more",
    "Trade per turn, before corruption, of the route the delivery creates at home",
    "Trade per turn, before corruption, of the destination's route back",
    "The destination already has three routes: the one its route back would take the place of",
    "The home already has three routes: the one its new route would take the place of",
    "What the payment rests on that the file does not hold"};
static_assert(std::size(kHeaders) == PlanModel::kColumnCount && std::size(kHeaderTips) == PlanModel::kColumnCount);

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

QString PlanModel::cityName(int number) const {
  const EmpireCity* city = empire_ ? empire_->cityNumbered(number) : nullptr;
  return city ? QString::fromStdString(city->name) : QStringLiteral("city %1").arg(number);
}

QVariant PlanModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const PlanRow& row = rows_[static_cast<std::size_t>(index.row())];
  if (role == Qt::ToolTipRole && index.column() == Estimate && row.estimates.any()) {
    return QStringLiteral("Resting on estimates of: %1").arg(QString::fromStdString(estimateText(row.estimates)));
  }
  if (role == Qt::TextAlignmentRole && (index.column() == Distance || index.column() == Payment ||
                                        index.column() == Route || index.column() == RouteBack)) {
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  }
  const bool sorting = role == Qt::UserRole;
  if (role != Qt::DisplayRole && !sorting) return {};
  switch (index.column()) {
    case From: return cityName(row.from) + (row.onItsWay ? QStringLiteral(" (on its way)") : QString());
    case Good: return qs(kCommodityNames[static_cast<std::size_t>(row.good)]);
    case Unit: return qs(unitName(row.unit));
    case To: return cityName(row.to);
    case Distance: return row.distance;
    case Continent: return row.otherContinent ? QStringLiteral("other") : QStringLiteral("same");
    case Owner: return row.ownCity ? QStringLiteral("own") : QStringLiteral("foreign");
    case Connection: return qs(connectionName(row.connection));
    case Demanded: return QString::fromStdString(demandText(row));
    case Payment: return sorting ? QVariant(row.payment) : QVariant(QString::fromStdString(paymentText(row)));
    case Route: return row.routeValue;
    case RouteBack: return row.reverseRouteValue ? QVariant(*row.reverseRouteValue) : QVariant();
    case Replaces: return row.replaces ? QVariant(cityName(*row.replaces)) : QVariant();
    case HomeReplaces: return row.homeReplaces ? QVariant(cityName(*row.homeReplaces)) : QVariant();
    case Estimate: return row.estimates.any() ? QStringLiteral("estimate") : QString();
    default: return {};
  }
}

QVariant PlanModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
  if (role == Qt::DisplayRole) return QString::fromLatin1(kHeaders[section]);
  if (role == Qt::ToolTipRole) return QString::fromLatin1(kHeaderTips[section]);
  return {};
}

}  // namespace ledgerwick::ui
