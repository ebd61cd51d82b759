/*
 * Builds the derived Terms from a city's raw inputs and runs the game's routine on them: supply
 * scores first, then demand scores, which read the raw supply scores, then the two lists. Terms
 * holds a reference to the inputs it was built from, so it must not outlive them; in gameRule both
 * live through the call. The text helpers show each list entry by its commodity name and put
 * blocked entries in brackets.
 */
#include "game_rule.h"

#include <cstdlib>

#include "game_rule_terms.h"

namespace ledgerwick {
namespace game_rule {

Terms::Terms(const GameRuleInputs& ruleInputs) : inputs(ruleInputs) {
  const auto count = [&](TerrainType terrain) {
    return std::int32_t{inputs.terrain[static_cast<std::size_t>(index(terrain))]};
  };
  desertTiles = count(TerrainType::Desert);
  plainsTiles = count(TerrainType::Plains);
  grasslandTiles = count(TerrainType::Grassland);
  forestTiles = count(TerrainType::Forest);
  hillsTiles = count(TerrainType::Hills);
  mountainTiles = count(TerrainType::Mountains);
  // Glacier has no count of its own in the census, so every rule that reads tundraTiles counts
  // both.
  tundraTiles = count(TerrainType::Tundra) + count(TerrainType::Glacier);
  swampTiles = count(TerrainType::Swamp);
  jungleTiles = count(TerrainType::Jungle);
  oceanTiles = count(TerrainType::Ocean);
  riverTiles = inputs.rivers;
  roadTiles = inputs.roads;
  x = inputs.x;
  y = inputs.y;
  mapWidth = inputs.width;
  mapHeight = inputs.height;
  size = inputs.size;
  // Size 2 gives 4 / 5 = 0, size 7 gives 9 / 5 = 1, and size 8 gives 10 / 5 = 2, so each step
  // starts at sizes 3, 8, 13 and so on.
  sizeStep = (size + 2) / 5;
  advanceCount = inputs.advanceCount;
  landBody = inputs.continent;
  landBodySize = inputs.continentSize;
  // With y 30 on a map 50 high, rowsSouth is 30 - 25 = 5: distance 5, south of the equator. A city
  // west of the middle column gets eastOfMiddleColumn 0.
  const std::int32_t rowsSouth = y - (mapHeight >> 1);
  const std::int32_t columnsEast = x - (mapWidth >> 1);
  distanceFromEquator = std::abs(rowsSouth);
  distanceFromMiddleColumn = std::abs(columnsEast);
  eastOfMiddleColumn = std::max(columnsEast, 0);
  southOfEquator = rowsSouth > 0;
}

}  // namespace game_rule

GameRuleResult gameRule(const GameRuleInputs& inputs) {
  const game_rule::Terms terms(inputs);
  GameRuleResult result;
  // Supply must come first, because the Copper, Dye and Oil demand scores read the raw supply
  // scores. chooseLists takes both arrays by value, so the result keeps the scores from before the
  // lesser side of each commodity is zeroed.
  game_rule::scoreSupply(terms, result.supplyScores);
  game_rule::scoreDemand(terms, result.supplyScores, result.demandScores);
  result.lists = game_rule::chooseLists(terms, result.supplyScores, result.demandScores);
  return result;
}

std::string gameListEntryText(ListedGood entry) {
  // kCommodityNames is indexed by commodity number, the same order as ScoreArray.
  const std::string name(kCommodityNames[static_cast<std::size_t>(index(entry.good))]);
  return entry.blocked ? "(" + name + ")" : name;
}

std::string gameListText(const GameList& entries) {
  return gameListEntryText(entries[0]) + ", " + gameListEntryText(entries[1]) + ", " + gameListEntryText(entries[2]);
}

}  // namespace ledgerwick
