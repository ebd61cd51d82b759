// rankAndLabel: from the sixteen supply and demand scores to the texts of
// the result labels: one score label per commodity and side, the wildcards,
// the top three and the final lists.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "field_values.h"
#include "scores.h"

namespace ledgerwick {

enum class Side { Supply, Demand };
inline constexpr int kSideCount = 2;

// The result texts of one side.
struct SideLabels {
  std::array<std::string, kCommodityCount> scores;  // "Hides: 12"
  std::string wildcard;                             // "WildCard: Salt"
  std::string top3;                                 // "Top 3: Wine, Gold, Silk"
  std::string final;                                // "Final: Wine, Salt, Silk"

  bool operator==(const SideLabels&) const = default;
};

struct ResultLabels {
  std::array<SideLabels, kSideCount> sides;  // indexed by Side

  SideLabels& operator[](Side side) { return sides[static_cast<std::size_t>(index(side))]; }
  const SideLabels& operator[](Side side) const { return sides[static_cast<std::size_t>(index(side))]; }
  bool operator==(const ResultLabels&) const = default;
};

// The lines of results below the scores, in the order a calculation writes
// them, with the names the window's labels and the batch calculator's JSON
// give them on each side.  A new line of results is added here.
struct ResultLine {
  std::string_view caption;  // what its text begins with
  std::string SideLabels::*text;
  std::array<std::string_view, kSideCount> names;  // indexed by Side
};
inline constexpr ResultLine kResultLines[] = {
    {"WildCard", &SideLabels::wildcard, {"lblSupWc", "lblDemWC"}},
    {"Top 3", &SideLabels::top3, {"lblTop3Sup", "lblTop3Dem"}},
    {"Final", &SideLabels::final, {"lblFinalSup", "lblFinalDem"}},
};
// The names of each side's score labels (lblSupCom(0) to (15) in the window).
inline constexpr std::array<std::string_view, kSideCount> kScoreLabelNames = {"lblSupCom", "lblDemCom"};

// Techs, X and Y pick the wildcards; Industrialization and Nuclear Fission
// the fallbacks of the final lists.
ResultLabels rankAndLabel(const Scores& scores, const FieldValues& v);

}  // namespace ledgerwick
