// What changed between two saved games of one game, as a player who keeps
// the program open beside the game wants to know after each save: whether
// they are saves of one game at all, the turns between them, each city
// founded, lost, captured, grown or shrunk, whose lists the game recomputed
// (and whether the forecast from the earlier save was right), the routes
// opened and lost, and each player's treasury, research and Caravans and
// Freight delivered or lost.
//
// Cities are matched by slot, name and position: a slot that holds another
// city in the later save lost its old city and holds a new one.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/saved_game/saved_game.h"
#include "plan/plan_inputs.h"

namespace ledgerwick {

enum class CityEventKind : std::uint8_t { Founded, Lost, Captured, Size, Lists, RouteOpened, RouteLost };
inline constexpr std::array<std::string_view, 7> kCityEventKindNames = {"founded", "lost",        "captured", "size",
                                                                        "lists",   "routeOpened", "routeLost"};

struct CityEvent {
  CityEventKind kind = CityEventKind::Founded;
  // Size: the sizes; Captured: the owners.
  int before = 0;
  int after = 0;
  // Lists: the stored lists, blocked goods marked as the game keeps them.
  GameLists listsBefore;
  GameLists listsAfter;
  // Lists: whether the rule's forecast from the earlier save named the new
  // lists; nothing when the earlier save gave no forecast.
  std::optional<bool> forecastRight;
  // RouteOpened, RouteLost: the partner's slot and the good.
  int partner = 0;
  std::string partnerName;
  Cargo good = kFoodSupplies;
  // RouteOpened: the trade per turn the route brings its city, from the
  // later save; nothing when the plan does not know both cities.
  std::optional<int> value;

  bool operator==(const CityEvent&) const = default;
};

struct CityChanges {
  int cityNumber = 0;  // the slot
  std::string name;
  int owner = 0;                  // in the later save, or when it was lost its last owner
  std::vector<CityEvent> events;  // founded, lost or captured first, then size, lists, routes
};

struct PlayerChanges {
  int player = 0;
  int tribe = 0;  // the civilization's position in the game's list
  std::int32_t treasuryBefore = 0;
  std::int32_t treasuryAfter = 0;
  int advancesBefore = 0;
  int advancesAfter = 0;
  int beakersBefore = 0;
  int beakersAfter = 0;
  std::optional<int> researchingBefore;  // the game's advance number; nothing when it researched none
  std::optional<int> researchingAfter;
  // Caravans and Freight of the earlier save gone from the later one: those
  // whose home opened a route of their good were delivered; the others
  // were lost (destroyed, disbanded, or spent on a wonder or on a delivery
  // that opened no route).
  int tradeUnitsDelivered = 0;
  int tradeUnitsLost = 0;
};

struct SavedGameComparison {
  bool sameGame = false;
  std::string differentBecause;  // why the saves are of different games
  int turns = 0;                 // from the earlier save to the later one
  int turnBefore = 0;            // the game's turn counters of the two saves
  int turnAfter = 0;
  std::vector<CityChanges> cities;     // the cities the viewer knows in either save, by slot
  std::vector<PlayerChanges> players;  // players 1-7 who hold a city in either save
  bool standardAdvances = false;       // the later save's rules number the advances as the standard ones do
};

// A saved game with its plan world, when it has one (planWorldFromSavedGame):
// the earlier save's gives the forecasts, the later one's the route values.
struct ComparedSave {
  const SavedGame& game;
  const PlanWorld* world = nullptr;
};

// Compares the saves as `viewer` (a player 0-7) sees them: the cities that
// player owns or knows in either save, their sizes as the player last saw
// them.  Saves of different games compare nothing.
SavedGameComparison compareSavedGames(const ComparedSave& earlier, const ComparedSave& later, int viewer);

// The good of a route as the comparison names it: "Food" for food.
std::string_view routeGoodName(Cargo good);

}  // namespace ledgerwick
