#include "recompute_schedule.h"

namespace ledgerwick {

RecomputeSchedule recomputeSchedule(const ScheduleFacts& facts) {
  const bool movedThisTurn = facts.owner <= facts.humanPlayer;
  const int lastTurn = movedThisTurn ? facts.turn : facts.turn - 1;
  const int age = (lastTurn + facts.slot) & 15;
  // The next turn in which the owner moves, and the first such turn whose
  // number and the slot add up to a multiple of 16.
  const int nextMove = movedThisTurn ? 1 : 0;
  const int scheduled = movedThisTurn ? 16 - age : 15 - age;
  // A flag or the cheat switch makes the next move recompute.  The switch
  // says nothing about the past: it may have been turned on just before the
  // save.
  const bool atNextMove = facts.flagged || facts.cheatSwitch;
  return {movedThisTurn ? age : age + 1, atNextMove ? nextMove : scheduled, age == 0};
}

namespace {

std::string turns(int count) { return std::to_string(count) + (count == 1 ? " turn" : " turns"); }

}  // namespace

std::string scheduleText(const RecomputeSchedule& schedule) {
  const std::string since =
      schedule.turnsSinceRecompute == 0 ? "this turn" : turns(schedule.turnsSinceRecompute) + " ago";
  const std::string next = schedule.nextRecomputeIn == 0 ? "later this turn" : "in " + turns(schedule.nextRecomputeIn);
  return "recomputed " + since + ", next " + next;
}

}  // namespace ledgerwick
