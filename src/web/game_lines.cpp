/*
 * Turns a GameAnswer into ordered lines of name, text and tip: stored lists, the recompute
 * schedule, the lists at the next recompute, the estimate from the fields, then a note. Each part
 * appears only when its value is present. The next-recompute lines are also dropped when they
 * equal the stored lists, and the note only appears when it has text.
 */
#include "web/game_lines.h"

#include <cctype>

#include "gamerule/game_rule.h"
#include "gamerule/recompute_schedule.h"

namespace ledgerwick {
namespace {

constexpr std::string_view kStoredSupplyTip =
    "The three goods the game itself lists for this city in the saved game; a good in parentheses is already "
    "carried by a route or a caravan.";
constexpr std::string_view kStoredDemandTip =
    "The three goods the game itself lists as demanded in the saved game; one in parentheses is already "
    "delivered by a route.";
constexpr std::string_view kScheduleTip =
    "The game recomputes a city's lists once every 16 turns, in a turn that depends on the city's place in its "
    "list of cities.";
constexpr std::string_view kNextSupplyTip =
    "What the game will list at its next recompute, from the saved game as it stands (shown when it differs "
    "from the stored lists).";
constexpr std::string_view kNextDemandTip =
    "What the game will list as demanded at its next recompute, from the saved game as it stands.";
constexpr std::string_view kEstimatedSupplyTip =
    "The game's own rule worked out from the fields above: an estimate, since the fields hold only the tiles "
    "the player has seen and know no routes.";
constexpr std::string_view kEstimatedDemandTip =
    "The goods the game's own rule would list as demanded, worked out from the fields above: an estimate.";

// Supply and demand always come as a pair of lines, each caption joined to gameListText of its
// three entries.
void addList(std::vector<GameLine>& lines, std::string_view name, std::string_view caption,
             const std::array<std::int8_t, 3>& entries, std::string_view tip) {
  lines.push_back({name, std::string(caption) + gameListText(entries), tip});
}

// The note says what the lines cannot: that a city was never seen, or why
// no estimate could be made.
std::string noteFor(const GameAnswer& answer) {
  std::string note;
  const auto add = [&](const std::string& text) { note += (note.empty() ? "" : " ") + text; };
  if (answer.unseen) add("Not seen: the player knows no tile around this city.");
  if (answer.fromSavedGame && !answer.stored) add("This saved game stores no lists.");
  if (!answer.fieldsProblem.empty()) add("No estimate: " + answer.fieldsProblem);
  return note;
}

}  // namespace

std::vector<GameLine> gameLines(const GameAnswer& answer) {
  std::vector<GameLine> lines;
  const auto& stored = answer.stored;
  if (stored) {
    addList(lines, "lblGameStoredSup", "Stored supply: ", stored->supply, kStoredSupplyTip);
    addList(lines, "lblGameStoredDem", "Stored demand: ", stored->demand, kStoredDemandTip);
  }
  if (answer.schedule) {
    std::string schedule = scheduleText(*answer.schedule);
    // Only the first character is raised. The cast to unsigned char keeps toupper defined for
    // bytes above 127, and an empty schedule text is left as it is.
    if (!schedule.empty()) schedule[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(schedule[0])));
    lines.push_back({"lblGameSchedule", schedule, kScheduleTip});
  }
  const auto& next = answer.atNextRecompute;
  // With stored lists present, the next-recompute pair is shown only when it differs from them, so
  // identical lists are not listed twice.
  if (next && (!stored || next->lists != *stored)) {
    addList(lines, "lblGameNextSup", "Next supply: ", next->lists.supply, kNextSupplyTip);
    addList(lines, "lblGameNextDem", "Next demand: ", next->lists.demand, kNextDemandTip);
  }
  if (const auto& estimate = answer.fromFields) {
    addList(lines, "lblGameEstSup", "Estimated supply: ", estimate->lists.supply, kEstimatedSupplyTip);
    addList(lines, "lblGameEstDem", "Estimated demand: ", estimate->lists.demand, kEstimatedDemandTip);
  }
  // The note line carries no tip.
  if (std::string note = noteFor(answer); !note.empty()) lines.push_back({"lblGameNote", std::move(note), ""});
  return lines;
}

}  // namespace ledgerwick
