// The fields of city and unit records that carry trade: a city's routes
// and the Caravans and Freight on their way (88-byte city and 32-byte unit
// records, versions 40 to 44).
#pragma once

#include <array>

namespace ledgerwick {

// City record.
inline constexpr int kRouteCount = 58;
inline constexpr int kRouteCommodity = 65;  // + route: a signed byte, FF for food
inline constexpr int kRoutePartner = 68;    // + 2 x route: the partner's slot
inline constexpr int kMaxRoutes = 3;

// Unit record.
inline constexpr int kUnitX = 0;
inline constexpr int kUnitY = 2;
inline constexpr int kUnitType = 6;
inline constexpr int kUnitOwner = 7;
inline constexpr int kUnitCargo = 13;  // signed: negative for food
inline constexpr int kUnitHome = 16;   // the home city's slot, 255 for none
inline constexpr int kUnitInUse = 26;  // a 32-bit value, 0 for an empty slot
// The unit types whose role in the standard rules is trade.
inline constexpr int kCaravanType = 48;
inline constexpr int kFreightType = 49;
inline constexpr std::array<int, 2> kTradeUnitTypes = {kCaravanType, kFreightType};

}  // namespace ledgerwick
