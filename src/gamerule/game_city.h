// What a saved game says of one city's goods: its owner, the lists the game
// stored, when it recomputed them and will next, and everything the game's
// rule reads to recompute them.
#pragma once

#include <optional>

#include "game_rule.h"
#include "game_rule_inputs.h"
#include "recompute_schedule.h"

namespace ledgerwick {

struct GameCity {
  int owner = 0;  // the player, 0 for the barbarians
  // The lists as the game last stored them; nothing when a stored byte
  // names no commodity.
  std::optional<GameLists> stored;
  // Nothing when the game names no human player, whose turn it was.
  std::optional<RecomputeSchedule> schedule;
  // Nothing when the record holds values the game cannot score a city
  // from: an owner who is no player, a position off the map, a body beyond
  // the continent table, routes that cannot be followed, a map of odd width.
  std::optional<GameRuleInputs> ruleInputs;

  bool operator==(const GameCity&) const = default;
};

}  // namespace ledgerwick
