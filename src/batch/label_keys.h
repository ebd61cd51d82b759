// The keys of the "labels" object the batch calculator writes, and the
// report's JSON with it.  Scripts read them, so they stay exactly as they
// are, uneven case and all ("lblSupWc" beside "lblDemWC").
#pragma once

#include <array>
#include <iterator>
#include <string_view>

#include "calc/ranking.h"

namespace ledgerwick {

// The sixteen score texts of each side, indexed by Side.
inline constexpr std::array<std::string_view, kSideCount> kScoreLabelKeys = {"lblSupCom", "lblDemCom"};

// Each line of results, as kResultLines lists them, then by Side.
inline constexpr std::array<std::array<std::string_view, kSideCount>, std::size(kResultLines)> kResultLineKeys = {{
    {"lblSupWc", "lblDemWC"},
    {"lblTop3Sup", "lblTop3Dem"},
    {"lblFinalSup", "lblFinalDem"},
}};

}  // namespace ledgerwick
