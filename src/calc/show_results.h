// ShowResults: from the sixteen supply and demand scores to the texts of
// the result labels: one score label per commodity and side, the wildcards,
// the top three and the final lists.
#pragma once

#include <array>
#include <string>

#include "field_values.h"
#include "scores.h"

namespace ledgerwick {

// The captions of the result labels, named as the window names them.
struct ResultLabels {
  std::array<std::string, kCommodityCount> lblSupCom;  // "Hides: 12"
  std::array<std::string, kCommodityCount> lblDemCom;
  std::string lblSupWc;     // "WildCard: Salt"
  std::string lblDemWC;
  std::string lblTop3Sup;   // "Top 3: Wine, Gold, Silk"
  std::string lblTop3Dem;
  std::string lblFinalSup;  // "Final: Wine, Salt, Silk"
  std::string lblFinalDem;

  bool operator==(const ResultLabels&) const = default;
};

// Techs, X and Y pick the wildcards; Industrialization and Nuclear Fission
// the fallbacks of the final lists.
ResultLabels ShowResults(const Scores& scores, const FieldValues& v);

}  // namespace ledgerwick
