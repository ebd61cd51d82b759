// The store behind the window: every city of the city list with its own
// values, the size of each continent, the advances of each civilization and
// the map settings.  The form edits it; the city-list file and the
// saved-game import produce a fresh one, which the form adopts whole.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/records.h"
#include "calc/trade_types.h"

namespace ledgerwick {

inline constexpr int kMaxCities = 256;
inline constexpr int kContinentCount = 256;

struct TradeStore {
  // The map-size choice (a MapSize position) and the map width and height.
  int mapSizePosition = index(MapSize::Medium);
  std::int16_t mapWidth = 0;
  std::int16_t mapHeight = 0;

  // cityNames[k] is the name of the city in cityStore[k]; names are UTF-8,
  // may repeat and may be empty.  The number of names is the city count.
  std::vector<std::string> cityNames;
  std::array<CityRecord, kMaxCities> cityStore{};
  std::array<std::int16_t, kContinentCount> continentSizes{};
  std::array<CivAdvances, kCivCount> civAdvances{};

  int currentCity = 0;  // the city the inputs show and edit
  int currentCiv = 0;   // the civilization whose advances the inputs edit

  int cityCount() const { return static_cast<int>(cityNames.size()); }
  bool operator==(const TradeStore&) const = default;
};

// Whether two stores hold the same list as a city-list file keeps it: the
// map, the advances, the continent sizes and the cities of the list.  Which
// city and civilization are shown, and the values typed while no city of
// the list is shown, do not count.
inline bool sameList(const TradeStore& a, const TradeStore& b) {
  return a.mapSizePosition == b.mapSizePosition && a.mapWidth == b.mapWidth && a.mapHeight == b.mapHeight &&
         a.cityNames == b.cityNames && a.continentSizes == b.continentSizes && a.civAdvances == b.civAdvances &&
         std::equal(a.cityStore.begin(), a.cityStore.begin() + a.cityCount(), b.cityStore.begin());
}

// The store as ResetCityStore leaves it: no city, no continent sizes, every
// civilization but the Barbarians out of use with no advances.
inline TradeStore emptyTradeStore() {
  TradeStore store;
  for (int civ = 0; civ < index(Civ::Barbarians); ++civ) store.civAdvances[civ].marker = -1;
  return store;
}

}  // namespace ledgerwick
