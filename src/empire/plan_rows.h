// The caravan plan as rows: one delivery of one good from one home to one
// destination, with every figure a view or a report shows, chosen the way
// the player asks (from a home, to a destination, of a good, the best few).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "empire/empire.h"

namespace ledgerwick {

struct PlanRow {
  int from = 0;  // city numbers
  int to = 0;
  Commodity good = Commodity::Hides;
  TradeUnit unit = TradeUnit::Caravan;
  bool onItsWay = false;  // a unit of the saved game already carries the good
  int fieldUnit = -1;     // that unit: an index into PlanWorld::units
  int distance = 0;       // as the game measures it
  bool otherContinent = false;
  bool ownCity = false;
  int connection = 0;  // 0 none, 1 road, 2 railroad
  bool demanded = false;
  bool demandMet = false;  // demanded, but a route meets it already: no bonus
  int payment = 0;         // were the unit there now, the lists as they stand
  bool atLeast = false;    // the game may pay up to 9 more
  // How long the unit takes; nothing where it cannot get there.
  std::optional<TravelTime> travel;
  std::optional<bool> arrivesBeforeRecompute;  // nothing where the schedule is unknown
  bool forecastOnArrival = false;              // it arrives after the recompute: the lists then are a forecast
  bool demandedOnArrival = false;
  int paymentOnArrival = 0;  // what the game pays when it gets there
  bool atLeastOnArrival = false;
  std::optional<int> paymentPerTurn;      // gold per turn of travel
  std::optional<bool> homeStillSupplies;  // after home's next recompute; nothing where unknown
  Estimates estimates;                    // what the payment rests on that the file does not hold
  int routeValue = 0;                     // trade per turn of the home's new route
  std::optional<int> reverseRouteValue;   // of the route back; nothing when it carries food
  // When a city already holds three routes, the partner of the route the
  // new one would take the place of: at the destination (its route back),
  // and at home.
  std::optional<int> replaces;
  std::optional<int> homeReplaces;
  Estimates routeEstimates;
};

// How the best destinations of a home and good are chosen.
enum class PlanRanking {
  Payment,  // the payment on arrival, of equal ones the fewer turns
  PerTurn,  // the gold per turn of travel, of equal ones the higher payment
};

// In what order the rows come.
enum class PlanOrder {
  // Every row asked for ranked across the whole empire: by the ranking's
  // figure (the payment on arrival, or the gold per turn and then the
  // payment on arrival), then the fewer turns (those that cannot get there
  // last), the better route, and the lower home number, destination
  // number and good.
  BestFirst,
  // Homes in the plan's order, each good's best destinations first; with
  // `to`, every sender to it, the best payment on arrival first.
  ByHome,
};

struct PlanQuery {
  std::optional<int> from{};  // a home's city number
  std::optional<int> to{};    // a destination's city number: who should send what there
  std::optional<Commodity> good{};
  int top = 5;  // destinations per home and good (ignored with `to`)
  PlanRanking rank = PlanRanking::Payment;
  PlanOrder order = PlanOrder::BestFirst;
};

// The rows the query asks for, in its order.
std::vector<PlanRow> planRows(const Empire& empire, const PlanQuery& query);

// The same rows one at a time, none kept: what a plan of every destination
// needs to be written out.  Best first keeps a few bytes per row asked
// for, never the rows themselves.
using PlanRowVisitor = std::function<void(const PlanRow&)>;
void forEachPlanRow(const Empire& empire, const PlanQuery& query, const PlanRowVisitor& visit);
// Where writers take their rows from: calls its visitor once per row, in order.
using PlanRowSource = std::function<void(const PlanRowVisitor&)>;

// The first row of the query's rows best first (whatever its order and
// top): nothing when it asks for none.
std::optional<PlanRow> bestRow(const Empire& empire, const PlanQuery& query);

// A city named by its number or by its name (ignoring case); nothing when
// none is.
std::optional<int> findCity(const Empire& empire, std::string_view nameOrNumber);
// A good by its name, ignoring case.
std::optional<Commodity> findGood(std::string_view name);

// The estimates as words: "base trade, turn".
std::string estimateText(Estimates estimates);

}  // namespace ledgerwick
