// Everything the game reads when it recomputes a city's supplied and
// demanded goods, in the types the game keeps the values in.  The rule
// takes any values of these types.
#pragma once

#include <array>
#include <cstdint>

#include "core/trade_types.h"

namespace ledgerwick {

struct GameRuleInputs {
  // The 21 radius tiles of the true map by the game's terrain number, a
  // tile with a special resource counting 4; the rule merges Glacier into
  // Tundra itself.
  std::array<std::uint8_t, kTerrainCount> terrain{};
  std::uint8_t rivers = 0;
  std::uint8_t roads = 0;

  // Doubled x, as the game's city records and maps hold it; on the map.
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::uint16_t width = 0;  // doubled
  std::uint16_t height = 0;

  std::int8_t size = 0;
  std::int16_t slot = 0;           // the city's index in the game's city table
  std::uint8_t continent = 0;      // the land body of the city's own tile
  std::int16_t continentSize = 0;  // its land tiles in the game's continent table

  // The owner's advance count, tribe and advances (none for the barbarians).
  std::uint8_t advanceCount = 0;
  std::int16_t tribe = 0;
  std::array<bool, kTechFlagCount> advances{};  // by TechFlag; the rule ignores the owner's Combustion
  bool combustionInGame = false;                // some civilization knows Combustion

  // The building bits alone: Hoover Dam is no Hydro Plant here, and
  // Michelangelo's Chapel is a flag of its own.
  std::array<bool, kImprovementFlagCount> buildings{};  // by ImprovementFlag
  bool michelangelo = false;                            // the owner has Michelangelo's Chapel

  // Bit c: commodity c already goes out of the city (a route of its own or
  // a caravan or freight from it carries it), or comes in (a partner's route
  // back carries it).  The game shows such goods blocked.
  std::uint16_t carriedOut = 0;
  std::uint16_t carriedIn = 0;

  bool has(TechFlag t) const { return advances[static_cast<std::size_t>(index(t))]; }
  bool has(ImprovementFlag b) const { return buildings[static_cast<std::size_t>(index(b))]; }
  bool operator==(const GameRuleInputs&) const = default;
};

}  // namespace ledgerwick
