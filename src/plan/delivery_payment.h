// The one-time payment for a Caravan or Freight delivered to a city, step
// by step in the game's order, each step rounded down before the next.
// Steps 1-9 depend only on the two cities and the unit (tripPayment);
// steps 10-15 add the good, the owner's advances and the cap (goodPayment).
// Defined here, inline: a plan pays out every one of tens of thousands of
// trips and deliveries, and a call costs as much as the arithmetic.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "calc/trade_types.h"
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
inline int connectionBonus(const TripInputs& in) {
  int k = in.connection;
  if (in.homeAirport && in.destinationAirport) k += in.otherLandmass ? 2 : 1;
  if (in.destinationSuperhighways) ++k;
  if (in.homeSuperhighways) ++k;
  return k;
}

// P after step 9.
inline std::int64_t tripPayment(const TripInputs& in) {
  const auto half = [](std::int64_t v) { return v / 2; };
  std::int64_t p = (std::int64_t{in.homeTrade} + in.destinationTrade) * (in.distance + 10) / 24;
  if (in.otherLandmass) p *= 2;
  if (in.ownCity) p = half(p);
  if (in.unit == TradeUnit::Freight) p += half(p);
  return p + half(connectionBonus(in) * p);
}

// What the unit's owner brings to every payment.
struct OwnerTerms {
  bool earlyDoubling = false;  // before turn 200 without Invention and Navigation
  bool railroad = false;
  bool flight = false;
  PaymentCap cap;
};
inline OwnerTerms ownerTerms(int turn, bool invention, bool navigation, bool railroad, bool flight, PaymentCap cap) {
  return {turn < 200 && !invention && !navigation, railroad, flight, cap};
}

struct Payment {
  int amount = 0;        // the cap's lowest value where its random floor decides
  bool atLeast = false;  // the random floor decides: the game may pay up to 9 more
  bool capped = false;   // the cap, not the steps before it, decides the amount
};

// Steps 10-15 for a good (0-15) carried to a city with these demand bytes;
// a blocked demand (negated) earns nothing, save blocked Hides, which the
// game cannot tell from Hides.
inline Payment goodPayment(std::int64_t tripPayment, std::int8_t commodity, const std::array<std::int8_t, 3>& demand,
                           const OwnerTerms& owner) {
  // The demand bonus of each good in halves of the payment: Silk 1 is the
  // payment again, Oil 1 1/2, Uranium 2.
  constexpr std::array<int, kCommodityCount> kDemandBonusHalves = {
      0, 0, 0, 1,  // Hides, Wool, Beads, Cloth
      0, 1, 0, 0,  // Salt, Coal, Copper, Dye
      1, 2, 1, 2,  // Wine, Silk, Silver, Spice
      2, 2, 3, 4,  // Gems, Gold, Oil, Uranium
  };
  std::int64_t p = tripPayment;
  if (commodity >= 0 && commodity < kCommodityCount) {
    const std::int64_t bonus = kDemandBonusHalves[static_cast<std::size_t>(commodity)] * p / 2;
    // The game runs over all three bytes; a list never repeats a good.
    for (std::int8_t wanted : demand) {
      if (wanted == commodity) p = 2 * p + bonus;
    }
  }
  if (owner.earlyDoubling) p *= 2;
  if (owner.railroad) p -= p / 3;
  if (owner.flight) p -= p / 3;
  // Real cities never have a negative base trade; a broken record pays nothing.
  p = std::max<std::int64_t>(p, 0);
  const auto lowest = static_cast<int>(std::min<std::int64_t>(p, owner.cap.lowest));
  const auto highest = static_cast<int>(std::min<std::int64_t>(p, owner.cap.highest));
  return {lowest, lowest != highest, p > owner.cap.lowest};
}

}  // namespace ledgerwick
