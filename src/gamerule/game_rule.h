// The game's own rule for the three goods a city supplies and the three it
// demands, as the game recomputes and stores them in each city record.  It
// is not the program's calculation (calc/calculate_trade.h) and shares
// nothing with it but the names of the goods.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/trade_types.h"
#include "game_rule_inputs.h"

namespace ledgerwick {

// A city's three supplied or three demanded goods, in the game's order.
using GameList = std::array<ListedGood, 3>;

// A city's two lists as the game keeps them.
struct GameLists {
  GameList supply{};
  GameList demand{};

  bool operator==(const GameLists&) const = default;
};

struct GameRuleResult {
  ScoreArray supplyScores{};  // by Commodity, before the lesser side of each is zeroed
  ScoreArray demandScores{};
  GameLists lists;
  bool estimate = false;  // the inputs came from a city's fields, not from the saved game

  bool operator==(const GameRuleResult&) const = default;
};

// The game's routine for one city: the 32 scores, then the lists with the
// position-derived entries and the blocked marks.  A pure function.
GameRuleResult gameRule(const GameRuleInputs& inputs);

// How the game shows a list entry: "Silk", or "(Silk)" when blocked.
std::string gameListEntryText(ListedGood entry);
// A list as the game shows it: "Silk, (Coal), Wine".
std::string gameListText(const GameList& entries);

}  // namespace ledgerwick
