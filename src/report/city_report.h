// Every city of a city-list file or a saved game as the window shows it
// after choosing it: its inputs, its scores and its result texts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculate_trade.h"
#include "core/trade_types.h"
#include "answer/game_answer.h"
#include "store/trade_store.h"

namespace ledgerwick {

struct CityReport {
  std::string name;
  int civ = 0;  // civilization list position
  int cityNumber = 0;
  int citySize = 0;
  int x = 0;
  int y = 0;
  int continent = 0;
  int continentSize = 0;
  std::array<int, kTerrainCount> terrain{};
  int river = 0;
  int roads = 0;
  std::array<int, kImprovementFlagCount> improvements{};  // 0 or 1
  int techs = 0;
  std::array<int, kTechFlagCount> advances{};  // 0 or 1
  TradeResult result;
  GameAnswer game;  // the game's own lists and its rule
};

struct ListReport {
  int mapWidth = 0;
  int mapHeight = 0;
  std::vector<CityReport> cities;
};

// Every city of a store read from a file (open/open_file.h), as the window
// shows each once it is chosen.  Throws LedgerwickError with the reason
// when a city's fields cannot be calculated.
ListReport reportStore(const TradeStore& store);

}  // namespace ledgerwick
