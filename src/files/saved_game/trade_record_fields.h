// The game's numbers for what carries trade: a city holds at most three
// routes, and the standard rules give trade to two unit types.
#pragma once

#include <array>

namespace ledgerwick {

inline constexpr int kMaxRoutes = 3;
inline constexpr int kCaravanType = 48;
inline constexpr int kFreightType = 49;
inline constexpr std::array<int, 2> kTradeUnitTypes = {kCaravanType, kFreightType};

}  // namespace ledgerwick
