/*
 * Turns a GameAnswer into the text lines of the "In the game" block. gameLines walks the answer in
 * the fixed order of GameLineIndex and adds a line only for each part the answer holds. Each line
 * takes its window name and tip from kGameLineKinds at that index, so the enum and the array must
 * list the lines in the same order. A closing note gathers what the lines cannot show.
 */
#include "answer/game_lines.h"

#include <cctype>

#include "gamerule/game_rule.h"
#include "gamerule/recompute_schedule.h"

namespace ledgerwick {

// Positions in kGameLineKinds: kStoredSupply is 0 and kNote is 7, the array's last entry of 8.
enum GameLineIndex {
  kStoredSupply,
  kStoredDemand,
  kSchedule,
  kNextSupply,
  kNextDemand,
  kEstimatedSupply,
  kEstimatedDemand,
  kNote
};

const std::array<GameLineKind, 8> kGameLineKinds{{
    {"lblGameStoredSup",
     "The three goods the game itself lists for this city in the saved game; a good in parentheses is already "
     "carried by a route or a caravan."},
    {"lblGameStoredDem",
     "The three goods the game itself lists as demanded in the saved game; one in parentheses is already "
     "delivered by a route."},
    {"lblGameSchedule",
     "The game recomputes a city's lists once every 16 turns, in a turn that depends on the city's place in its "
     "list of cities."},
    {"lblGameNextSup",
     "What the game will list at its next recompute, from the saved game as it stands (shown when it differs "
     "from the stored lists)."},
    {"lblGameNextDem", "What the game will list as demanded at its next recompute, from the saved game as it stands."},
    {"lblGameEstSup",
     "The game's own rule worked out from the fields above: an estimate, since the fields hold only the tiles "
     "the player has seen and know no routes."},
    {"lblGameEstDem",
     "The goods the game's own rule would list as demanded, worked out from the fields above: an estimate."},
    {"lblGameNote", ""},
}};

namespace {

void addLine(std::vector<GameLine>& lines, GameLineIndex index, std::string text) {
  const GameLineKind& kind = kGameLineKinds[index];
  lines.push_back({kind.name, std::move(text), kind.tip});
}

void addList(std::vector<GameLine>& lines, GameLineIndex index, std::string_view caption, const GameList& entries) {
  addLine(lines, index, std::string(caption) + gameListText(entries));
}

// The note says what the lines cannot: that a city was never seen, or why
// no estimate could be made.
std::string noteFor(const GameAnswer& answer) {
  std::string note;
  // Joins the parts with one space and puts none before the first, so an unseen city whose fields
  // fail gives "Not seen: ... No estimate: ...".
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
    addList(lines, kStoredSupply, "Stored supply: ", stored->supply);
    addList(lines, kStoredDemand, "Stored demand: ", stored->demand);
  }
  if (answer.schedule) {
    std::string schedule = scheduleText(*answer.schedule);
    // Capitalises the first character so the schedule reads as a sentence; the empty check keeps
    // schedule[0] from being touched on an empty text, and the cast through unsigned char keeps
    // toupper defined for bytes above 127.
    if (!schedule.empty()) schedule[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(schedule[0])));
    addLine(lines, kSchedule, std::move(schedule));
  }
  const auto& next = answer.atNextRecompute;
  // The next recompute's lists appear only when no lists are stored or they differ from the stored
  // ones, so a forecast that repeats the stored lists adds no lines.
  if (next && (!stored || next->lists != *stored)) {
    addList(lines, kNextSupply, "Next supply: ", next->lists.supply);
    addList(lines, kNextDemand, "Next demand: ", next->lists.demand);
  }
  if (const auto& estimate = answer.fromFields) {
    addList(lines, kEstimatedSupply, "Estimated supply: ", estimate->lists.supply);
    addList(lines, kEstimatedDemand, "Estimated demand: ", estimate->lists.demand);
  }
  // The note line is added only when at least one of the three conditions holds, so an answer with
  // nothing to note ends at its last list.
  if (std::string note = noteFor(answer); !note.empty()) addLine(lines, kNote, std::move(note));
  return lines;
}

}  // namespace ledgerwick
