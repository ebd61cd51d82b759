// The one-time payment for a Caravan or Freight delivered to a city, step
// by step in the game's order, each step rounded down before the next.
// Steps 1-9 depend only on the two cities and the unit (tripPayment);
// steps 10-15 add the good, the owner's advances and the cap (goodPayment).
#pragma once

#include <array>
#include <cstdint>

#include "plan_inputs.h"
#include "research_cost.h"

namespace ledgerwick {

struct TripInputs {
  int distance = 0;  // the payment distance: measured and adjusted for the map size
  int homeTrade = 0;
  int destinationTrade = 0;
  bool otherLandmass = false;
  bool ownCity = false;  // the destination belongs to the unit's owner
  TradeUnit unit = TradeUnit::Caravan;
  int connection = 0;  // the road check from the destination toward home: 0, 1 road, 2 railroad
  bool homeAirport = false;
  bool destinationAirport = false;
  bool homeSuperhighways = false;
  bool destinationSuperhighways = false;
};

// k of the payment: the road check raised by Airports at both ends (by 2
// across landmasses) and by Superhighways at either end.
int connectionBonus(const TripInputs& in);

// P after step 9.
std::int64_t tripPayment(const TripInputs& in);

// What the unit's owner brings to every payment.
struct OwnerTerms {
  bool earlyDoubling = false;  // before turn 200 without Invention and Navigation
  bool railroad = false;
  bool flight = false;
  PaymentCap cap;
};
OwnerTerms ownerTerms(int turn, bool invention, bool navigation, bool railroad, bool flight, PaymentCap cap);

struct Payment {
  int amount = 0;        // the cap's lowest value where its random floor decides
  bool atLeast = false;  // the random floor decides: the game may pay up to 9 more
  bool capped = false;   // the cap, not the steps before it, decides the amount
};

// Steps 10-15 for a good (0-15) carried to a city with these demand bytes;
// a blocked demand (negated) earns nothing, save blocked Hides, which the
// game cannot tell from Hides.
Payment goodPayment(std::int64_t tripPayment, std::int8_t commodity, const std::array<std::int8_t, 3>& demand,
                    const OwnerTerms& owner);

}  // namespace ledgerwick
