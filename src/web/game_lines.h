// The "In the game" lines under a city's results, as text: what the game
// itself keeps and computes for the city, beside the program's results.
// The browser edition shows them as the window does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "form/game_answer.h"

namespace ledgerwick {

struct GameLine {
  std::string_view name;  // the window's name for the line, "lblGameStoredSup"
  std::string text;       // "Stored supply: Gold, Copper, (Dye)"
  std::string_view tip;   // what pointing at the line explains
};

// The lines that apply to the answer, in the window's order; the lines the
// window hides are left out.
std::vector<GameLine> gameLines(const GameAnswer& answer);

}  // namespace ledgerwick
