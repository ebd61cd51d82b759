// Oil, Salt, Silk and Silver.
#include "rule_inputs.h"
#include "rules.h"

namespace ledgerwick {
using namespace rule_inputs;

namespace {

// Oil demand grows with the city: the factor for each size bracket, from
// the smallest size the bracket starts at.  Below 3 the demand is halved.
struct OilBracket {
  int fromSize;
  double factor;  // applied as a rounded product where it is a fraction
};
constexpr OilBracket kOilBrackets[] = {
    {38, 20}, {33, 18}, {28, 16}, {23, 14}, {20, 12}, {18, 6},
    {13, 5},  {10, 4},  {8, 2},   {5, 1.5}, {3, 0.75},
};

Int32 oilDemandForSize(Int32 d, Int32 size) {
  for (const auto& bracket : kOilBrackets) {
    if (size >= bracket.fromSize) return roundHalfEven(d.value() * bracket.factor);
  }
  return halve(d);
}

// Salt demand by city size: a piecewise-linear curve that rises to 75.
Int32 saltDemandForSize(Int32 size) {
  if (size < 6) return 8 * size;
  if (size <= 10) return 4 * (size - 5) + 40;
  if (size <= 15) return 2 * (size - 10) + 60;
  if (size <= 19) return (size - 15) + 70;
  return 75;
}

}  // namespace

void ScoreOil(const FieldValues& v, Scores& scores) {
  Int32 s = 8 * Tundra(v) + 10 * Desert(v) + 8 * Glacier(v) + 6 * Swamp(v);
  if (Continent(v) == 9) s = times1_5(s);
  if (CitySize(v) >= 38) s = twice(s);
  Int32 d = Techs(v) / 6;
  d = oilDemandForSize(d, CitySize(v));
  if (!v.has(TechFlag::Combustion)) s = s / 8;
  if (v.has(TechFlag::Automobile)) d = 3 * d;
  if (!v.has(TechFlag::Industrialization)) d = kImpossibleScore;
  if (v.has(ImprovementFlag::Factory)) d = times1_5(d);
  if (v.has(ImprovementFlag::Superhighway)) d = twice(d);
  if (v.has(ImprovementFlag::MassTransit)) d = halve(d);
  if (v.has(ImprovementFlag::RecyclingCenter)) d = halve(d);
  scores.set(Commodity::Oil, s, d);
}

void ScoreSalt(const FieldValues& v, Scores& scores) {
  Int32 s = 2 * Swamp(v) + 4 * Desert(v) + 3 * Ocean(v) - Techs(v) / 6;
  const Int32 continent = Continent(v);
  if (continent == 1 || continent == 3 || continent == 5) s = times1_5(s);
  Int32 d = saltDemandForSize(CitySize(v));
  d = d - Techs(v) / 2;
  if (!v.has(TechFlag::Pottery)) s = s / 3;
  if (v.has(ImprovementFlag::Aqueduct)) s = times1_5(s);
  scores.set(Commodity::Salt, s, d);
}

void ScoreSilk(const FieldValues& v, Scores& scores) {
  Int32 s = (2 * Forest(v) + Jungle(v) + 1) * (Hills(v) + 1) + 2 * EastOfMiddle(v);
  if (v.isCiv(Civ::English)) s = twice(s);
  if (Continent(v) % 5 == 0) s = twice(s);
  Int32 d = 4 * Desert(v) + Plains(v) / 2 + 2 * Swamp(v) + 4 * Jungle(v) +
            2 * TopBottomDistance(v) + SideDistance(v);
  if ((CityNumber(v) / 2) % 2 == 1 && Continent(v) == 1) d = times1_5(d);
  const Int32 size = CitySize(v);
  if (size < 3) {
    d = quarter(d);
  } else if (between(size, 3, 6)) {
    d = halve(d);
  } else if (size > 7) {
    d = twice(d);
  }
  scores.set(Commodity::Silk, s, d);
}

void ScoreSilver(const FieldValues& v, Scores& scores) {
  Int32 s = 8 * Mountains(v) + Hills(v);
  if (s > 0) s = s + MiddleColumnDistance(v);
  if (Continent(v) >= 9) s = times1_5(s);
  if (!v.has(TechFlag::IronWorking)) s = halve(s);
  if (CitySize(v) < 5) s = halve(s);
  Int32 d = 8 * CitySize(v);
  if ((X(v) + Y(v)) % 3 == 0) d = preciousDemandSteps(v, d);
  scores.set(Commodity::Silver, s, d);
}

}  // namespace ledgerwick
