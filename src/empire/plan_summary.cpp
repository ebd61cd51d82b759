#include "empire/plan_summary.h"

#include <algorithm>
#include <tuple>

#include "empire/plan_formats.h"

namespace ledgerwick {
namespace {

std::string goodName(int good) { return std::string(kCommodityNames[static_cast<std::size_t>(good)]); }

std::string turnsText(const std::optional<TravelTime>& travel) {
  if (!travel) return ", cannot get there";
  const std::string turns = std::to_string(travel->turns) + (travel->turns == 1 ? " turn" : " turns");
  return travel->estimate ? " in about " + turns : " in " + turns;
}

// The goods a city offers a caravan: its supplies not yet shipped.
std::vector<int> offeredGoods(const PlanCity& city) {
  std::vector<int> goods;
  for (const std::int8_t entry : city.lists.supply) {
    if (entry >= 0 && entry < kCommodityCount) goods.push_back(entry);
  }
  return goods;
}

}  // namespace

bool rankedBefore(const PlanRow& a, const PlanRow& b, PlanRanking rank) {
  const auto key = [rank](const PlanRow& row) {
    const int perTurn = rank == PlanRanking::PerTurn ? row.paymentPerTurn.value_or(-1) : 0;
    return std::make_tuple(-perTurn, -row.paymentOnArrival, travelRank(row.travel), -row.routeValue, row.from,
                           row.to, row.good, row.fieldUnit);
  };
  return key(a) < key(b);
}

std::optional<PlanRow> bestRow(const Empire& empire, const PlanQuery& query) {
  std::optional<PlanRow> best;
  PlanQuery firsts = query;
  firsts.top = 1;  // a shipment's first is its best
  forEachPlanRow(empire, firsts, [&](const PlanRow& row) {
    if (!best || rankedBefore(row, *best, query.rank)) best = row;
  });
  return best;
}

std::string bestNowText(const Empire& empire, const PlanQuery& query) {
  const std::optional<PlanRow> best = bestRow(empire, query);
  if (!best) return emptyPlanReason(empire, query);
  return "Best now: " + empire.label(best->from) + ", " + goodName(best->good) + " by " +
         (best->onItsWay ? "the " + std::string(unitName(best->unit)) + " on its way"
                         : std::string(unitName(best->unit))) +
         " to " + empire.label(best->to) + ": " +
         (best->atLeastOnArrival ? "at least " : "") + std::to_string(best->paymentOnArrival) + " gold" +
         turnsText(best->travel);
}

std::string emptyPlanReason(const Empire& empire, const PlanQuery& query) {
  const std::string civ = empire.civName();
  if (query.from) {
    const PlanCity* home = empire.world.city(*query.from);
    const std::string name = empire.label(*query.from);
    if (!home || home->owner != empire.player) return "No delivery: " + name + " is not a city of the " + civ;
    const std::vector<int> goods = offeredGoods(*home);
    if (goods.empty()) return "No delivery: " + name + " has nothing left to ship";
    if (query.good && std::find(goods.begin(), goods.end(), *query.good) == goods.end()) {
      return "No delivery: " + name + " supplies no " + goodName(*query.good);
    }
  } else {
    const bool anyHome = std::any_of(empire.world.cities.begin(), empire.world.cities.end(),
                                     [&](const auto& city) { return city && city->owner == empire.player; });
    if (!anyHome) return "No delivery: the " + civ + " hold no city";
    if (query.good) {
      const bool supplied = std::any_of(empire.world.cities.begin(), empire.world.cities.end(), [&](const auto& city) {
        if (!city || city->owner != empire.player) return false;
        const std::vector<int> goods = offeredGoods(*city);
        return std::find(goods.begin(), goods.end(), *query.good) != goods.end();
      });
      if (!supplied) return "No delivery: no city of the " + civ + " supplies " + goodName(*query.good);
    }
  }
  if (query.to) return "No delivery: nothing the " + civ + " supply can go to " + empire.label(*query.to);
  return "No delivery: the " + civ + " know no other city to send to";
}

}  // namespace ledgerwick
