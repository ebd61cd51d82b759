// The research cost of a player's next advance, as far as the caravan
// payment needs it: the payment is capped at two thirds of it.
#pragma once

namespace ledgerwick {

struct ResearchInputs {
  int advances = 0;           // advances known plus future advances
  int referenceAdvances = 0;  // the same sum for the civilization named in header byte 324
  int difficulty = 0;         // 0-5
  bool human = false;
  int turn = 0;
  bool largeWorld = false;
  bool smallWorld = false;
  int rulesAdvanceCount = 89;
  int paradigm = 10;  // the rules' tech paradigm; a saved game does not keep it
};

// The game's steps in order, each rounded down; a cost below 1 or above
// 32,000 becomes 32,000.
int researchCost(const ResearchInputs& research);

// The payment is at most the larger of two thirds of the research cost and
// 200 plus a number drawn from 0-9 at the delivery, and never above 30,000:
// the cap for a draw of 0 and for a draw of 9.
struct PaymentCap {
  int lowest = 0;
  int highest = 0;
};
PaymentCap paymentCap(int researchCost);

}  // namespace ledgerwick
