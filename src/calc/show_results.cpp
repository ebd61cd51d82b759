#include "show_results.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

namespace ledgerwick {
namespace {

constexpr int kNone = -1;

// One place of a side's top three.  A place nothing fills keeps commodity 0
// with an empty name, so it still counts as Hides when wildcards are merged.
struct RankSlot {
  std::int32_t score;
  int commodity = 0;
  std::string_view name;
};
using TopThree = std::array<RankSlot, 3>;

std::string_view commodityName(Int32 commodity) {
  if (commodity < 0 || commodity >= kCommodityCount) {
    throw LedgerwickError("WildCard: commodity index " + std::to_string(commodity.value()) +
                          " lies outside the commodity list (the city's X or Y is negative)");
  }
  return kCommodityNames[commodity.value()];
}

// Greater-or-equal throughout: among equal scores the later commodity ranks first.
void insert(TopThree& slots, std::int32_t score, int commodity) {
  const RankSlot entry{score, commodity, kCommodityNames[commodity]};
  if (score >= slots[0].score) {
    slots[2] = slots[1];
    slots[1] = slots[0];
    slots[0] = entry;
  } else if (score >= slots[1].score) {
    slots[2] = slots[1];
    slots[1] = entry;
  } else if (score >= slots[2].score) {
    slots[2] = entry;
  }
}

// Captions are put together in a small buffer and copied into their label
// once: this runs 38 times per calculation.
class CaptionBuffer {
 public:
  CaptionBuffer& operator<<(std::string_view text) {
    end_ = std::copy(text.begin(), text.end(), end_);
    return *this;
  }
  CaptionBuffer& operator<<(std::int32_t number) {
    end_ = std::to_chars(end_, std::end(text_), number).ptr;
    return *this;
  }
  void writeTo(std::string& label) const { label.assign(text_, static_cast<std::size_t>(end_ - text_)); }

 private:
  char text_[64];  // "Final: Uranium, Uranium, Uranium" is the longest
  char* end_ = text_;
};

void writeScoreCaption(std::string& label, int commodity, std::int32_t score) {
  (CaptionBuffer() << kCommodityNames[commodity] << ": " << score).writeTo(label);
}

void writeListCaption(std::string& label, std::string_view prefix, const TopThree& slots) {
  (CaptionBuffer() << prefix << ": " << slots[0].name << ", " << slots[1].name << ", " << slots[2].name)
      .writeTo(label);
}

void writeWildCardCaption(std::string& label, Int32 commodity) {
  (CaptionBuffer() << "WildCard: " << commodityName(commodity)).writeTo(label);
}

bool inAnySlot(int commodity, const TopThree& supply, const TopThree& demand) {
  for (const TopThree* side : {&supply, &demand}) {
    for (const RankSlot& slot : *side) {
      if (slot.commodity == commodity) return true;
    }
  }
  return false;
}

}  // namespace

ResultLabels rankAndLabel(const Scores& scores, const FieldValues& v) {
  ResultLabels labels;
  SideLabels& supplyLabels = labels[Side::Supply];
  SideLabels& demandLabels = labels[Side::Demand];
  for (int c = 0; c < kCommodityCount; ++c) {
    writeScoreCaption(supplyLabels.scores[c], c, scores.supply[c]);
    writeScoreCaption(demandLabels.scores[c], c, scores.demand[c]);
  }

  // Wildcards from the city's position; with 32 or more advances only the
  // goods from Coal to Gold can be wild.
  const Int32 x = v[NumericField::CityX];
  const Int32 y = v[NumericField::CityY];
  const Int32 supplySeed = 7 * y + 13 * x;
  const Int32 demandSeed = 5 * y + 3 * x;
  const bool manyTechs = v[NumericField::Techs] >= 32;
  const Int32 supplyWild = manyTechs ? supplySeed % 9 + 5 : supplySeed % 14;
  const Int32 demandWild = manyTechs ? demandSeed % 9 + 5 : demandSeed % 14;
  writeWildCardCaption(supplyLabels.wildcard, supplyWild);
  writeWildCardCaption(demandLabels.wildcard, demandWild);

  // Each commodity competes on one side only; a tie goes to supply.
  const RankSlot emptySupply{0, 0, {}};
  const RankSlot emptyDemand{kImpossibleScore, 0, {}};
  TopThree supply{emptySupply, emptySupply, emptySupply};
  TopThree demand{emptyDemand, emptyDemand, emptyDemand};
  for (int c = 0; c < kCommodityCount; ++c) {
    if (scores.demand[c] <= scores.supply[c]) {
      insert(supply, scores.supply[c], c);
    } else {
      insert(demand, scores.demand[c], c);
    }
  }
  writeListCaption(demandLabels.top3, "Top 3", demand);
  writeListCaption(supplyLabels.top3, "Top 3", supply);

  // Final lists: the second place goes to the side's wildcard, or failing
  // that to the fallback the advances give, unless it is ranked already.
  const int supplyFallback = v.has(TechFlag::Industrialization) ? index(Commodity::Oil) : kNone;
  int demandFallback = supplyFallback;
  if (v.has(TechFlag::NuclearFission)) demandFallback = index(Commodity::Uranium);
  int candidates[] = {supplyWild.value(), demandWild.value(), demandFallback, supplyFallback};
  int& supplyPick = candidates[0];
  int& demandPick = candidates[1];
  if (supplyPick == demandPick) supplyPick = kNone;
  for (int& candidate : candidates) {
    if (candidate != kNone && inAnySlot(candidate, supply, demand)) candidate = kNone;
  }
  if (supplyPick == kNone) supplyPick = candidates[3];
  if (demandPick == kNone) demandPick = candidates[2];
  if (supplyPick != kNone) supply[1].name = kCommodityNames[supplyPick];
  if (demandPick != kNone) demand[1].name = kCommodityNames[demandPick];
  writeListCaption(demandLabels.final, "Final", demand);
  writeListCaption(supplyLabels.final, "Final", supply);
  return labels;
}

}  // namespace ledgerwick
