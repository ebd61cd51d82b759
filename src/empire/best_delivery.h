// The one delivery a player should make first: the top of the plan ranked
// by the payment on arrival, told in a line.
#pragma once

#include <optional>
#include <string>

#include "empire/plan_rows.h"

namespace ledgerwick {

// Of every home and good, the delivery that pays most on arrival, of equal
// payments the fewer turns; nothing when the plan holds none.
std::optional<PlanRow> bestDelivery(const Empire& empire);

// "Marseilles, Silk by Caravan to Moscow: 378 gold in 7 turns".  Names keep
// what the list holds: the caller shows control characters where it must.
std::string deliveryText(const Empire& empire, const PlanRow& row);

}  // namespace ledgerwick
