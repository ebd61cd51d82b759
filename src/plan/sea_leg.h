// A sea leg from one of the player's ports (movement.md 7.2, an estimate):
// the ship counts one move per Ocean step, breadth first; the unit steps
// from it straight into a city on the ship's arrival turn, or lands and
// walks on with full moves the turn after.
#pragma once

#include <cstdint>

#include "land_search.h"
#include "travel_tables.h"

namespace ledgerwick {

SeaLeg sailFrom(const TravelMap::Tables& tables, std::uint32_t port, int shipThirds, LandSearch& search);

}  // namespace ledgerwick
