// The game recomputes a city's lists when its turn number plus its slot is
// a multiple of 16, counting the turn in which its owner last moved.  Since
// and until are counted from the saved turn and add up to 16.
#include <gtest/gtest.h>

#include "gamerule/recompute_schedule.h"
#include "named_rows.h"

namespace ledgerwick {
namespace {

struct ScheduleCase {
  const char* what;
  ScheduleFacts facts;
  RecomputeSchedule expected;
};

const ScheduleCase kSchedules[] = {
    // The human player 5 and the civilizations before have moved in turn T.
    {"the human player's city, due in this turn",
     {.turn = 210, .humanPlayer = 5, .slot = 46, .owner = 5},
     {0, 16, true}},
    {"one turn after", {.turn = 211, .humanPlayer = 5, .slot = 46, .owner = 5}, {1, 15, false}},
    {"due in the next turn", {.turn = 209, .humanPlayer = 5, .slot = 46, .owner = 5}, {15, 1, false}},
    {"the next slot", {.turn = 210, .humanPlayer = 5, .slot = 47, .owner = 5}, {1, 15, false}},
    {"slot 16 later", {.turn = 210, .humanPlayer = 5, .slot = 62, .owner = 5}, {0, 16, true}},
    {"the barbarians move first", {.turn = 210, .humanPlayer = 5, .slot = 46, .owner = 0}, {0, 16, true}},
    // Civilizations after the human player last moved in turn T - 1.
    {"a later civilization, due later in this turn",
     {.turn = 210, .humanPlayer = 5, .slot = 46, .owner = 6},
     {16, 0, false}},
    {"a later civilization, recomputed in the turn before",
     {.turn = 210, .humanPlayer = 5, .slot = 47, .owner = 6},
     {1, 15, true}},
    {"turn 0, a later civilization", {.turn = 0, .humanPlayer = 3, .slot = 0, .owner = 7}, {16, 0, false}},
    {"turn 0, an earlier one", {.turn = 0, .humanPlayer = 3, .slot = 0, .owner = 3}, {0, 16, true}},
    {"human player 7: everybody has moved", {.turn = 16, .humanPlayer = 7, .slot = 0, .owner = 7}, {0, 16, true}},
    {"human player 0: only the barbarians have moved",
     {.turn = 16, .humanPlayer = 0, .slot = 0, .owner = 1},
     {16, 0, false}},
    // A flag or the cheat switch brings the next recompute forward; the
    // last one stays where the turn and slot put it.
    {"flagged, moved", {.turn = 213, .humanPlayer = 5, .slot = 46, .owner = 2, .flagged = true}, {3, 1, false}},
    {"flagged, not yet moved", {.turn = 213, .humanPlayer = 5, .slot = 46, .owner = 6, .flagged = true}, {3, 0, false}},
    {"cheat switch", {.turn = 210, .humanPlayer = 5, .slot = 46, .owner = 5, .cheatSwitch = true}, {0, 1, true}},
};

class RecomputeTurns : public test::TableTest<ScheduleCase> {};

TEST_P(RecomputeTurns, FollowTurnSlotAndOwner) {
  const ScheduleCase& c = row();
  const RecomputeSchedule schedule = recomputeSchedule(c.facts);
  EXPECT_EQ(schedule, c.expected) << c.what << ": " << schedule.turnsSinceRecompute << " turns ago, next in "
                                  << schedule.nextRecomputeIn << (schedule.fresh ? ", fresh" : "");
}

INSTANTIATE_TEST_SUITE_P(, RecomputeTurns, test::namedRows(kSchedules, &ScheduleCase::what), test::RowName{});

}  // namespace
}  // namespace ledgerwick
