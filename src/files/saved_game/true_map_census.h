// The map as the game itself sees it when it scores a city's goods: every
// tile of the tile block, seen or not, and the game's continent table.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "byte_reader.h"
#include "gamerule/game_rule_inputs.h"
#include "saved_game_format.h"

namespace ledgerwick {

class TrueMapCensus {
 public:
  // Checks that the tile block and the continent table lie in the file.
  TrueMapCensus(const ByteReader& bytes, const SavedGameFormat& format);

  // Counts the 21 radius tiles around (x, y) into the terrain, rivers and
  // roads of `inputs` and takes the body and its land size from the city's
  // own tile.  Nothing when the game could not score a city there: (x, y)
  // off the map, a body beyond the continent table, or a map of odd width,
  // whose rows the game's tile addressing does not follow.
  bool countCity(int x, int y, GameRuleInputs& inputs) const;

 private:
  std::span<const std::uint8_t> tile(int x, int y) const;

  int width_;
  int height_;
  bool flat_;
  std::int16_t seed_;
  std::span<const std::uint8_t> tiles_;
  std::span<const std::uint8_t> bodies_;
};

}  // namespace ledgerwick
