// What a saved game says of one city's goods: its owner, the lists the game
// stored, when it recomputed them and will next, everything the game's
// rule reads to recompute them, and what the rule gives then.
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
  // The rule over ruleInputs: the lists of the next recompute, a forecast,
  // since the city may change before.  Worked out once, when the game is
  // read for its player; nothing without ruleInputs.
  std::optional<GameRuleResult> forecast;

  bool operator==(const GameCity&) const = default;
};

}  // namespace ledgerwick
