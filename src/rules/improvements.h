// The city improvements of the game's standard rules by the game's number:
// a city record holds one bit per improvement.
#pragma once

#include <array>

#include "core/trade_types.h"

namespace ledgerwick::improvement {

inline constexpr int kPalace = 1;
inline constexpr int kMarketPlace = 5;
inline constexpr int kAqueduct = 9;
inline constexpr int kBank = 10;
inline constexpr int kCathedral = 11;
inline constexpr int kMassTransit = 13;
inline constexpr int kFactory = 15;
inline constexpr int kSDI = 17;
// The Recycling Center is 18 (byte 54, mask 04); it does not share the Bank's bit.
inline constexpr int kRecyclingCenter = 18;
inline constexpr int kPowerPlant = 19;
inline constexpr int kHydroPlant = 20;
inline constexpr int kNuclearPlant = 21;
inline constexpr int kSuperhighways = 25;
inline constexpr int kSolarPlant = 29;
inline constexpr int kAirport = 32;

// The improvements the trade rule looks at, indexed by ImprovementFlag.
inline constexpr std::array<int, kImprovementFlagCount> kByFlag = {
    kAqueduct,     kBank,       kCathedral,       kFactory, kHydroPlant, kMarketPlace,   kMassTransit,
    kNuclearPlant, kPowerPlant, kRecyclingCenter, kSDI,     kSolarPlant, kSuperhighways,
};

}  // namespace ledgerwick::improvement
