// The "In the game" lines under a city's results, as text: what the game
// itself keeps and computes for the city, beside the program's results.
// The window and the browser edition both show these.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "answer/game_answer.h"

namespace ledgerwick {

struct GameLineKind {
  std::string_view name;  // the window's name for the line, "lblGameStoredSup"
  std::string_view tip;   // what pointing at the line explains
};

// Every line the block can show, in the order it shows them; the last is a
// note in words, that may run longer than a line.
extern const std::array<GameLineKind, 8> kGameLineKinds;

struct GameLine {
  std::string_view name;
  std::string text;  // "Stored supply: Gold, Copper, (Dye)"
  std::string_view tip;
};

// The lines that apply to the answer, in order; the others are left out.
std::vector<GameLine> gameLines(const GameAnswer& answer);

}  // namespace ledgerwick
