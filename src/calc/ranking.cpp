#include "ranking.h"

#include <string>

namespace ledgerwick {
namespace {

// One place of a side's top three while it is ranked.
struct RankSlot {
  std::int32_t score;
  ListPlace good;
};
using TopThree = std::array<RankSlot, 3>;

Commodity wildCommodity(Int32 commodity) {
  if (commodity < 0 || commodity >= kCommodityCount) {
    throw LedgerwickError("WildCard: commodity index " + std::to_string(commodity.value()) +
                          " lies outside the commodity list (the city's X or Y is negative)");
  }
  return static_cast<Commodity>(commodity.value());
}

// Greater-or-equal throughout: among equal scores the later commodity ranks first.
void insert(TopThree& slots, std::int32_t score, Commodity commodity) {
  const RankSlot entry{score, commodity};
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

GoodsList goodsOf(const TopThree& slots) { return {slots[0].good, slots[1].good, slots[2].good}; }

// An empty place counts as Hides: Hides is never merged while one is left.
bool inAnySlot(Commodity commodity, const TopThree& supply, const TopThree& demand) {
  for (const TopThree* side : {&supply, &demand}) {
    for (const RankSlot& slot : *side) {
      if (slot.good.value_or(Commodity::Hides) == commodity) return true;
    }
  }
  return false;
}

}  // namespace

LabelText& appendWildcard(LabelText& text, const SideGoods& goods) { return text << goods.wildcard; }
LabelText& appendTop3(LabelText& text, const SideGoods& goods) { return text << goods.top3; }
LabelText& appendFinal(LabelText& text, const SideGoods& goods) { return text << goods.final; }
std::string goodsListText(const GoodsList& list) { return (LabelText() << list).str(); }

std::string goodsText(const ResultLine& line, const SideGoods& goods) {
  LabelText text;
  return line.appendGoods(text, goods).str();
}

ResultGoods rankGoods(const Scores& scores, const FieldValues& v) {
  // Wildcards from the city's position; with 32 or more advances only the
  // goods from Coal to Gold can be wild.
  const Int32 x = v[NumericField::CityX];
  const Int32 y = v[NumericField::CityY];
  const Int32 supplySeed = 7 * y + 13 * x;
  const Int32 demandSeed = 5 * y + 3 * x;
  const bool manyTechs = v[NumericField::Techs] >= 32;
  const Commodity supplyWild = wildCommodity(manyTechs ? supplySeed % 9 + 5 : supplySeed % 14);
  const Commodity demandWild = wildCommodity(manyTechs ? demandSeed % 9 + 5 : demandSeed % 14);

  // Each commodity competes on one side only; a tie goes to supply.
  const RankSlot emptySupply{0, std::nullopt};
  const RankSlot emptyDemand{kImpossibleScore, std::nullopt};
  TopThree supply{emptySupply, emptySupply, emptySupply};
  TopThree demand{emptyDemand, emptyDemand, emptyDemand};
  for (int c = 0; c < kCommodityCount; ++c) {
    if (scores.demand[c] <= scores.supply[c]) {
      insert(supply, scores.supply[c], static_cast<Commodity>(c));
    } else {
      insert(demand, scores.demand[c], static_cast<Commodity>(c));
    }
  }

  // Final lists: the second place goes to the side's wildcard, or failing
  // that to the fallback the advances give, unless it is ranked already.
  const ListPlace supplyFallback = v.has(TechFlag::Industrialization) ? ListPlace(Commodity::Oil) : std::nullopt;
  ListPlace demandFallback = supplyFallback;
  if (v.has(TechFlag::NuclearFission)) demandFallback = Commodity::Uranium;
  ListPlace candidates[] = {supplyWild, demandWild, demandFallback, supplyFallback};
  ListPlace& supplyPick = candidates[0];
  ListPlace& demandPick = candidates[1];
  if (supplyPick == demandPick) supplyPick.reset();
  for (ListPlace& candidate : candidates) {
    if (candidate && inAnySlot(*candidate, supply, demand)) candidate.reset();
  }
  if (!supplyPick) supplyPick = candidates[3];
  if (!demandPick) demandPick = candidates[2];

  ResultGoods goods;
  const auto fill = [](SideGoods& side, Commodity wildcard, const TopThree& ranked, ListPlace pick) {
    side.wildcard = wildcard;
    side.top3 = goodsOf(ranked);
    side.final = side.top3;
    if (pick) side.final[1] = pick;
  };
  fill(goods[Side::Supply], supplyWild, supply, supplyPick);
  fill(goods[Side::Demand], demandWild, demand, demandPick);
  return goods;
}

ResultLabels labelResults(const Scores& scores, const ResultGoods& goods) {
  ResultLabels labels;
  for (const Side side : {Side::Supply, Side::Demand}) {
    const ScoreArray& sideScores = side == Side::Supply ? scores.supply : scores.demand;
    SideLabels& sideLabels = labels[side];
    for (int c = 0; c < kCommodityCount; ++c) {
      sideLabels.scores[c] = scoreLabelText(static_cast<Commodity>(c), sideScores[c]).view();
    }
    for (const ResultLine& line : kResultLines) sideLabels.*line.text = resultLineText(line, goods[side]).view();
  }
  return labels;
}

}  // namespace ledgerwick
