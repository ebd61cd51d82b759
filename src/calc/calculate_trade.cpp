#include "calculate_trade.h"

#include <string>

#include "rules.h"

namespace ledgerwick {

void throwOverflow(const char* what) { throw LedgerwickError(what); }

namespace {

// The sixteen rules in their binding order.
Scores ScoreAllCommodities(const FieldValues& values) {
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

TradeResult CalculateTrade(const CityInputs& inputs) {
  const FieldValues values = readFieldValues(inputs);
  const Scores scores = ScoreAllCommodities(values);
  try {
    return TradeResult{scores, ShowResults(scores, values)};
  } catch (const LedgerwickError& e) {
    throw LedgerwickError(std::string("Results: ") + e.what());
  }
}

}  // namespace ledgerwick
