// Building and reading a store's city list in a test.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "store/trade_store.h"

namespace ledgerwick {

// The names of the store's cities, in order.
inline std::vector<std::string> cityNames(const TradeStore& store) {
  std::vector<std::string> names;
  for (const City& city : store.cities) names.push_back(city.name);
  return names;
}

// Cities of these names, every other value 0, in place of the store's.
inline void setCities(TradeStore& store, std::initializer_list<std::string> names) {
  store.cities.clear();
  for (const std::string& name : names) store.cities.push_back(City{.name = name});
}

}  // namespace ledgerwick
