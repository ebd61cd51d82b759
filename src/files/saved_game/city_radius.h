// The 21 tiles of a city's radius in the game's doubled coordinates.
#pragma once

#include <array>
#include <cstddef>

namespace ledgerwick {

struct RadiusOffset {
  int dx;
  int dy;
};

// i, j from 0 to 4 without the four corners, which in doubled coordinates
// is the diamond |dx| + |dy| <= 4 without its four tips.  The city's own
// tile is (0, 0).
inline constexpr std::array<RadiusOffset, 21> kCityRadius = [] {
  std::array<RadiusOffset, 21> offsets{};
  std::size_t k = 0;
  for (int i = 0; i <= 4; ++i) {
    for (int j = 0; j <= 4; ++j) {
      const bool corner = (i == 0 || i == 4) && (j == 0 || j == 4);
      if (!corner) offsets[k++] = {j - i, i + j - 4};
    }
  }
  return offsets;
}();

}  // namespace ledgerwick
