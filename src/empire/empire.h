// The whole empire at a glance: every city of the list as the window shows
// it, with the lists the caravan plan works from, and the plan itself.
// For a saved game the plan rests on what the game holds; for a city list
// on the game's rule worked out from each city's fields (or, where the
// fields hold what the game cannot, on the program's own Final lists), with
// every stand-in marked as an estimate.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/ranking.h"
#include "plan/caravan_plan.h"
#include "report/city_report.h"
#include "store/trade_store.h"

namespace ledgerwick {

// Where a city's lists in the plan come from.
enum class ListsFrom { Game, Rule, Calculation };
inline constexpr std::array<std::string_view, 3> kListsFromNames = {"game", "rule", "calculation"};

struct EmpireCity {
  int cityNumber = 0;  // its slot in the saved game; its position in a city list
  int position = 0;    // its position in the list of the window
  std::string name;
  std::string label;  // the name a player can tell apart (city_labels.h)
  int civ = 0;
  std::optional<int> owner;  // the saved game's player; nothing for a city list
  bool own = false;          // the planning player's
  int size = 0;
  int continent = 0;
  // False for a foreign city of a saved game the player has never seen:
  // its size and continent are then unknown, not 0.
  bool seen = true;
  int x = 0;
  int y = 0;
  std::optional<int> baseTrade;  // the game's base trade; nothing for a city list
  GoodsList finalSupply;         // the program's Final lists
  GoodsList finalDemand;
  std::optional<GameLists> stored;     // the lists the saved game stores
  std::optional<GameLists> next;       // the game's rule at the next recompute, from the saved game
  std::optional<GameLists> estimated;  // the game's rule worked out from the city's fields
  std::optional<int> nextRecomputeIn;  // turns until the game recomputes them
  GameLists lists;                     // the lists the plan works from
  ListsFrom listsFrom = ListsFrom::Game;
};

struct Empire {
  bool savedGame = false;
  int player = 0;                  // who plans: a player of the saved game, or a civilization of a list
  std::vector<EmpireCity> cities;  // in the order of the list
  PlanWorld world;
  CaravanPlan plan;
  std::vector<std::string> labels;  // by city number: the names of city_labels.h

  const EmpireCity* cityNumbered(int number) const;
  // Any city of the plan's world by its number, as the player tells them apart.
  std::string label(int number) const;
  // The planning player's civilization ("Greeks").
  std::string civName() const;
};

// The empire of the store (and of the saved game's plan world, when the
// list came from one), planned for `player`: by default the saved game's
// human player, or the civilization with the most cities of a list.
// Throws LedgerwickError for a player who is none of those.
Empire buildEmpire(const TradeStore& store, const PlanWorld* savedWorld, std::optional<int> player = std::nullopt);
// The same from the store's report (reportStore), when it is at hand.
Empire buildEmpire(const TradeStore& store, const ListReport& report, const PlanWorld* savedWorld,
                   std::optional<int> player = std::nullopt);

}  // namespace ledgerwick
