/*
 * Works out the research cost of a player's next advance by the game's steps, each in integer
 * arithmetic that rounds down. From that cost it works out the lowest and highest payment cap.
 */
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

int researchCost(const ResearchInputs& research) {
  const int advances = research.advances;
  // Fewer than 2 advances count as 1, so the cost is never multiplied by 0.
  const int countedAdvances = advances < 2 ? 1 : advances;
  const int difficulty = research.difficulty;
  const int reference = research.referenceAdvances;

  // The cost is this much per counted advance.
  int costPerAdvance = std::clamp(difficulty, 0, 4);
  // For example, at difficulty 3 a human pays 2·3+6 = 12 per advance and any other player 14−3 =
  // 11. Difficulty 5 is clamped to 4.
  costPerAdvance = research.human ? 2 * costPerAdvance + 6 : 14 - costPerAdvance;
  if (countedAdvances < reference) {
    if (difficulty != 0) --costPerAdvance;
    if (difficulty == 5 && countedAdvances + 4 < reference && research.turn > 150) --costPerAdvance;
  } else {
    // For example, 30 counted advances against a reference of 21 add (30−21)/3 = 3.
    costPerAdvance += (countedAdvances - reference) / 3;
  }
  // For example, 30 advances on turn 200 add 30−25 = 5. The addition is held between 0 and 6.
  if (countedAdvances > 19) costPerAdvance += std::clamp(countedAdvances - research.turn / 8, 0, 6);
  if (research.paradigm != kStandardParadigm) costPerAdvance = research.paradigm * costPerAdvance / 10;
  // Three quarters more, phased in over the first 20 advances.
  int threeQuarters = 3 * costPerAdvance / 2 / 2;
  // For example, a cost of 12 gives 9 extra, and at 10 advances that becomes 10·9/20 = 4.
  if (advances < 20) threeQuarters = advances * threeQuarters / 20;
  costPerAdvance += threeQuarters;
  if (research.rulesAdvanceCount > kAdvancesOfTheCostTable) {
    // For example, with 89 advances in the rules a cost of 21 becomes 67·21/89 = 15.
    costPerAdvance = kAdvancesOfTheCostTable * costPerAdvance / research.rulesAdvanceCount;
  }
  // The opposite of the distance adjustment.
  if (research.largeWorld) costPerAdvance = costPerAdvance * 5 / 4;
  if (research.smallWorld) costPerAdvance = costPerAdvance * 4 / 5;
  if (research.human) costPerAdvance = std::max(costPerAdvance, 11 - countedAdvances);
  const int cost = costPerAdvance * countedAdvances;
  // A product that goes negative or past the ceiling also ends at 32,000.
  return cost < 1 || cost > kCostCeiling ? kCostCeiling : cost;
}

PaymentCap paymentCap(int researchCost) {
  // For example, a cost of 150 gives 100, so the caps are 200 and 209. A cost of 600 gives 400 for
  // both caps.
  const int twoThirds = 2 * researchCost / 3;
  return {std::min(kPaymentCeiling, std::max(twoThirds, kFloorBase)),
          std::min(kPaymentCeiling, std::max(twoThirds, kFloorBase + kFloorRandomTop))};
}

}  // namespace ledgerwick
