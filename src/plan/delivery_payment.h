// The one-time payment for a Caravan or Freight delivered to a city, in the
// game's order, each factor rounded down before the next.  The distance,
// the landmasses, the destination's owner, the unit and the connection
// depend only on the two cities and the unit (tripPayment); the demand
// bonus, the early doubling, Railroad, Flight and the cap add the good and
// the owner (goodPayment).
// Defined here, inline: a plan pays out every one of tens of thousands of
// trips and deliveries, and a call costs as much as the arithmetic.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/trade_types.h"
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

// The connection the payment counts: the road check raised by Airports at
// both ends (by 2 across landmasses) and by Superhighways at either end.
inline int connectionBonus(const TripInputs& trip) {
  int connection = trip.connection;
  if (trip.homeAirport && trip.destinationAirport) connection += trip.otherLandmass ? 2 : 1;
  if (trip.destinationSuperhighways) ++connection;
  if (trip.homeSuperhighways) ++connection;
  return connection;
}

// The payment before the good, the owner's advances and the cap: the two
// cities' base trade times the distance, doubled across landmasses, halved
// for the owner's own city, half as much again for Freight, then raised by
// half for each level of the connection.
inline std::int64_t tripPayment(const TripInputs& trip) {
  const auto half = [](std::int64_t amount) { return amount / 2; };
  std::int64_t payment = (std::int64_t{trip.homeTrade} + trip.destinationTrade) * (trip.distance + 10) / 24;
  if (trip.otherLandmass) payment *= 2;
  if (trip.ownCity) payment = half(payment);
  if (trip.unit == TradeUnit::Freight) payment += half(payment);
  return payment + half(connectionBonus(trip) * payment);
}

// What the unit's owner brings to every payment.
struct OwnerTerms {
  bool earlyDoubling = false;  // before turn 200 without Invention and Navigation
  bool railroad = false;
  bool flight = false;
  PaymentCap cap;
};
// The payment doubles before this turn, for an owner without Invention and Navigation.
inline constexpr int kEarlyDoublingEnds = 200;

inline OwnerTerms ownerTerms(int turn, bool invention, bool navigation, bool railroad, bool flight, PaymentCap cap) {
  return {turn < kEarlyDoublingEnds && !invention && !navigation, railroad, flight, cap};
}

struct Payment {
  int amount = 0;        // the cap's lowest value where its random floor decides
  bool atLeast = false;  // the random floor decides: the game may pay up to 9 more
  bool capped = false;   // the cap, not the steps before it, decides the amount
};

// The payment for a good carried to a city with these demands: the trip's
// payment with the demand bonus, the early doubling, the cuts for Railroad
// and Flight, and the cap; a blocked demand earns nothing.  With no good,
// the payment of a good the city does not demand.
inline Payment goodPayment(std::int64_t tripPayment, std::optional<Commodity> commodity, const GameList& demand,
                           const OwnerTerms& owner) {
  // The demand bonus of each good in halves of the payment: Silk 1 is the
  // payment again, Oil 1 1/2, Uranium 2.
  constexpr std::array<int, kCommodityCount> kDemandBonusHalves = {
      0, 0, 0, 1,  // Hides, Wool, Beads, Cloth
      0, 1, 0, 0,  // Salt, Coal, Copper, Dye
      1, 2, 1, 2,  // Wine, Silk, Silver, Spice
      2, 2, 3, 4,  // Gems, Gold, Oil, Uranium
  };
  std::int64_t payment = tripPayment;
  if (commodity) {
    const std::int64_t demandBonus = kDemandBonusHalves[static_cast<std::size_t>(index(*commodity))] * payment / 2;
    // The game runs over all three entries; a list never repeats a good.
    for (const ListedGood wanted : demand) {
      if (wanted.good == *commodity && !wanted.blocked) payment = 2 * payment + demandBonus;
    }
  }
  if (owner.earlyDoubling) payment *= 2;
  if (owner.railroad) payment -= payment / 3;
  if (owner.flight) payment -= payment / 3;
  // Real cities never have a negative base trade; a broken record pays nothing.
  payment = std::max<std::int64_t>(payment, 0);
  const auto lowest = static_cast<int>(std::min<std::int64_t>(payment, owner.cap.lowest));
  const auto highest = static_cast<int>(std::min<std::int64_t>(payment, owner.cap.highest));
  return {lowest, lowest != highest, payment > owner.cap.lowest};
}

}  // namespace ledgerwick
