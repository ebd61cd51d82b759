// The delivery payment from the trip to the good and the cap, and the
// research cost that caps it, on four trips and their variants: an
// early-game Caravan of Silk to the owner's city, which demands Silk; a
// late-game Freight of Oil to a foreign city across the sea, between
// Airports; a Caravan of Salt to the owner's city along a railroad on a
// small map; and Lu_Auto2.SAV's Rome sending Copper to Marseilles.
#include <gtest/gtest.h>

#include "plan/delivery_payment.h"
#include "plan/research_cost.h"
#include "stored_lists.h"

namespace ledgerwick {
namespace {

using enum Commodity;

// Each row pairs one owner's research inputs with the cost researchCost must return. The first
// four rows are the owners of the trips in FromTheTripToTheCap, whose caps are built from 575,
// 1680, 360 and 456.
TEST(ResearchCost, OwnersOfTheTripsAndEdgeCases) {
  const struct {
    // The label that SCOPED_TRACE attaches to any failure of this row.
    const char* what;
    ResearchInputs in;
    int cost;
  } cases[] = {
      {"human King, 25 advances, turn 120",
       {.advances = 25, .referenceAdvances = 25, .difficulty = 3, .human = true, .turn = 120},
       575},
      {"human King, 60 advances, turn 250, large world",
       {.advances = 60, .referenceAdvances = 60, .difficulty = 3, .human = true, .turn = 250, .largeWorld = true},
       1680},
      {"human Warlord, 30 advances behind the reference's 32, turn 150, small world",
       {.advances = 30, .referenceAdvances = 32, .difficulty = 1, .human = true, .turn = 150, .smallWorld = true},
       360},
      {"Lu_Auto2's computer player 1, 24 advances ahead of the reference's 17",
       {.advances = 24, .referenceAdvances = 17, .difficulty = 1, .turn = 210},
       456},
      // 6 per advance, nothing more for no advances; 67 x 6 / 89 = 4, raised
      // to 11 - 1 for a human: 10 x 1.
      {"no advances yet", {.advances = 0, .referenceAdvances = 0, .human = true}, 10},
      // Deity, far behind late in the game: 14 - 4 - 1 - 1 = 8 per advance,
      // 3 more for 10 advances, 67 x 11 / 89 = 8.
      {"Deity computer behind after turn 150",
       {.advances = 10, .referenceAdvances = 20, .difficulty = 5, .turn = 151},
       80},
      {"a paradigm other than 10",
       {.advances = 25, .referenceAdvances = 25, .difficulty = 3, .human = true, .turn = 120, .paradigm = 20},
       1175},
      {"rules with 67 advances leave the cost per advance alone",
       {.advances = 25, .referenceAdvances = 25, .difficulty = 3, .human = true, .turn = 120, .rulesAdvanceCount = 67},
       775},
  };
  // One expectation per row; SCOPED_TRACE makes a failure name its row rather than just the loop.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(researchCost(c.in), c.cost);
  }
}

// Both sides of the range come out as 32000: a cost above it and a cost of 0.
TEST(ResearchCost, CostsOutsideOneTo32000Become32000) {
  // 137 x 255 = 34935, which is above 32000.
  EXPECT_EQ(researchCost({.advances = 255, .difficulty = 4, .human = true}), 32'000);  // 137 x 255
  // A paradigm of 0 makes the cost 0, which is below the range, so it becomes 32000 rather than
  // staying 0 or rising to 1.
  EXPECT_EQ(researchCost({.advances = 5, .paradigm = 0}), 32'000);                     // 0
}

// The cap is 2 x cost / 3 in whole numbers unless that falls below a random floor of 200 to 209.
// lowest and highest are the bounds the cap can take.
TEST(PaymentCap, TwoThirdsOfTheCostWithARandomFloor) {
  // 2 x 575 / 3 = 383, above the floor's range, so both bounds are 383.
  EXPECT_EQ(paymentCap(575).lowest, 383);
  EXPECT_EQ(paymentCap(575).highest, 383);
  EXPECT_EQ(paymentCap(242).lowest, 200);  // 2 x 242 / 3 = 161: the floor 200-209 decides
  EXPECT_EQ(paymentCap(242).highest, 209);
  // 2 x 312 / 3 = 208 lies within 200-209, so lowest stays 208 while highest is the floor's 209.
  EXPECT_EQ(paymentCap(312).lowest, 208);  // 208 lies inside the floor's range
  EXPECT_EQ(paymentCap(312).highest, 209);
  // For the largest cost: 2 x 32000 / 3 = 21333.
  EXPECT_EQ(paymentCap(32'000).lowest, 21'333);
}

// One row of FromTheTripToTheCap: the trip's inputs with the payment tripPayment must give, then
// the good, the destination's demand, the owner's terms and the Payment goodPayment must give.
struct PaymentCase {
  const char* what;
  TripInputs trip;
  std::int64_t tripPayment;
  Commodity good;
  std::array<int, 3> demand;  // as the game stores it
  OwnerTerms owner;
  // Compared as amount, atLeast and capped.
  Payment payment;
};

TEST(DeliveryPayment, FromTheTripToTheCap) {
  // ownerTerms takes the turn, then whether the owner has Invention, Navigation, Railroad and
  // Flight (the order referencePlan passes them in), then the cap. At turn 120 with none of them
  // it keeps early doubling.
  const OwnerTerms early = ownerTerms(120, false, false, false, false, paymentCap(575));
  // Silk pays 84 when demanded and 28 once its entry is negated. The Freight's cap from 1680 is
  // 1120 and does not bind 711, while the cap from 900, 2 x 900 / 3 = 600, does. The cap from 242
  // leaves the floor's lowest, 200, with atLeast and capped both set. Silk, absent from the Copper
  // trip's demand, pays that trip's 116 unchanged.
  const PaymentCase cases[] = {
      {"round map, own city, Silk demanded, early game",
       {.distance = 22, .homeTrade = 12, .destinationTrade = 9, .ownCity = true},
       14,
       Silk,
       {9, 3, 0},
       early,
       {84, false, false}},
      {"the same with the Silk demand already met",
       {.distance = 22, .homeTrade = 12, .destinationTrade = 9, .ownCity = true},
       14,
       Silk,
       {-9, 3, 0},
       early,
       {28, false, false}},
      {"Freight across landmasses with Airports and Superhighways",
       {.distance = 11,
        .homeTrade = 40,
        .destinationTrade = 30,
        .otherLandmass = true,
        .unit = TradeUnit::Freight,
        .homeAirport = true,
        .destinationAirport = true,
        .homeSuperhighways = true},
       457,
       Oil,
       {2, 14, 7},
       ownerTerms(250, true, true, true, true, paymentCap(1680)),
       {711, false, false}},
      {"the same under a research cost of 900",
       {.distance = 11,
        .homeTrade = 40,
        .destinationTrade = 30,
        .otherLandmass = true,
        .unit = TradeUnit::Freight,
        .homeAirport = true,
        .destinationAirport = true,
        .homeSuperhighways = true},
       457,
       Oil,
       {2, 14, 7},
       ownerTerms(250, true, true, true, true, paymentCap(900)),
       {600, false, true}},
      {"railroad link to an own city, Salt demanded",
       {.distance = 20, .homeTrade = 20, .destinationTrade = 16, .ownCity = true, .connection = 2},
       44,
       Salt,
       {4, 11, 0},
       ownerTerms(150, true, false, true, false, paymentCap(360)),
       {59, false, false}},
      {"Lu_Auto2: Rome's Copper to Marseilles, across the sea",
       {.distance = 30, .homeTrade = 29, .destinationTrade = 6, .otherLandmass = true},
       116,
       Copper,
       {6, 10, 0},
       ownerTerms(210, false, false, false, false, paymentCap(456)),
       {232, false, false}},
      {"a good not demanded pays the trip alone",
       {.distance = 30, .homeTrade = 29, .destinationTrade = 6, .otherLandmass = true},
       116,
       Silk,
       {6, 10, 0},
       ownerTerms(210, false, false, false, false, paymentCap(456)),
       {116, false, false}},
      {"the cap's random floor decides",
       {.distance = 30, .homeTrade = 29, .destinationTrade = 6, .otherLandmass = true},
       116,
       Copper,
       {6, 10, 0},
       ownerTerms(210, false, false, false, false, paymentCap(242)),
       {200, true, true}},
      {"blocked Hides still count as Hides",
       {.distance = 22, .homeTrade = 12, .destinationTrade = 9},
       28,
       Hides,
       {0, 5, 7},
       ownerTerms(300, false, false, false, false, paymentCap(32'000)),
       {56, false, false}},
  };
  // tripPayment is checked against the trip, then goodPayment is fed the row's listed trip
  // payment. That way a wrong tripPayment does not also change the goodPayment result being
  // checked.
  for (const PaymentCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(tripPayment(c.trip), c.tripPayment);
    // storedList turns the stored bytes into the list that goodPayment reads.
    const Payment payment = goodPayment(c.tripPayment, c.good, storedList(c.demand), c.owner);
    EXPECT_EQ(payment.amount, c.payment.amount);
    EXPECT_EQ(payment.atLeast, c.payment.atLeast);
    EXPECT_EQ(payment.capped, c.payment.capped);
  }
}

// Trace: connection 1 with Airports at both ends gives 2. The same Airports across the sea give 3.
// Superhighways at both ends add 2, giving 5. Dropping one Airport takes away both Airport points:
// 5 - 2 = 3.
TEST(DeliveryPayment, ConnectionBonusAddsAirportsAndSuperhighways) {
  TripInputs in{.connection = 1, .homeAirport = true, .destinationAirport = true};
  EXPECT_EQ(connectionBonus(in), 2);
  in.otherLandmass = true;
  EXPECT_EQ(connectionBonus(in), 3);  // Airports count twice across the sea
  in.destinationSuperhighways = true;
  in.homeSuperhighways = true;
  EXPECT_EQ(connectionBonus(in), 5);
  in.homeAirport = false;
  EXPECT_EQ(connectionBonus(in), 3);  // one Airport is none
}

// Turn 199 keeps early doubling and turn 200 ends it. Invention or Navigation alone ends it even
// at turn 10. The cap plays no part here, so it is left empty.
TEST(DeliveryPayment, EarlyDoublingNeedsTheTurnAndNeitherAdvance) {
  EXPECT_TRUE(ownerTerms(199, false, false, false, false, {}).earlyDoubling);
  EXPECT_FALSE(ownerTerms(200, false, false, false, false, {}).earlyDoubling);
  EXPECT_FALSE(ownerTerms(10, true, false, false, false, {}).earlyDoubling);
  EXPECT_FALSE(ownerTerms(10, false, true, false, false, {}).earlyDoubling);
}

}  // namespace
}  // namespace ledgerwick
