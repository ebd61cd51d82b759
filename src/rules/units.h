// The unit types of the game's standard rules that the trade plan looks at,
// by the game's unit type number: the two that carry trade and the ships
// that carry land units.  The game counts moves in thirds: three to a move.
#pragma once

#include <array>

namespace ledgerwick::unit_type {

inline constexpr int kThirdsPerMove = 3;

inline constexpr int kTrireme = 32;
inline constexpr int kCaravel = 33;
inline constexpr int kGalleon = 34;
inline constexpr int kFrigate = 35;
inline constexpr int kTransport = 43;
inline constexpr int kCaravan = 48;
inline constexpr int kFreight = 49;

// The unit types that carry trade, and their moves per turn in thirds.
constexpr bool carriesTrade(int type) { return type == kCaravan || type == kFreight; }
inline constexpr int kCaravanThirds = 1 * kThirdsPerMove;
inline constexpr int kFreightThirds = 2 * kThirdsPerMove;

// A ship that carries land units, with its moves per turn in thirds and the
// units it holds.
struct Ship {
  int type;
  int thirds;
  int holds;
  bool trireme;  // must stay near land; the Lighthouse does not speed it
};
inline constexpr std::array<Ship, 5> kCarryingShips = {{
    {kTrireme, 9, 2, true},
    {kCaravel, 9, 3, false},
    {kGalleon, 12, 4, false},
    {kFrigate, 12, 2, false},
    {kTransport, 15, 8, false},
}};

}  // namespace ledgerwick::unit_type
