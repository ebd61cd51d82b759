// Names a player can tell apart.  A city of another civilization carries
// that civilization's name, and a name two known cities share carries the
// city's number: "Paris", "Paris (French)", "Paris (French, 104)",
// "Paris (12)".
#pragma once

#include <string>
#include <vector>

#include "plan/plan_inputs.h"

namespace ledgerwick {

// The civilization of an owner of the world ("French"); "player N" for an
// owner the world does not name.
std::string civNameOf(const PlanWorld& world, int owner);

// Every city of the world by its number, named as `player` would tell them
// apart among the cities it knows; empty where the world holds no city.
std::vector<std::string> cityLabels(const PlanWorld& world, int player);

}  // namespace ledgerwick
