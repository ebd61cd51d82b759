// What the caravan plan reads: the map, the players and the cities, in
// plain values that a saved game (interpret/plan_from_saved_game.h) and
// a city list (plan_from_city_list.h) both fill.  Coordinates are the
// game's doubled ones: x runs over twice the tile columns, x + y is even.
// A value the source does not hold is filled with a stand-in and named in
// the owner's `estimated`.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/known_to.h"
#include "estimates.h"
#include "gamerule/game_rule.h"
#include "rules/routes.h"

namespace ledgerwick {

enum class TradeUnit : std::uint8_t { Caravan, Freight };

// The advances the plan looks at: the early doubling of the payment
// (Invention, Navigation), its reductions (Railroad, Flight) and the unit
// (The Corporation brings Freight).
enum class PlanAdvance : std::uint8_t { Flight, Invention, Navigation, Railroad, Corporation };
inline constexpr int kPlanAdvanceCount = 5;

struct PlanGame {
  int doubledWidth = 0;  // twice the tile columns
  int height = 0;
  bool flat = false;        // a flat map does not wrap east-west
  bool largeWorld = false;  // flags word bit 2: distances x 4/5, research x 5/4
  bool smallWorld = false;  // flags word bit 3: distances x 5/4, research x 4/5
  bool network = false;     // a network game: the research cost uses lobby settings
  int turn = 0;
  int difficulty = 0;          // 0-5
  int referencePlayer = 0;     // header byte 324: whose advance count the research cost compares with
  int rulesAdvanceCount = 89;  // advances in the rules; 89 in the standard rules
  Estimates estimated;         // MapShape, SizeFlags, Turn, ResearchCost
};

// A player as an owner of cities: a player 0-7 of a saved game, or a
// civilization's position for a city list (same civilization, same owner).
struct PlanPlayer {
  int advances = 0;  // advances known
  int futureAdvances = 0;
  std::array<bool, kPlanAdvanceCount> knows{};  // by PlanAdvance
  bool human = false;
  std::uint32_t allies = 0;  // bit q: allied with owner q
  // The moves per turn, in thirds, of the player's fastest ship that can
  // carry a unit, with the advances and wonders that speed it; 0 for none.
  int shipThirds = 0;
  // The civilization played (a position in kCivNames); nothing for an
  // unused slot.
  std::optional<int> civ;
  Estimates estimated;  // Advances, ResearchCost

  bool has(PlanAdvance a) const { return knows[static_cast<std::size_t>(a)]; }
};

struct PlanRoute {
  Cargo commodity = Commodity::Hides;  // kFoodSupplies for food
  int partner = 0;                     // the partner's city number
};

struct PlanCity {
  std::string name;
  int owner = 0;
  int x = 0;
  int y = 0;
  int landmass = 0;
  int size = 0;
  int baseTrade = 0;  // tile trade less its own corruption, routes not counted
  // Supplies and demands as the game keeps them; a good is blocked when
  // already shipped, or a demand already met.
  GameLists lists;
  std::vector<PlanRoute> routes;  // at most kRouteSlots
  bool airport = false;
  bool superhighways = false;
  std::uint32_t knownBy = 0;  // bit p: owner p knows the city; its own owner always does
  Estimates estimated;        // BaseTrade, Lists, Routes, Airport, Superhighways, Landmass
  // When the game next recomputes the lists, in turns from the saved turn
  // (0: later in the saved turn, when the owner moves); nothing when the
  // source does not say.
  std::optional<int> nextRecomputeIn;
  // The lists the game's rule gives at that recompute, worked out from the
  // city as saved: a forecast, since the city may change before.  Nothing
  // when the rule cannot be worked out.
  std::optional<GameLists> nextLists;

  bool knownTo(int player) const { return knownToPlayer(owner, knownBy, player); }
};

// A Caravan or Freight of the saved game on its way.
struct PlanUnit {
  int owner = 0;
  TradeUnit type = TradeUnit::Caravan;
  Cargo commodity = Commodity::Hides;  // kFoodSupplies for food, or a byte naming no good
  int home = -1;                       // city number; -1 when it has none
  int x = 0;
  int y = 0;
};

// What the road check and the travel times read of a tile.
struct PlanTile {
  static constexpr std::uint8_t kLand = 0x01;
  static constexpr std::uint8_t kUnits = 0x02;
  static constexpr std::uint8_t kCity = 0x04;
  static constexpr std::uint8_t kRoad = 0x08;
  static constexpr std::uint8_t kRailroad = 0x10;
  static constexpr std::uint8_t kRiver = 0x20;

  std::uint8_t bits = 0;
  std::uint8_t terrain = 0;  // the game's terrain number (TerrainType), 10 for Ocean
  std::uint8_t owner = 0;    // of the city or units on the tile
  std::uint8_t seenBy = 0;   // bit p: player p has seen the tile (for drawing the known world)
};

struct PlanWorld {
  PlanGame game;
  std::vector<PlanPlayer> players;              // by owner number
  std::vector<std::optional<PlanCity>> cities;  // by city number; empty where no usable city is
  std::vector<PlanUnit> units;
  // Row by row, doubledWidth / 2 tiles each; empty when the source has no map.
  std::vector<PlanTile> tiles;

  const PlanCity* city(int number) const {
    if (number < 0 || number >= static_cast<int>(cities.size())) return nullptr;
    const auto& c = cities[static_cast<std::size_t>(number)];
    return c ? &*c : nullptr;
  }
  const PlanPlayer* player(int owner) const {
    if (owner < 0 || owner >= static_cast<int>(players.size())) return nullptr;
    return &players[static_cast<std::size_t>(owner)];
  }
};

}  // namespace ledgerwick
