// Beads, Cloth, Coal and Copper.  Each step of a rule works on the result of
// the step before it, so the order of the statements is part of the rule.
#include "rule_inputs.h"
#include "rules.h"

namespace ledgerwick {
using namespace rule_inputs;

// Technology is applied before size, so with more than 47 advances both sides are halved and a
// large city's size bracket halves them again; sizes 4 to 9 leave both as they are. Example: 3
// Ocean (3.0 as a double) and an eq of 2 give supply 24 - 2 = 22 and t = 18, so demand starts at
// 18 * 1.5 + 2 = 29.
void scoreBeads(const FieldValues& v, Scores& scores) {
  const Int32 eq = middleRowDistance(v);
  Int32 s = 8 * ocean(v) - eq;
  const Int32 t = roundHalfEven(21 - v.oceanAsDouble);
  Int32 d = roundHalfEven(t.value() * 1.5 + eq.value());
  if (techs(v) > 32) s = halve(s);
  if (techs(v) > 47) d = halve(d);
  const Int32 size = citySize(v);
  if (size < 4) {
    d = times1_5(d);
  } else if (between(size, 10, 12)) {
    s = halve(s);
  } else if (size > 12) {
    s = halve(s);
    d = halve(d);
  }
  scores.set(Commodity::Beads, s, d);
}

void scoreCloth(const FieldValues& v, Scores& scores) {
  Int32 s = 3 * plains(v) + desert(v) - river(v);
  Int32 d = 4 * forest(v) + 4 * hills(v);
  // Evaluated in exactly this order in double precision, rounded once.
  double rough = 1.5 * middleRowDistance(v).value();
  rough += roughLand(v).value();
  // Example: eq 4, roughLand 10 and 20 advances give (6 + 10) * 2 / 8 = 4, which is added to
  // demand before the single rounding.
  rough *= (techs(v) / 10).value();
  rough /= 8;
  d = roundHalfEven(d.value() + rough);
  const Int32 advances = techs(v);
  // Advances 16 to 19 fall in no bracket and leave supply as it is.
  if (advances < 8) {
    s = quarter(s);
  } else if (between(advances, 8, 15)) {
    s = halve(s);
  } else if (advances > 19) {
    s = twice(s);
  }
  if (v.has(TechFlag::Industrialization)) s = times1_5(s);
  scores.set(Commodity::Cloth, s, d);
}

void scoreCoal(const FieldValues& v, Scores& scores) {
  const Int32 junglePlusOne = roundHalfEven(v.jungleAsDouble + 1);
  // Supply is a product with 5 * Hills, so a city with no Hills has no Coal supply whatever its
  // other land.
  Int32 s = (junglePlusOne + forest(v) + plains(v) + swamp(v)) * (5 * hills(v));
  const Int32 eqPlusTen = as16(middleRowDistance(v) + 10);
  Int32 d = ((citySize(v) + 2) / 5) * eqPlusTen + techs(v);
  if (techs(v) < 20) s = halve(s);
  const Int32 size = citySize(v);
  if (size < 5) {
    d = 0;
    s = halve(s);
  } else if (between(size, 5, 7)) {
    s = halve(s);
    d = halve(d);
  } else if (size > 17) {
    s = twice(s);
  }
  // A Power Plant takes precedence: only without one do the other plants cut demand to an eighth.
  if (v.has(ImprovementFlag::PowerPlant)) {
    d = twice(d);
  } else if (v.has(ImprovementFlag::NuclearPlant) || v.has(ImprovementFlag::HydroPlant) ||
             v.has(ImprovementFlag::SolarPlant)) {
    d = d / 8;
  }
  // With both advances, demand is doubled twice, four times in all.
  if (v.has(TechFlag::Industrialization)) d = twice(d);
  if (v.has(TechFlag::Electricity)) d = twice(d);
  scores.set(Commodity::Coal, s, d);
}

void scoreCopper(const FieldValues& v, Scores& scores) {
  Int32 s = 5 * mountains(v) + 5 * hills(v);
  Int32 d = roads(v) + river(v);
  // Even continent numbers, 0 included, double supply.
  if (continent(v) % 2 == 0) s = twice(s);
  const Int32 size = citySize(v);
  if (size < 3) {
    d = 0;
  } else if (between(size, 3, 4)) {
    d = halve(d);
  } else {
    // From size 5 up, demand is scaled by (size - 3) / 5: size 8 with 6 roads plus river gives 5 *
    // 6 / 5 = 6.
    d = ((size - 3) * d) / 5;
  }
  if (v.has(TechFlag::Electricity)) d = times1_5(d);
  if (v.has(TechFlag::Computers)) d = quarter(d);
  if (v.has(ImprovementFlag::MarketPlace)) d = times1_5(d);
  if (v.has(ImprovementFlag::Bank)) d = times1_5(d);
  scores.set(Commodity::Copper, s, d);
}

}  // namespace ledgerwick
