// The comparison of two saves written out: as JSON for scripts, and as
// lines of text for a terminal or the window's panel.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "saved_game_comparison.h"

namespace ledgerwick {

// {"sameGame":bool,"turns":N,"cities":[...],"players":[...]} on one line.
void writeComparisonJson(std::ostream& out, const SavedGameComparison& comparison);

// One event as a player reads it: "size 7 -> 8", "route opened to Moscow
// (city 3): Silk, 4 trade a turn".  Names keep what the file holds: the
// caller shows control characters where it must.
std::string eventText(const CityEvent& event);

// What one player's treasury, research and units did, in a line; the
// advances by name where the rules are the standard ones.
std::string playerText(const PlayerChanges& player, bool standardAdvances);

// The whole comparison for a terminal: the cities with events, one event a
// line, then the players; control characters in names shown as <U+XXXX>.
void writeComparisonTable(std::ostream& out, const SavedGameComparison& comparison);

}  // namespace ledgerwick
