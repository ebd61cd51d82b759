/*
 * Builds the game's answer for one city: the saved game's stored lists, schedule and forecast when
 * the city carries game data, and the rule estimated from the fields, where a field the game
 * cannot hold becomes a message instead of an exception.
 */
#include "answer/game_answer.h"

#include <numeric>

#include "core/ledgerwick_error.h"
#include "answer/game_rule_from_fields.h"

namespace ledgerwick {

const GameRuleResult* GameAnswer::rule() const {
  // The saved game's forecast takes precedence over the estimate from the fields.
  if (atNextRecompute) return &*atNextRecompute;
  return fromFields ? &*fromFields : nullptr;
}

GameAnswer gameAnswerFor(const City& city, const CityInputs& fields) {
  GameAnswer answer;
  if (city.game) {
    answer.fromSavedGame = true;
    answer.unseen = std::accumulate(city.terrain.begin(), city.terrain.end(), 0) == 0;
    answer.stored = city.game->stored;
    answer.schedule = city.game->schedule;
    answer.atNextRecompute = city.game->forecast;
  }
  try {
    answer.fromFields = estimateGameRule(fields);
  } catch (const LedgerwickError& e) {
    answer.fieldsProblem = e.what();
  }
  return answer;
}

}  // namespace ledgerwick
