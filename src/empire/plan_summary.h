// The first line a player reads: the best move of the whole empire, or why
// there is none.  The window, the browser edition and the command line show
// the very same sentences.
#pragma once

#include <string>

#include "empire/plan_rows.h"

namespace ledgerwick {

// Whether row `a` comes before row `b` when every delivery of the empire is
// ranked best first (PlanOrder::BestFirst): by payment on arrival (demand
// on arrival included), of equal ones the fewer turns (the unreachable
// last), then the better route, the lower home, destination and good.  Per
// turn: the gold per turn first, then the same.  A total order, so ties
// never shuffle; for sorting rows a view already holds.
bool rankedBefore(const PlanRow& a, const PlanRow& b, PlanRanking rank);

// "Best now: Marseilles, Silk by Caravan to Moscow: 378 gold in 7 turns"
// for the best delivery the question allows (bestRow), "cannot get there"
// in place of the turns where it cannot, "(estimate)" after turns by sea,
// by air or without a map, the gold per turn added when ranked by it; where there is none, emptyPlanReason.
std::string bestNowText(const Empire& empire, const PlanQuery& query);

// Why the question finds no delivery, from what the plan holds:
// "No delivery: Cherbourg supplies no Silk".
std::string emptyPlanReason(const Empire& empire, const PlanQuery& query);

}  // namespace ledgerwick
