// When the game last recomputed a city's stored lists and when it will
// next.  The game recomputes a city during its owner's move in a turn
// when (turn + slot) & 15 is 0, or at once when the city is flagged or the
// game's cheat switch is on.  Each turn the civilizations move in the
// order 0 (barbarians) to 7, and a save is made during the human
// player's turn, so the civilizations after the human player last moved
// in the turn before.
#pragma once

#include <cstdint>
#include <string>

namespace ledgerwick {

// Turns are counted from the saved turn: a city whose owner moves after
// the human player and was recomputed in its move of the turn before was
// recomputed 1 turn ago.
struct RecomputeSchedule {
  int turnsSinceRecompute = 0;
  // 0 is later in the saved turn, when the owner moves.
  int nextRecomputeIn = 0;
  // The lists were recomputed in the city's latest move, so they should
  // match the rule applied to the saved state.
  bool fresh = false;

  bool operator==(const RecomputeSchedule&) const = default;
};

struct ScheduleFacts {
  std::int16_t turn = 0;  // the saved turn
  int humanPlayer = 0;    // whose turn it is
  int slot = 0;
  int owner = 0;
  bool flagged = false;      // the city asks to be recomputed
  bool cheatSwitch = false;  // the game recomputes every city in every turn
};

RecomputeSchedule recomputeSchedule(const ScheduleFacts& facts);

// "recomputed 3 turns ago, next in 13 turns"; "this turn" and "later this
// turn" for 0.
std::string scheduleText(const RecomputeSchedule& schedule);

}  // namespace ledgerwick
