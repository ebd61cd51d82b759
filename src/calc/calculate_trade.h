// calculateTrade: the one entry to the calculation.  A pure function: it
// reads one CityInputs value and returns the scores, the goods ranked from
// them and every label text.
#pragma once

#include "city_inputs.h"
#include "scores.h"
#include "ranking.h"

namespace ledgerwick {

struct TradeResult {
  Scores scores;
  ResultGoods goods;
  ResultLabels labels;  // made from the scores and the goods

  bool operator==(const TradeResult&) const = default;
};

// The scores and the goods ranked from them: calculateTrade without the
// label texts, for a caller that writes them out as they are made.
struct RankedTrade {
  Scores scores;
  ResultGoods goods;
};

// Blank fields count as 0 (fillBlankNumbers shows them so in the window).
// Throws LedgerwickError naming the field or the rule when a text is no
// number or a step overflows; there is never a partial result.
TradeResult calculateTrade(const CityInputs& inputs);
RankedTrade rankTrade(const CityInputs& inputs);

}  // namespace ledgerwick
