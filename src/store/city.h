// One city of the city list, and the advances of one civilization.
// Numbers are 16-bit, as the city-list file and the saved game hold them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/trade_types.h"
#include "gamerule/game_city.h"

namespace ledgerwick {

struct City {
  std::string name{};    // UTF-8; names may repeat and may be empty
  std::int16_t civ = 0;  // position in the civilization list
  std::int16_t cityNumber = 0;
  std::int16_t size = 0;
  std::array<bool, kImprovementFlagCount> improvements{};
  std::array<std::int16_t, kTerrainCount> terrain{};  // tiles of each terrain, by TerrainType
  std::int16_t roads = 0;
  std::int16_t river = 0;
  std::int16_t continent = 0;  // its size belongs to the continent, not to the city
  std::int16_t x = 0;
  std::int16_t y = 0;
  // What the saved game it came from says of it; nothing for a city typed
  // in or read from a city list, which keeps none of it.
  std::optional<GameCity> game{};

  bool operator==(const City&) const = default;
};

// Every city of one civilization shares its advances.
struct CivAdvances {
  bool inUse = false;  // chosen for a city or named in a file: saved with the list
  std::int16_t techCount = 0;
  std::array<bool, kTechFlagCount> techs{};

  bool operator==(const CivAdvances&) const = default;
};

}  // namespace ledgerwick
