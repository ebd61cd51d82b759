// Any bytes must read into a store or fail with LedgerwickError.  What was
// read must survive being written and read again, changed only where the
// file cannot hold it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/ledgerwick_error.h"
#include "files/city_list/city_list_file.h"

namespace {

using namespace ledgerwick;

// The store a reader makes of the written file: the Barbarians and the
// advances of civilizations out of use are not written, so the current
// civilization becomes the last one written; fixed map sizes have their own
// dimensions; only the continents of cities keep a size; counts below zero
// are not written.
TradeStore normalised(TradeStore store) {
  store.currentCiv = 0;
  for (int civ = 0; civ < index(Civ::Barbarians); ++civ) {
    CivAdvances& advances = store.civAdvances[civ];
    if (!advances.inUse) {
      advances = {};
    } else {
      store.currentCiv = civ;
    }
  }
  store.civAdvances[index(Civ::Barbarians)] = {};
  if (store.mapSizePosition != index(MapSize::Custom)) {
    store.mapWidth = static_cast<std::int16_t>(kMapSizes[store.mapSizePosition].width);
    store.mapHeight = static_cast<std::int16_t>(kMapSizes[store.mapSizePosition].height);
  }
  decltype(store.continentSizes) sizes{};
  for (City& city : store.cities) {
    if (city.continent >= 0 && city.continent < kContinentCount) {
      sizes[city.continent] = store.continentSizes[city.continent];
    }
    for (auto& count : city.terrain) count = std::max<std::int16_t>(count, 0);
    city.river = std::max<std::int16_t>(city.river, 0);
    city.roads = std::max<std::int16_t>(city.roads, 0);
  }
  store.continentSizes = sizes;
  return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const int mapSizeBefore = size == 0 ? 0 : data[size - 1] % kMapSizeCount;
  TradeStore first;
  try {
    first = readCityListFile(bytes, mapSizeBefore);
  } catch (const LedgerwickError&) {
    return 0;
  }
  const std::string written = writeCityListFile(first);
  const TradeStore second = readCityListFile(written, mapSizeBefore);  // must not throw
  if (second != normalised(first) || writeCityListFile(second) != written) std::abort();
  return 0;
}
