// List entries for the tests: listed(Commodity::Silk) is "Silk",
// blocked(Commodity::Silk) "(Silk)".  storedLists: a city's lists written
// as the game stores them, good c as c and blocked as -c, the way the
// tables of real cities were read off the saved games.
#pragma once

#include <array>

#include "gamerule/game_rule.h"
#include "interpret/good_bytes.h"

namespace ledgerwick {

constexpr ListedGood listed(Commodity good) { return {good, false}; }
constexpr ListedGood blocked(Commodity good) { return {good, true}; }

constexpr GameList storedList(std::array<int, 3> bytes) {
  GameList list{};
  for (std::size_t k = 0; k < bytes.size(); ++k) list[k] = *listedGoodOfByte(static_cast<std::int8_t>(bytes[k]));
  return list;
}

// An entry as the game stores it.
constexpr int storedByte(ListedGood entry) { return entry.blocked ? -index(entry.good) : index(entry.good); }

constexpr GameLists storedLists(std::array<int, 3> supply, std::array<int, 3> demand) {
  return {storedList(supply), storedList(demand)};
}

}  // namespace ledgerwick
