// The first line a player reads: the best move of the whole empire, or why
// there is none.  The window, the browser edition and the command line show
// the very same sentences.
#pragma once

#include <string>

#include "empire/plan_rows.h"

namespace ledgerwick {

// "Best now: Marseilles, Silk by Caravan to Moscow: 378 gold in 7 turns"
// for the best delivery the question allows (bestRow), "cannot get there"
// in place of the turns where it cannot, "(estimate)" after turns by sea,
// by air or without a map, the gold per turn added when ranked by it; where there is none, emptyPlanReason.
std::string bestNowText(const Empire& empire, const PlanQuery& query);

// Why the question finds no delivery, from what the plan holds:
// "No delivery: Cherbourg supplies no Silk".
std::string emptyPlanReason(const Empire& empire, const PlanQuery& query);

}  // namespace ledgerwick
