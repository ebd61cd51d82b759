#include "research_cost.h"

#include <algorithm>

namespace ledgerwick {
namespace {

constexpr int kStandardParadigm = 10;
constexpr int kAdvancesOfTheCostTable = 67;
constexpr int kCostCeiling = 32'000;
constexpr int kFloorBase = 200;
constexpr int kFloorRandomTop = 9;
constexpr int kPaymentCeiling = 30'000;

}  // namespace

int researchCost(const ResearchInputs& in) {
  const int n = in.advances;
  const int nPrime = n < 2 ? 1 : n;
  const int d = in.difficulty;
  const int reference = in.referenceAdvances;

  int f = std::clamp(d, 0, 4);
  f = in.human ? 2 * f + 6 : 14 - f;
  if (nPrime < reference) {
    if (d != 0) --f;
    if (d == 5 && nPrime + 4 < reference && in.turn > 150) --f;
  } else {
    f += (nPrime - reference) / 3;
  }
  if (nPrime > 19) f += std::clamp(nPrime - in.turn / 8, 0, 6);
  if (in.paradigm != kStandardParadigm) f = in.paradigm * f / 10;
  int g = 3 * f / 2 / 2;
  if (n < 20) g = n * g / 20;
  f += g;
  if (in.rulesAdvanceCount > kAdvancesOfTheCostTable) f = kAdvancesOfTheCostTable * f / in.rulesAdvanceCount;
  // The opposite of the distance adjustment.
  if (in.largeWorld) f = f * 5 / 4;
  if (in.smallWorld) f = f * 4 / 5;
  if (in.human) f = std::max(f, 11 - nPrime);
  const int cost = f * nPrime;
  return cost < 1 || cost > kCostCeiling ? kCostCeiling : cost;
}

PaymentCap paymentCap(int researchCost) {
  const int twoThirds = 2 * researchCost / 3;
  return {std::min(kPaymentCeiling, std::max(twoThirds, kFloorBase)),
          std::min(kPaymentCeiling, std::max(twoThirds, kFloorBase + kFloorRandomTop))};
}

}  // namespace ledgerwick
