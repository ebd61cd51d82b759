#include "delivery_payment.h"

#include <algorithm>

#include "calc/trade_types.h"

namespace ledgerwick {
namespace {

// The demand bonus of each good in halves of the payment: Silk 1 is the
// payment again, Oil 1 1/2, Uranium 2.
constexpr std::array<int, kCommodityCount> kDemandBonusHalves = {
    0, 0, 0, 1,  // Hides, Wool, Beads, Cloth
    0, 1, 0, 0,  // Salt, Coal, Copper, Dye
    1, 2, 1, 2,  // Wine, Silk, Silver, Spice
    2, 2, 3, 4,  // Gems, Gold, Oil, Uranium
};

constexpr std::int64_t half(std::int64_t v) { return v / 2; }

}  // namespace

int connectionBonus(const TripInputs& in) {
  int k = in.connection;
  if (in.homeAirport && in.destinationAirport) k += in.otherLandmass ? 2 : 1;
  if (in.destinationSuperhighways) ++k;
  if (in.homeSuperhighways) ++k;
  return k;
}

std::int64_t tripPayment(const TripInputs& in) {
  std::int64_t p = (std::int64_t{in.homeTrade} + in.destinationTrade) * (in.distance + 10) / 24;
  if (in.otherLandmass) p *= 2;
  if (in.ownCity) p = half(p);
  if (in.unit == TradeUnit::Freight) p += half(p);
  return p + half(connectionBonus(in) * p);
}

OwnerTerms ownerTerms(int turn, bool invention, bool navigation, bool railroad, bool flight, PaymentCap cap) {
  return {turn < 200 && !invention && !navigation, railroad, flight, cap};
}

Payment goodPayment(std::int64_t tripPayment, std::int8_t commodity, const std::array<std::int8_t, 3>& demand,
                    const OwnerTerms& owner) {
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
