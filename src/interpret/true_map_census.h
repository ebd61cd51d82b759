// The map as the game itself sees it when it scores a city's goods: every
// tile, seen or not, and the game's continent table.
#pragma once

#include "gamerule/game_rule_inputs.h"
#include "files/saved_game/saved_game.h"

namespace ledgerwick {

class TrueMapCensus {
 public:
  explicit TrueMapCensus(const SavedGameMap& map) : map_(map) {}

  // Counts the 21 radius tiles around (x, y) into the terrain, rivers and
  // roads of `inputs` and takes the body and its land size from the city's
  // own tile.  Nothing when the game could not score a city there: (x, y)
  // off the map, a body beyond the continent table, or a map of odd width,
  // whose rows the game's tile addressing does not follow.
  bool countCity(int x, int y, GameRuleInputs& inputs) const;

 private:
  const SavedMapTile& tile(int x, int y) const;

  const SavedGameMap& map_;
};

}  // namespace ledgerwick
