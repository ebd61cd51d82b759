// Table-driven checks of one commodity rule: each row is a city and the
// supply and demand the rule must give it (a row may leave one unchecked).
// Every row is a test of its own, named by its description:
//
//   using ScoreBeads = RuleTable<scoreBeads, Commodity::Beads>;
//   TEST_P(ScoreBeads, SupplyAndDemand) { checkRow(); }
//   INSTANTIATE_TEST_SUITE_P(, ScoreBeads, namedRuleRows(beadsRows()), test::RowName{});
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "city_builder.h"
#include "named_rows.h"

namespace ledgerwick {

inline constexpr std::nullopt_t kUnchecked = std::nullopt;

struct RuleCase {
  const char* what;
  City city;
  std::optional<std::int32_t> supply;
  std::optional<std::int32_t> demand;
};

template <RuleFunction kRule, Commodity kCommodity>
class RuleTable : public test::TableTest<RuleCase> {
 protected:
  static void checkRow() {
    const RuleCase& c = row();
    const Scores scores = runRule(kRule, c.city);
    if (c.supply) {
      EXPECT_EQ(scores.supply[index(kCommodity)], *c.supply) << "supply";
    }
    if (c.demand) {
      EXPECT_EQ(scores.demand[index(kCommodity)], *c.demand) << "demand";
    }
  }
};

inline auto namedRuleRows(const std::vector<RuleCase>& rows) { return test::namedRows(rows, &RuleCase::what); }

}  // namespace ledgerwick
