// The store behind the window: every city of the city list with its own
// values, the size of each continent, the advances of each civilization and
// the map settings.  The form edits it; the city-list file and the
// saved-game import produce a fresh one, which the form adopts whole.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/trade_types.h"
#include "store/city.h"

namespace ledgerwick {

inline constexpr int kMaxCities = 256;  // the list holds no more
inline constexpr int kContinentCount = 256;

struct TradeStore {
  // The map-size choice (a MapSize position) and the map width and height.
  int mapSizePosition = index(MapSize::Medium);
  std::int16_t mapWidth = 0;
  std::int16_t mapHeight = 0;

  std::vector<City> cities;  // in the order they were added; at most kMaxCities
  // The values typed while no city of the list is shown (at start-up, after
  // the last city was removed): the next city added takes them over.
  City unlisted;
  std::array<std::int16_t, kContinentCount> continentSizes{};
  std::array<CivAdvances, kCivCount> civAdvances{};

  // The city the inputs show and edit: a position in `cities`, or
  // cities.size() for `unlisted`.
  int currentCity = 0;
  int currentCiv = 0;  // the civilization whose advances the inputs edit
  // The player (0-7) a saved game was imported for; -1 for a city list.
  int humanPlayer = -1;

  int cityCount() const { return static_cast<int>(cities.size()); }
  bool full() const { return cityCount() >= kMaxCities; }
  bool showsListedCity() const { return currentCity >= 0 && currentCity < cityCount(); }
  City& shownCity() { return showsListedCity() ? cities[static_cast<std::size_t>(currentCity)] : unlisted; }
  const City& shownCity() const { return showsListedCity() ? cities[static_cast<std::size_t>(currentCity)] : unlisted; }
  bool operator==(const TradeStore&) const = default;
};

// Whether two stores hold the same list as a city-list file keeps it: the
// map, the advances, the continent sizes and the cities of the list.  Which
// city and civilization are shown, and the values typed while no city of
// the list is shown, do not count.
inline bool sameList(const TradeStore& a, const TradeStore& b) {
  return a.mapSizePosition == b.mapSizePosition && a.mapWidth == b.mapWidth && a.mapHeight == b.mapHeight &&
         a.cities == b.cities && a.continentSizes == b.continentSizes && a.civAdvances == b.civAdvances;
}

}  // namespace ledgerwick
