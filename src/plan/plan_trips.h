// The facts of every home-destination pair of a plan, private to the
// plan's sources: distances, road checks, the payment before the good and
// the values of the routes, and the weakest route of each city with three.
#pragma once

#include <optional>
#include <vector>

#include "caravan_plan.h"

namespace ledgerwick::plan_detail {

struct TripTable {
  std::vector<int> homes;                          // city numbers
  std::vector<int> destinations;                   // city numbers
  std::vector<const PlanCity*> homeCities;         // by home
  std::vector<const PlanCity*> destinationCities;  // by destination
  // Home by home, every destination but the home itself.
  std::vector<Trip> trips;
  std::vector<int> firstTrip;  // by home: its first trip
  std::vector<int> selfAt;     // by home: its own place among the destinations, -1 if it is none
  // By city number: the weakest route of a city with three routes; nothing
  // for other cities and where a weight rests on an unknown partner.
  std::vector<std::optional<WeakestRoute>> weakest;

  // -1 where home and destination are one city.
  int tripIndex(std::size_t home, std::size_t destination) const {
    const int self = selfAt[home];
    const int place = static_cast<int>(destination);
    if (place == self) return -1;
    return firstTrip[home] + place - (self >= 0 && place > self ? 1 : 0);
  }
};

TripTable buildTrips(const PlanWorld& world, int player, TradeUnit unit, std::vector<int> homes,
                     std::vector<int> destinations);

// The payment of a trip before the good, for a unit of the given type.
std::int32_t basePayment(const Trip& trip, const PlanCity& home, const PlanCity& destination, TradeUnit unit);

}  // namespace ledgerwick::plan_detail
