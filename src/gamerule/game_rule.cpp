#include "game_rule.h"

#include <cstdlib>

#include "calc/ledgerwick_error.h"
#include "game_rule_terms.h"

namespace ledgerwick {
namespace game_rule {

Terms::Terms(const GameRuleInputs& inputs) : in(inputs) {
  const auto count = [&](TerrainType terrain) { return std::int32_t{in.terrain[static_cast<std::size_t>(index(terrain))]}; };
  des = count(TerrainType::Desert);
  pla = count(TerrainType::Plains);
  gra = count(TerrainType::Grassland);
  forest = count(TerrainType::Forest);
  hil = count(TerrainType::Hills);
  mou = count(TerrainType::Mountains);
  tun = count(TerrainType::Tundra) + count(TerrainType::Glacier);
  swa = count(TerrainType::Swamp);
  jun = count(TerrainType::Jungle);
  oce = count(TerrainType::Ocean);
  river = in.rivers;
  roads = in.roads;
  x = in.x;
  y = in.y;
  w = in.width;
  h = in.height;
  size = in.size;
  k = (size + 2) / 5;
  n = in.advanceCount;
  c = in.continent;
  a = in.continentSize;
  const std::int32_t dyS = y - (h >> 1);
  const std::int32_t dxS = x - (w >> 1);
  dy = std::abs(dyS);
  dx = std::abs(dxS);
  east = std::max(dxS, 0);
  south = dyS > 0;
}

}  // namespace game_rule

GameRuleResult gameRule(const GameRuleInputs& inputs) {
  const game_rule::Terms terms(inputs);
  GameRuleResult result;
  game_rule::scoreSupply(terms, result.supplyScores);
  game_rule::scoreDemand(terms, result.supplyScores, result.demandScores);
  result.lists = game_rule::chooseLists(terms, result.supplyScores, result.demandScores);
  return result;
}

std::string gameListEntryText(std::int8_t entry) {
  const int commodity = std::abs(entry);
  if (commodity >= kCommodityCount) {
    throw LedgerwickError("list entry " + std::to_string(entry) + " names no commodity");
  }
  const std::string name(kCommodityNames[static_cast<std::size_t>(commodity)]);
  return entry < 0 ? "(" + name + ")" : name;
}

std::string gameListText(const std::array<std::int8_t, 3>& entries) {
  return gameListEntryText(entries[0]) + ", " + gameListEntryText(entries[1]) + ", " + gameListEntryText(entries[2]);
}

}  // namespace ledgerwick
