// Oil, Salt, Silk and Silver.
#include "rule_inputs.h"
#include "rules.h"

namespace ledgerwick {
using namespace rule_inputs;

namespace {

// Oil demand grows with the city: the factor for each size bracket, from
// the smallest size the bracket starts at.  Below 3 the demand is halved.
struct OilBracket {
  // The smallest city size the bracket applies to.
  int fromSize;
  double factor;  // applied as a rounded product where it is a fraction
};
// Listed from the largest fromSize down, because oilDemandForSize takes the first bracket the size
// reaches; in another order a small bracket would catch large cities.
constexpr OilBracket kOilBrackets[] = {
    {38, 20}, {33, 18}, {28, 16}, {23, 14}, {20, 12}, {18, 6}, {13, 5}, {10, 4}, {8, 2}, {5, 1.5}, {3, 0.75},
};

// Example: 30 advances give d = 5; size 15 first reaches the bracket from 13, so demand is 5 * 5 =
// 25, while size 3 gives 5 * 0.75 = 3.75, rounded to 4.
Int32 oilDemandForSize(Int32 d, Int32 size) {
  for (const auto& bracket : kOilBrackets) {
    if (size >= bracket.fromSize) return roundHalfEven(d.value() * bracket.factor);
  }
  return halve(d);
}

// Salt demand by city size: a piecewise-linear curve that rises to 75.
Int32 saltDemandForSize(Int32 size) {
  // The pieces join up: size 5 gives 40, 6 gives 44, 10 gives 60, 15 gives 70, 19 gives 74, and 20
  // and over stay at 75.
  if (size < 6) return 8 * size;
  if (size <= 10) return 4 * (size - 5) + 40;
  if (size <= 15) return 2 * (size - 10) + 60;
  if (size <= 19) return (size - 15) + 70;
  return 75;
}

}  // namespace

void scoreOil(const FieldValues& v, Scores& scores) {
  Int32 s = 8 * tundra(v) + 10 * desert(v) + 8 * glacier(v) + 6 * swamp(v);
  if (continent(v) == 9) s = times1_5(s);
  // Size 38 is also where the top Oil bracket multiplies demand by 20.
  if (citySize(v) >= 38) s = twice(s);
  Int32 d = techs(v) / 6;
  d = oilDemandForSize(d, citySize(v));
  // Combustion and the later demand steps run after the size factor, so each works on the
  // bracketed value.
  if (!v.has(TechFlag::Combustion)) s = s / 8;
  if (v.has(TechFlag::Automobile)) d = 3 * d;
  if (!v.has(TechFlag::Industrialization)) d = kImpossibleScore;
  if (v.has(ImprovementFlag::Factory)) d = times1_5(d);
  if (v.has(ImprovementFlag::Superhighway)) d = twice(d);
  if (v.has(ImprovementFlag::MassTransit)) d = halve(d);
  if (v.has(ImprovementFlag::RecyclingCenter)) d = halve(d);
  scores.set(Commodity::Oil, s, d);
}

void scoreSalt(const FieldValues& v, Scores& scores) {
  Int32 s = 2 * swamp(v) + 4 * desert(v) + 3 * ocean(v) - techs(v) / 6;
  const Int32 body = continent(v);
  if (body == 1 || body == 3 || body == 5) s = times1_5(s);
  Int32 d = saltDemandForSize(citySize(v));
  // Demand can fall below zero: size 3 gives 24, and 60 advances subtract 30, leaving -6.
  d = d - techs(v) / 2;
  if (!v.has(TechFlag::Pottery)) s = s / 3;
  if (v.has(ImprovementFlag::Aqueduct)) s = times1_5(s);
  scores.set(Commodity::Salt, s, d);
}

void scoreSilk(const FieldValues& v, Scores& scores) {
  Int32 s = (2 * forest(v) + jungle(v) + 1) * (hills(v) + 1) + 2 * eastOfMiddle(v);
  if (v.isCiv(Civ::English)) s = twice(s);
  if (continent(v) % 5 == 0) s = twice(s);
  Int32 d = 4 * desert(v) + plains(v) / 2 + 2 * swamp(v) + 4 * jungle(v) + 2 * topBottomDistance(v) + sideDistance(v);
  // City numbers 2, 3, 6, 7 and so on have an odd half, and they raise demand only on continent 1.
  if ((cityNumber(v) / 2) % 2 == 1 && continent(v) == 1) d = times1_5(d);
  const Int32 size = citySize(v);
  // Size 7 falls in no bracket and keeps its demand.
  if (size < 3) {
    d = quarter(d);
  } else if (between(size, 3, 6)) {
    d = halve(d);
  } else if (size > 7) {
    d = twice(d);
  }
  scores.set(Commodity::Silk, s, d);
}

void scoreSilver(const FieldValues& v, Scores& scores) {
  Int32 s = 8 * mountains(v) + hills(v);
  // The column distance is added only when Mountains or Hills have already given some supply.
  if (s > 0) s = s + middleColumnDistance(v);
  if (continent(v) >= 9) s = times1_5(s);
  if (!v.has(TechFlag::IronWorking)) s = halve(s);
  if (citySize(v) < 5) s = halve(s);
  Int32 d = 8 * citySize(v);
  // Unlike Gems and Gold, other positions keep the plain 8 * size demand instead of
  // kImpossibleScore.
  if ((x(v) + y(v)) % 3 == 0) d = preciousDemandSteps(v, d);
  scores.set(Commodity::Silver, s, d);
}

}  // namespace ledgerwick
