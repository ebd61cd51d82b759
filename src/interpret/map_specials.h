// Whether a map tile carries a special resource.  The game does not store
// this: it follows from the tile's position and the map's resource seed.
#pragma once

#include <cstdint>

namespace ledgerwick {

// x, y in the game's doubled coordinates, inside the map.
bool isSpecialTile(int x, int y, std::int16_t seed);

// The same test as the game takes it when it scores a city's goods: with
// arithmetic shifts and the sum reduced by "& 15", so that a seed word of
// 8000 hex or more gives the game's answer.  It leaves to the caller that
// the game never counts Grassland or a removed resource as special.
bool hasResourceByGame(int x, int y, std::int16_t seed);

}  // namespace ledgerwick
