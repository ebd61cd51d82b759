// The caravan plan: for every city of a player and every good it can send,
// every city the player knows as a destination, ranked by what the game
// would pay on delivery, with the trade routes the delivery would create.
// A pure function of a PlanWorld (plan_inputs.h), which a saved game or a
// city list fills.  Figures resting on inputs the source does not hold
// carry the estimates they rest on.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "delivery_payment.h"
#include "estimates.h"
#include "plan_inputs.h"
#include "trade_routes.h"
#include "travel.h"

namespace ledgerwick {

// What a pair of cities gives whatever good travels between them.  Kept
// small, as a plan holds one per home and destination: distances and route
// values are held at 32,767, far beyond any map's.
struct Trip {
  int home = 0;  // city numbers
  int destination = 0;
  std::int16_t distance = 0;          // as the game measures it
  std::int16_t paymentDistance = 0;   // adjusted for the map size, as the payment uses it
  std::int8_t connection = 0;         // the road check from the destination toward home: 0, 1 road, 2 railroad
  std::int8_t paymentConnection = 0;  // the connection as the payment counts it, with Airports and Superhighways
  bool otherLandmass = false;
  bool ownCity = false;  // the destination is the player's
  // The payment before the good, the advances and the cap, for the unit the
  // player builds (held at 2^31 - 1, far above any cap).
  std::int32_t basePayment = 0;
  // Trade per turn before corruption of home's new route to the destination
  // and of the destination's route back (none if that carries food).
  std::int16_t routeValue = 0;
  std::int16_t reverseRouteValue = 0;
  // Of the distance (MapShape), the connection (Connection, Landmass), the
  // base payment, and the lists that offer the good and say whether the
  // destination demands it.
  Estimates paymentEstimates;
  Estimates routeEstimates;
  Estimates reverseEstimates;
  Estimates routeChangeEstimates;  // of the route changes and the good of the route back
  // How long the player's unit takes from home to the destination; nothing
  // where it cannot get there.
  std::optional<TravelTime> travel;
};

// One good from one home to one destination.  Kept small: a plan holds
// one per home, good and destination.
struct Delivery {
  std::int32_t trip = 0;       // index into CaravanPlan::trips
  std::int32_t payment = 0;    // gold, and as many beakers; the lowest where the cap's random floor decides
  ReverseGood reverseGood;     // of the destination's route back
  RouteAddition homeRoute;     // home's route (destination, good)
  RouteAddition reverseRoute;  // the destination's route back (home, reverse good)
  // What the game pays when the unit gets there: the demand bonus only if
  // the destination still demands the good then; 0 where it cannot get there.
  std::int32_t paymentOnArrival = 0;
  // Whether the unit arrives before the destination's next recompute;
  // nothing where that is unknown.
  std::optional<bool> arrivesBeforeRecompute;
  // Whether home still supplies the good after its next recompute; nothing
  // where that is unknown, and for a unit already on its way.
  std::optional<bool> homeStillSupplies;
  Commodity commodity = Commodity::Hides;
  bool demanded : 1 = false;           // the destination demands the good: the payment is multiplied
  bool demandMet : 1 = false;          // it did, but a route already meets the demand: no multiplier
  bool atLeast : 1 = false;            // the cap's random floor decides: the game may pay up to 9 more
  bool capped : 1 = false;             // the cap, not the steps before it, decides the payment
  bool demandedOnArrival : 1 = false;  // the lists on arrival demand the good
  bool atLeastOnArrival : 1 = false;   // the cap's random floor decides the payment on arrival
  bool forecastOnArrival : 1 = false;  // it arrives after the recompute: those lists are the rule's forecast
};

// A good of a home city, or of a trade unit already on its way, with
// every destination: CaravanPlan::deliveries from `first` on, `count` of
// them, the highest payment on arrival first; of equal payments the fewer
// turns, then the better route (Trip::routeValue), then the lower city
// number.
struct Shipment {
  int home = 0;
  Commodity commodity = Commodity::Hides;
  TradeUnit unit = TradeUnit::Caravan;
  int fieldUnit = -1;  // index into PlanWorld::units; -1 for a unit still to build
  // For a unit on its way, its travel from where it stands: an index into
  // CaravanPlan::unitTravel; -1 for a unit still to build, which travels
  // from home (Trip::travel).
  int unitTravel = -1;
  Estimates homeEstimates;  // HomeCity for a unit without a home
  std::size_t first = 0;
  std::size_t count = 0;
};

struct CaravanPlan {
  int player = 0;
  TradeUnit unit = TradeUnit::Caravan;  // what the player builds: Freight with The Corporation
  Estimates unitEstimates;
  int researchCost = 0;
  PaymentCap cap;
  Estimates researchEstimates;
  Estimates termsEstimates;  // of every payment: the player's advances and the turn
  std::vector<Trip> trips;
  // Homes in city-number order, each home's unshipped supplies in list
  // order; then the player's trade units on their way, in unit order.
  std::vector<Shipment> shipments;
  // Every shipment's deliveries, shipment after shipment: one block for the
  // tens of thousands a large empire has.
  std::vector<Delivery> deliveries;
  // The travel of each unit on its way, by destination city number.
  std::vector<std::vector<std::optional<TravelTime>>> unitTravel;
};

// The turns a ranking counts: 254 at most, and 255 where the unit cannot
// get there at all.
inline int travelRank(const std::optional<TravelTime>& travel) {
  return travel ? std::min<int>(travel->turns, 254) : 255;
}

// How long the shipment's unit takes to the delivery's destination.
std::optional<TravelTime> travelOf(const CaravanPlan& plan, const Shipment& shipment, const Delivery& delivery);

// A shipment's deliveries, best first.
std::span<const Delivery> deliveriesOf(const CaravanPlan& plan, const Shipment& shipment);

// The plan of `player` (an owner number of the world).  Destinations are
// the cities the player knows, save the home itself.  A player who owns no
// city gets a plan without shipments.
CaravanPlan planCaravans(const PlanWorld& world, int player);

// The estimates a delivery's payment rests on, and those of its route
// changes and the good of its route back.
Estimates paymentEstimates(const CaravanPlan& plan, const Shipment& shipment, const Delivery& delivery);
Estimates routeEstimates(const CaravanPlan& plan, const Delivery& delivery);

// The reverse question: what the player's cities and units can send to one
// city, the highest payment on arrival first (of equal payments the fewer
// turns, the better route, then the lower home number).
struct Sending {
  int shipment = 0;  // index into CaravanPlan::shipments
  Delivery delivery;
};
std::vector<Sending> sendersTo(const CaravanPlan& plan, int destination);

}  // namespace ledgerwick
