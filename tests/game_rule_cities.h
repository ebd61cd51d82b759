// Four cities of the fixture saves whose stored lists are fresh (the game
// recomputed them in the city's latest turn), as the rule's inputs, with
// the scores and lists the game computed for them.  Between them they show
// blocked goods from a route, a route back and a caravan, both position
// slots taking effect and being refused, and the size and continent
// modifiers.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "gamerule/game_rule.h"
#include "stored_lists.h"

namespace ledgerwick::test {

struct ScoredCity {
  const char* name;
  const char* file;  // the saved game it comes from
  GameRuleInputs inputs;
  ScoreArray supply;
  ScoreArray demand;
  GameLists lists;
};

// Counts in the game's terrain order: Desert Plains Grassland Forest Hills
// Mountains Tundra Glacier Swamp Jungle Ocean.
inline std::array<std::uint8_t, kTerrainCount> census(std::initializer_list<int> counts) {
  std::array<std::uint8_t, kTerrainCount> terrain{};
  std::size_t t = 0;
  for (int count : counts) terrain.at(t++) = static_cast<std::uint8_t>(count);
  return terrain;
}

inline std::uint16_t bitsOf(std::initializer_list<Commodity> goods) {
  std::uint16_t bits = 0;
  for (Commodity c : goods) bits = static_cast<std::uint16_t>(bits | (1u << index(c)));
  return bits;
}

inline std::array<bool, kTechFlagCount> advancesOf(std::initializer_list<TechFlag> known) {
  std::array<bool, kTechFlagCount> advances{};
  for (TechFlag t : known) advances[static_cast<std::size_t>(index(t))] = true;
  return advances;
}

inline std::array<bool, kImprovementFlagCount> buildingsOf(std::initializer_list<ImprovementFlag> built) {
  std::array<bool, kImprovementFlagCount> buildings{};
  for (ImprovementFlag b : built) buildings[static_cast<std::size_t>(index(b))] = true;
  return buildings;
}

inline const ScoredCity kScoredCities[] = {
    // A French size-5 coastal city far south, 1 glacier merged into its
    // tundra.  A route carries Salt out (blocked) and the partner's route
    // back carries Wool, which it does not demand; its position puts Silver
    // in the middle demand.
    {"Lu_Auto2 slot 30, Marseilles",
     "Lu_Auto2.SAV",
     {.terrain = census({0, 3, 0, 2, 2, 0, 2, 1, 0, 0, 14}),
      .rivers = 0,
      .roads = 3,
      .x = 17,
      .y = 73,
      .width = 100,
      .height = 80,
      .size = 5,
      .slot = 30,
      .continent = 12,
      .continentSize = 119,
      .advanceCount = 23,
      .tribe = index(Civ::French),
      .advances = advancesOf({TechFlag::Pottery}),
      .buildings = buildingsOf({ImprovementFlag::MarketPlace}),
      .carriedOut = bitsOf({Commodity::Salt}),
      .carriedIn = bitsOf({Commodity::Wool})},
     {52, 24, 79, 18, 39, 30, 20, -12, 8, 15, 0, 0, 2, 8, 3, -1},
     {66, 34, 43, 32, 29, 33, 1500006, 1000021, 64, 16, 40, 0, 0, 0, -1, -1},
     storedLists({2, -4, 13}, {6, 10, 0})},
    // An Aztec size-3 city east of the middle column, on grassland and
    // forest: Silk supply doubled for the tribe, a Caravan homed there
    // carries Silk (blocked), and its position puts Beads in the middle
    // supply.
    {"Si_Auto2 slot 6, Teotihuacan",
     "Si_Auto2.SAV",
     {.terrain = census({0, 3, 10, 5, 1, 0, 0, 0, 3, 0, 2}),
      .rivers = 0,
      .roads = 9,
      .x = 166,
      .y = 22,
      .width = 200,
      .height = 100,
      .size = 3,
      .slot = 6,
      .continent = 8,
      .continentSize = 129,
      .advanceCount = 15,
      .tribe = index(Civ::Aztecs),
      .buildings = buildingsOf({ImprovementFlag::MarketPlace}),
      .carriedOut = bitsOf({Commodity::Silk})},
     {80, 24, -12, 4, 3, 15, 10, 188, 17, 308, 0, -22, 3, 2, 2, -1},
     {94, 17, 84, 29, 17, 0, 750007, 1000013, 152, 42, 24, 4, 0, 24, -1, -1},
     storedLists({-9, 2, 5}, {7, 6, 8})},
    // The human's size-2 coastal city: no Copper demand below size 3, Gems
    // demand equal to Silver's for its position, and both position picks
    // Silver, so only the demand takes it.
    {"Lu_Auto2 slot 46, Cincinnati",
     "Lu_Auto2.SAV",
     {.terrain = census({0, 3, 2, 0, 1, 0, 0, 0, 5, 0, 10}),
      .rivers = 0,
      .roads = 0,
      .x = 60,
      .y = 22,
      .width = 100,
      .height = 80,
      .size = 2,
      .slot = 46,
      .continent = 2,
      .continentSize = 887,
      .advanceCount = 22,
      .tribe = index(Civ::Americans),
      .advances = advancesOf({TechFlag::Pottery})},
     {0, 8, 62, 18, 37, 22, 10, 14, 15, 22, 0, 16, 4, 2, 3, -1},
     {54, 10, 51, 10, 5, 0, 0, 1000018, 42, 23, 16, 39, 16, 0, -1, -1},
     storedLists({2, 4, 5}, {7, 10, 8})},
    // A French size-8 grassland city on the equator of a continent of 5,603
    // tiles: Spice demand doubled on so large a body, no extra for grassland
    // specials, and both position picks Gems, which it supplies already.
    {"kill_french slot 8, Orleans",
     "kill_french_8_4_2024.sav",
     {.terrain = census({0, 2, 19, 0, 0, 0, 0, 0, 0, 0, 0}),
      .rivers = 5,
      .roads = 5,
      .x = 86,
      .y = 60,
      .width = 150,
      .height = 120,
      .size = 8,
      .slot = 8,
      .continent = 2,
      .continentSize = 5603,
      .advanceCount = 18,
      .tribe = index(Civ::French),
      .buildings = buildingsOf({ImprovementFlag::MarketPlace})},
     {15, 42, 0, 1, -1, 0, 0, 196, 264, 23, 0, 0, 3, 14, -1, -1},
     {0, 64, 31, 0, 43, 38, 3000033, 1000006, 38, 370, 64, 1108, 0, 64, -1, -1},
     storedLists({8, 0, 12}, {6, 7, 11})},
};

}  // namespace ledgerwick::test
