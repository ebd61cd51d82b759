// The game's own answer for the city shown, beside the program's results:
// for a city of a saved game the lists the game stored and when it
// recomputes them, and what its rule will give at the next recompute; for
// any city the rule worked out from the fields, an estimate.
#pragma once

#include <optional>
#include <string>

#include "calc/city_inputs.h"
#include "gamerule/game_city.h"
#include "store/city.h"

namespace ledgerwick {

struct GameAnswer {
  bool fromSavedGame = false;
  // The player knows no tile of the city's radius: its fields hold nothing
  // of its land.
  bool unseen = false;
  std::optional<GameLists> stored{};
  std::optional<RecomputeSchedule> schedule{};
  // The rule over what the saved game holds: the lists of the next recompute.
  std::optional<GameRuleResult> atNextRecompute{};
  // The rule over the fields, an estimate; nothing when a field holds what
  // the game cannot (fieldsProblem says which).
  std::optional<GameRuleResult> fromFields{};
  std::string fieldsProblem{};

  // The rule's answer to give when one is asked for: the saved game's own,
  // else the estimate; nothing when there is neither.
  const GameRuleResult* rule() const;
  bool operator==(const GameAnswer&) const = default;
};

GameAnswer gameAnswerFor(const City& city, const CityInputs& fields);

}  // namespace ledgerwick
