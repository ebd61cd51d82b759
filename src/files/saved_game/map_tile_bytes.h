// The six bytes of a tile in the saved game's tile block (block 2).
#pragma once

#include <cstdint>

namespace ledgerwick {

inline constexpr int kTileBytes = 6;

inline constexpr int kTerrainByte = 0;
inline constexpr std::uint8_t kTerrainBits = 0x0F;
inline constexpr std::uint8_t kResourceRemoved = 0x40;  // the game took the special resource away
inline constexpr std::uint8_t kRiver = 0x80;

inline constexpr int kTileImprovementByte = 1;
inline constexpr std::uint8_t kTileUnits = 0x01;
inline constexpr std::uint8_t kTileCity = 0x02;
inline constexpr std::uint8_t kTileRoad = 0x10;
inline constexpr std::uint8_t kTileRailroad = 0x20;

inline constexpr int kContinentByte = 3;  // the land or sea body
inline constexpr int kSeenByte = 4;       // bit p: player p has seen the tile
inline constexpr int kTileOwnerByte = 5;  // high four bits: the owner of the city or units on the tile

}  // namespace ledgerwick
