#include "empire/best_delivery.h"

#include "core/trade_types.h"

namespace ledgerwick {
namespace {

// A unit that cannot get there comes last, whatever it would be paid.
bool paysBetter(const PlanRow& a, const PlanRow& b) {
  if (a.travel.has_value() != b.travel.has_value()) return a.travel.has_value();
  if (a.paymentOnArrival != b.paymentOnArrival) return a.paymentOnArrival > b.paymentOnArrival;
  return a.travel && a.travel->turns < b.travel->turns;
}

std::string cityName(const Empire& empire, int number) {
  const EmpireCity* city = empire.cityNumbered(number);
  return city ? city->name : "city " + std::to_string(number);
}

}  // namespace

std::optional<PlanRow> bestDelivery(const Empire& empire) {
  std::optional<PlanRow> best;
  // Each home and good's deliveries come best first: the first of each is enough.
  forEachPlanRow(empire, {.top = 1, .rank = PlanRanking::Payment}, [&](const PlanRow& row) {
    if (!best || paysBetter(row, *best)) best = row;
  });
  return best;
}

std::string deliveryText(const Empire& empire, const PlanRow& row) {
  const char* unit = row.unit == TradeUnit::Freight ? "Freight" : "Caravan";
  std::string text = cityName(empire, row.from) + ", " + std::string(kCommodityNames[static_cast<std::size_t>(row.good)]) +
                     " by " + unit + " to " + cityName(empire, row.to) + ": " + (row.atLeastOnArrival ? "at least " : "") +
                     std::to_string(row.paymentOnArrival) + " gold";
  if (!row.travel) return text + ", though it cannot get there";
  return text + " in " + std::to_string(row.travel->turns) + (row.travel->turns == 1 ? " turn" : " turns");
}

}  // namespace ledgerwick
