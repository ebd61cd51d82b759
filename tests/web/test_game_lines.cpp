// The "In the game" lines as the window shows them: which lines show for
// which answer, and their texts.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "answer/game_lines.h"
#include "stored_lists.h"

namespace ledgerwick {
namespace {

using enum Commodity;

// Silk, Gems, Salt blocked; Gold, Copper, Dye.
const GameLists kStored{{listed(Gold), listed(Copper), listed(Dye)}, {listed(Silk), listed(Gems), blocked(Salt)}};
// These lists share no order with kStored, so each expected line shows which lists it was built
// from.
const GameLists kOther{{listed(Wool), listed(Beads), listed(Cloth)}, {listed(Salt), listed(Coal), listed(Copper)}};

// The cases set estimate true for a rule from the fields and false for the one at the next
// recompute.
GameRuleResult ruleOf(const GameLists& lists, bool estimate) {
  GameRuleResult rule;
  rule.lists = lists;
  rule.estimate = estimate;
  return rule;
}

// A city whose fields the rule cannot take, for the reason given.
GameAnswer withoutEstimate(std::string problem) {
  // Only fieldsProblem is set, so the answer yields the single note line "No estimate: " followed
  // by the problem.
  GameAnswer answer;
  answer.fieldsProblem = std::move(problem);
  return answer;
}

// The what text becomes the test's name, and lines are the expected name and text pairs in the
// order gameLines gives them.
struct LinesCase {
  const char* what;
  GameAnswer answer;
  std::vector<std::pair<std::string, std::string>> lines;  // name, text
};

class GameLinesTest : public testing::TestWithParam<LinesCase> {};

// The comparison is ordered, so it checks which lines appear and also their order.
TEST_P(GameLinesTest, ShowsTheLinesThatApply) {
  std::vector<std::pair<std::string, std::string>> shown;
  for (const GameLine& line : gameLines(GetParam().answer)) shown.emplace_back(line.name, line.text);
  EXPECT_EQ(shown, GetParam().lines);
}

// Blocked goods are shown in parentheses, as (Salt). When the next recompute gives the stored
// lists, the Next lines are left out, and the schedule line appears only when a schedule is given.
// An unseen city with no stored lists gets one note that joins both sentences.
std::vector<LinesCase> linesCases() {
  return {LinesCase{"a city typed in: the estimate alone",
                    {.fromFields = ruleOf(kOther, true)},
                    {{"lblGameEstSup", "Estimated supply: Wool, Beads, Cloth"},
                     {"lblGameEstDem", "Estimated demand: Salt, Coal, Copper"}}},
          LinesCase{"fields the game cannot hold: why there is no estimate",
                    withoutEstimate("City Size 200 is more than the game holds (127)"),
                    {{"lblGameNote", "No estimate: City Size 200 is more than the game holds (127)"}}},
          LinesCase{"a saved game's city whose next lists are the stored ones",
                    {.fromSavedGame = true,
                     .stored = kStored,
                     .schedule = RecomputeSchedule{.turnsSinceRecompute = 3, .nextRecomputeIn = 13},
                     .atNextRecompute = ruleOf(kStored, false),
                     .fromFields = ruleOf(kOther, true)},
                    {{"lblGameStoredSup", "Stored supply: Gold, Copper, Dye"},
                     {"lblGameStoredDem", "Stored demand: Silk, Gems, (Salt)"},
                     {"lblGameSchedule", "Recomputed 3 turns ago, next in 13 turns"},
                     {"lblGameEstSup", "Estimated supply: Wool, Beads, Cloth"},
                     {"lblGameEstDem", "Estimated demand: Salt, Coal, Copper"}}},
          LinesCase{"the next recompute changes the lists",
                    {.fromSavedGame = true, .stored = kStored, .atNextRecompute = ruleOf(kOther, false)},
                    {{"lblGameStoredSup", "Stored supply: Gold, Copper, Dye"},
                     {"lblGameStoredDem", "Stored demand: Silk, Gems, (Salt)"},
                     {"lblGameNextSup", "Next supply: Wool, Beads, Cloth"},
                     {"lblGameNextDem", "Next demand: Salt, Coal, Copper"}}},
          LinesCase{"a game that stores no lists, a city never seen",
                    {.fromSavedGame = true, .unseen = true, .atNextRecompute = ruleOf(kOther, false)},
                    {{"lblGameNextSup", "Next supply: Wool, Beads, Cloth"},
                     {"lblGameNextDem", "Next demand: Salt, Coal, Copper"},
                     {"lblGameNote",
                      "Not seen: the player knows no tile around this city. This saved game stores no lists."}}}};
}

// gtest allows only letters, digits and underscores in test names, so every other character
// becomes '_'. For example, "a city typed in: the estimate alone" becomes
// "a_city_typed_in__the_estimate_alone".
INSTANTIATE_TEST_SUITE_P(Answers, GameLinesTest, testing::ValuesIn(linesCases()),
                         [](const testing::TestParamInfo<LinesCase>& info) {
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

TEST(GameLines, EveryLineExplainsItselfButTheNote) {
  // Every field is set and the next lists differ from the stored ones, so all eight lines appear,
  // including the note for the unseen city.
  const GameAnswer answer{.fromSavedGame = true,
                          .unseen = true,
                          .stored = kStored,
                          .schedule = RecomputeSchedule{},
                          .atNextRecompute = ruleOf(kOther, false),
                          .fromFields = ruleOf(kOther, true)};
  const std::vector<GameLine> lines = gameLines(answer);
  // ASSERT stops the test here, so the tip check below never runs over a wrong set of lines.
  ASSERT_EQ(lines.size(), 8u);
  for (const GameLine& line : lines) {
    // Each line carries a tip except the note, whose tip is empty.
    EXPECT_EQ(line.tip.empty(), line.name == "lblGameNote") << line.name;
  }
}

}  // namespace
}  // namespace ledgerwick
