// Table-driven checks of one commodity rule: each row is a city and the
// supply and demand the rule must give it (a row may leave one unchecked).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "city_builder.h"

namespace ledgerwick {

inline constexpr std::nullopt_t kUnchecked = std::nullopt;

struct RuleCase {
  const char* what;
  City city;
  std::optional<std::int32_t> supply;
  std::optional<std::int32_t> demand;
};

inline void checkRule(RuleFunction rule, Commodity commodity, const std::vector<RuleCase>& cases) {
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Scores scores = runRule(rule, c.city);
    if (c.supply) {
      EXPECT_EQ(scores.supply[index(commodity)], *c.supply) << "supply";
    }
    if (c.demand) {
      EXPECT_EQ(scores.demand[index(commodity)], *c.demand) << "demand";
    }
  }
}

}  // namespace ledgerwick
