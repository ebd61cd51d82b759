// The best-first order of the plan's deliveries, written plainly for the
// tests to hold the plan and its views to: by payment on arrival, of equal
// ones the fewer turns (the unreachable last), then the better route, the
// lower home, destination and good; per turn, the gold per turn first.  A
// total order, so ties never shuffle.
#pragma once

#include <limits>
#include <tuple>

#include "empire/plan_rows.h"

namespace ledgerwick::test {

inline bool rankedBefore(const PlanRow& a, const PlanRow& b, PlanRanking rank) {
  const auto key = [rank](const PlanRow& row) {
    const int perTurn = rank == PlanRanking::PerTurn ? row.paymentPerTurn.value_or(-1) : 0;
    const int turns = row.travel ? int{row.travel->turns} : std::numeric_limits<int>::max();
    return std::make_tuple(-perTurn, -row.paymentOnArrival, turns, -row.routeValue, row.from, row.to, row.good,
                           row.fieldUnit);
  };
  return key(a) < key(b);
}

}  // namespace ledgerwick::test
