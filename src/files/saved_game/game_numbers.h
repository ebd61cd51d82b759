// The game's own numbers for the improvements, advances and wonders the
// import reads.  A city record holds one bit per improvement and a
// civilization record one bit per advance, bit n % 8 of byte n / 8 of the
// bit field; the wonder table has one entry per wonder.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/trade_types.h"

namespace ledgerwick {

// Indexed by ImprovementFlag.  The Recycling Center is improvement 18
// (byte 54, mask 04); it does not share the Bank's bit.
inline constexpr std::array<int, kImprovementFlagCount> kImprovementNumbers = {
    9,   // Aqueduct
    10,  // Bank
    11,  // Cathedral
    15,  // Factory
    20,  // Hydro Plant
    5,   // MarketPlace
    13,  // Mass Transit
    21,  // Nuclear Plant
    19,  // Power Plant
    18,  // Recycling Center
    17,  // SDI
    29,  // Solar Plant
    25,  // Superhighway
};

// Indexed by TechFlag.
inline constexpr std::array<int, kTechFlagCount> kAdvanceNumbers = {
    5,   // Automobile
    14,  // Combustion
    16,  // Computers
    10,  // Chemistry
    22,  // Economics
    23,  // Electricity
    37,  // Industrialization
    39,  // Iron Working
    48,  // Mass Production
    58,  // Nuclear Fission
    65,  // Pottery
    70,  // Refrigeration
};

// Wonders that stand in for something in every city of their owner, and the
// one that shows its owner every civilization's advances.
inline constexpr int kEmbassyWonder = 9;
inline constexpr int kCathedralWonder = 10;
inline constexpr int kHydroWonder = 22;

// Whether game number n is set in a bit field (which holds at least n / 8 + 1 bytes).
constexpr bool hasGameBit(std::span<const std::uint8_t> bits, int n) {
  return (bits[static_cast<std::size_t>(n / 8)] >> (n % 8)) & 1;
}

}  // namespace ledgerwick
