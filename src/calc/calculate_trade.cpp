/*
 * Runs one calculation: the field texts become numbers, each rule in kRulesInOrder adds to one
 * Scores value, and then the goods are ranked and labelled.
 */
#include "calculate_trade.h"

#include <string>

#include "rules.h"

namespace ledgerwick {

void throwOverflow(const char* what) { throw LedgerwickError(what); }

namespace {

// The sixteen rules in their binding order.
Scores scoreAllCommodities(const FieldValues& values) {
  Scores scores;
  for (const Rule& rule : kRulesInOrder) {
    try {
      rule.run(values, scores);
    } catch (const LedgerwickError& e) {
      // Prefixing the rule's commodity names which rule failed, and no later rule runs.
      throw LedgerwickError(std::string(rule.commodity) + " rule: " + e.what());
    }
  }
  return scores;
}

}  // namespace

RankedTrade rankTrade(const CityInputs& inputs) {
  const FieldValues values = readFieldValues(inputs);
  const Scores scores = scoreAllCommodities(values);
  try {
    return RankedTrade{scores, rankGoods(scores, values)};
  } catch (const LedgerwickError& e) {
    // Ranking errors get a "Results: " prefix instead.
    throw LedgerwickError(std::string("Results: ") + e.what());
  }
}

TradeResult calculateTrade(const CityInputs& inputs) {
  const RankedTrade ranked = rankTrade(inputs);
  return TradeResult{ranked.scores, ranked.goods, labelResults(ranked.scores, ranked.goods)};
}

}  // namespace ledgerwick
