// Whether a map tile carries a special resource.  The game does not store
// this: it follows from the tile's position and the map's resource seed.
#pragma once

#include <cstdint>

namespace ledgerwick {

// x, y in the game's doubled coordinates, inside the map.
bool isSpecialTile(int x, int y, std::int16_t seed);

}  // namespace ledgerwick
