// A sea leg from one of the player's ports (movement.md 7.2, an estimate):
// the ship, waiting in the port, counts one move per Ocean step breadth
// first (the port's Ocean neighbours are one move out) and takes
// ⌈moves × 3 ÷ its thirds⌉ turns, the turn it leaves being the first.  In
// the last the unit steps from the ship straight into a city beside it;
// or the turn after, with full moves, it steps ashore (the shore's terrain
// cost, no road from the sea) and walks on as over land.  Turns here count
// from the ship's first; the caller adds the walk to the port.
#pragma once

#include <cstdint>

#include "land_search.h"
#include "travel_tables.h"

namespace ledgerwick {

SeaLeg sailFrom(const TravelMap::Tables& tables, std::uint32_t port, int shipThirds, LandSearch& search);

}  // namespace ledgerwick
