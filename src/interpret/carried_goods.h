// The goods that already travel from or to each city of a saved game: the
// game shows them blocked in the city's lists.
#pragma once

#include <cstdint>
#include <vector>

#include "files/saved_game/saved_game.h"

namespace ledgerwick {

struct CarriedGoods {
  std::uint16_t out = 0;  // bit c: a route of the city's own, or a caravan or freight from it, carries c
  std::uint16_t in = 0;   // bit c: a partner's route back carries c
  // False when the city's routes cannot be followed: more than three, or
  // one to a city the table does not hold or with more than three itself.
  bool readable = true;
};

// By slot of the city table.
std::vector<CarriedGoods> readCarriedGoods(const SavedGame& game);

}  // namespace ledgerwick
