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
      throw LedgerwickError(std::string(rule.commodity) + " rule: " + e.what());
    }
  }
  return scores;
}

}  // namespace

TradeResult calculateTrade(const CityInputs& inputs) {
  const FieldValues values = readFieldValues(inputs);
  const Scores scores = scoreAllCommodities(values);
  try {
    const ResultGoods goods = rankGoods(scores, values);
    return TradeResult{scores, goods, labelResults(scores, goods)};
  } catch (const LedgerwickError& e) {
    throw LedgerwickError(std::string("Results: ") + e.what());
  }
}

}  // namespace ledgerwick
