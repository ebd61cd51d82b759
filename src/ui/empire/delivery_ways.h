// The way a delivery of the plan takes, tile by tile, and how to say it.
// The plan holds only each trip's turns; the tiles cost a search of the
// map, so they are searched when a delivery is pointed at or chosen, and
// the last search is kept for the next row of the same home.
#pragma once

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "empire/plan_rows.h"

namespace ledgerwick::ui {

class DeliveryWays {
 public:
  DeliveryWays();
  ~DeliveryWays();

  // The empire must outlive the ways' use of it; a new one forgets every search.
  void setEmpire(const Empire* empire);

  // The legs of the row's way, from home or from where its unit stands;
  // empty where it cannot get there or the source has no map.
  std::vector<TravelLeg> legsOf(const PlanRow& row);

  // The way in words, a line a leg: its tiles, the ports and Airports;
  // empty where it is not known (plan_words.h's travelNotes says the rest).
  QString describe(const PlanRow& row);

 private:
  struct Start {
    TradeUnit unit;
    int home;       // the city the unit leaves, or -1 for a unit on its way
    MapPoint from;  // where a unit on its way stands
    bool operator==(const Start&) const = default;
  };
  const HomeTravel& travelFrom(const Start& start);
  QString placeName(MapPoint point) const;  // the city there; empty where there is none

  const Empire* empire_ = nullptr;
  std::array<std::unique_ptr<TravelMap>, 2> maps_;  // by TradeUnit
  std::optional<Start> searched_;
  std::unique_ptr<HomeTravel> travel_;
};

}  // namespace ledgerwick::ui
