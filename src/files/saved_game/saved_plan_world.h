// What the caravan plan (plan/caravan_plan.h) reads from a saved game: the
// map's shape and size flags, the turn and the settings of the research
// cost, each player's advances and alliances, every city with its base
// trade, routes, Airport and Superhighways, landmass and the lists the game
// stored, the Caravans and Freight on their way, and the tiles of the road
// check.
//
// Only versions 40 to 44 of the file are read, the layout whose fields are
// known.  A record the plan cannot use (an empty slot, an owner who is no
// player, a position off the map, unreadable lists or routes) leaves that
// city out; every other city stays.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "byte_reader.h"
#include "plan/plan_inputs.h"
#include "saved_game_format.h"

namespace ledgerwick {

// Nothing for a layout other than versions 40 to 44.  Throws
// LedgerwickError when the file is too short for a table it reads, or
// holds more city records than the plan takes (512).
std::optional<PlanWorld> readPlanWorld(const ByteReader& bytes, const SavedGameFormat& format);
std::optional<PlanWorld> readPlanWorld(std::span<const std::uint8_t> bytes);

// The same, to keep beside the imported cities: nothing when the file does
// not give the plan's world, which leaves the cities themselves importable.
std::shared_ptr<const PlanWorld> sharedPlanWorld(std::span<const std::uint8_t> bytes);

}  // namespace ledgerwick
