// The wonders of the game's standard rules by the game's number: the
// saved game's wonder table has one entry per wonder.
#pragma once

namespace ledgerwick::wonder {

inline constexpr int kCount = 28;

// Speeds its owner's ships but not Triremes, until anybody knows Magnetism.
inline constexpr int kLighthouse = 3;
// Shows its owner every civilization's advances.
inline constexpr int kMarcoPolos = 9;
// Counts as a Cathedral in every city of its owner.
inline constexpr int kMichelangelos = 10;
// Speeds its owner's ships.
inline constexpr int kMagellans = 12;
// Counts as a Hydro Plant in every city of its owner.
inline constexpr int kHooverDam = 22;

}  // namespace ledgerwick::wonder
