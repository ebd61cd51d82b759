// The stored records: one civilization's advances and one city of the
// city list.  Numbers are 16-bit as the city-list file and the
// saved game hold them; flags are -1 for set and 0 for clear.
#pragma once

#include <array>
#include <cstdint>

#include "trade_types.h"

namespace ledgerwick {

inline constexpr std::int16_t kFlagSet = -1;
inline constexpr std::int16_t kFlagClear = 0;

struct CivAdvances {
  std::int16_t marker = 0;  // -1 while the civilization is not in use, else its own position
  std::int16_t techCount = 0;
  std::array<std::int16_t, kTechFlagCount> techs{};

  bool operator==(const CivAdvances&) const = default;
};

// The name and the continent size are not here: the name is the city's
// entry in the city list, the size belongs to the continent.
struct CityRecord {
  std::int16_t civ = 0;
  std::int16_t cityNumber = 0;
  std::int16_t citySize = 0;
  std::array<std::int16_t, kImprovementFlagCount> improvements{};
  std::array<std::int16_t, kTerrainCount> terrain{};
  std::int16_t roads = 0;
  std::int16_t river = 0;
  std::int16_t continent = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;

  bool operator==(const CityRecord&) const = default;
};

}  // namespace ledgerwick
