// The first line a player reads: the best move of the whole empire, or why
// there is none.  The window, the browser edition and the command line show
// the very same sentences.
#pragma once

#include <optional>
#include <string>

#include "empire/plan_rows.h"

namespace ledgerwick {

// Whether row `a` comes before row `b` when every delivery of the empire is
// ranked best first: by payment on arrival (demand on arrival included),
// of equal ones the fewer turns (the unreachable last), then the better
// route, the lower home, destination and good.  Per turn: the gold per
// turn first, then the same.  A total order, so ties never shuffle.
bool rankedBefore(const PlanRow& a, const PlanRow& b, PlanRanking rank);

// The best delivery the question allows; nothing for an empty plan.
std::optional<PlanRow> bestRow(const Empire& empire, const PlanQuery& query);

// "Best now: Marseilles, Silk by Caravan to Moscow: 378 gold in 7 turns",
// or, when there is none, why ("No delivery: Cherbourg supplies no Silk").
std::string bestNowText(const Empire& empire, const PlanQuery& query);

// Why the question finds no delivery, in a player's words.
std::string emptyPlanReason(const Empire& empire, const PlanQuery& query);

}  // namespace ledgerwick
