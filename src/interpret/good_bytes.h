// How a saved game keeps a good in a byte: a listed good as its number
// 0-15, negated when blocked; a route's or a unit's cargo as the good's
// number, or a negative number for food.  Read here, and nowhere else.
#pragma once

#include <cstdint>
#include <optional>

#include "core/trade_types.h"

namespace ledgerwick {

// Nothing when the byte names no good.
constexpr std::optional<ListedGood> listedGoodOfByte(std::int8_t byte) {
  if (byte <= -kCommodityCount || byte >= kCommodityCount) return std::nullopt;
  return ListedGood{static_cast<Commodity>(byte < 0 ? -byte : byte), byte < 0};
}

// A byte that names no good carries food as far as the trade is concerned.
constexpr Cargo cargoOfByte(std::int8_t byte) {
  if (byte < 0 || byte >= kCommodityCount) return kFoodSupplies;
  return static_cast<Commodity>(byte);
}

}  // namespace ledgerwick
