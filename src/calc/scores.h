// SupplyScores and DemandScores: one signed 32-bit score per commodity.
#pragma once

#include <array>
#include <cstdint>

#include "checked_int.h"
#include "core/trade_types.h"

namespace ledgerwick {

struct Scores {
  ScoreArray supply{};  // SupplyScores
  ScoreArray demand{};  // DemandScores

  void set(Commodity c, Int32 s, Int32 d) {
    supply[index(c)] = s.value();
    demand[index(c)] = d.value();
  }
  bool operator==(const Scores&) const = default;
};

// The value of a score that cannot occur.
inline constexpr std::int32_t kImpossibleScore = -999;

}  // namespace ledgerwick
