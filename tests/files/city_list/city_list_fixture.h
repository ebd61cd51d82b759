// The small custom-map list with one civilization and one city that the
// file format is usually shown with, as a store and as the exact file.
#pragma once

#include <ostream>
#include <string_view>

#include "files/city_list/city_list_file.h"
#include "store_helpers.h"

namespace ledgerwick {

inline constexpr std::string_view kExampleFile =
    "Ver:1.0\r\n"
    "MapSize:Custom;\r\n"
    "XSize:70;YSize:50;Civ:Romans;\r\n"
    "Tech#:12;\r\n"
    "Techs:Pottery;\r\n"
    "CityName:Rome;\r\n"
    "Civ#:0\r\n"
    "City#:0;\r\n"
    "CitySize:5;\r\n"
    "X:20;\r\n"
    "Y:30;\r\n"
    "Cont:1;\r\n"
    "ContSize:120;\r\n"
    "Desert:2;\r\n"
    "Hills:3;\r\n"
    "River:4;\r\n"
    "Impr:Aqueduct,MarketPlace;\r\n";

inline TradeStore exampleStore() {
  TradeStore store = TradeStore{};
  store.mapSizePosition = index(MapSize::Custom);
  store.mapWidth = 70;
  store.mapHeight = 50;
  CivAdvances& romans = store.civAdvances[index(Civ::Romans)];
  romans.inUse = true;
  romans.techCount = 12;
  romans.techs[index(TechFlag::Pottery)] = true;
  setCities(store, {"Rome"});
  City& rome = store.cities[0];
  rome.size = 5;
  rome.x = 20;
  rome.y = 30;
  rome.continent = 1;
  store.continentSizes[1] = 120;
  rome.terrain[index(TerrainType::Desert)] = 2;
  rome.terrain[index(TerrainType::Hills)] = 3;
  rome.river = 4;
  rome.improvements[index(ImprovementFlag::Aqueduct)] = true;
  rome.improvements[index(ImprovementFlag::MarketPlace)] = true;
  return store;
}

// Marks civilizations 0 to last in use and makes the last one current, as
// reading a file that names them leaves them.
inline void useCivsUpTo(TradeStore& store, int last) {
  for (int civ = 0; civ <= last; ++civ) store.civAdvances[civ].inUse = true;
  store.currentCiv = last;
}

// A failed comparison shows the stores as files, plus what a file leaves out.
inline void PrintTo(const TradeStore& store, std::ostream* out) {
  *out << "\n"
       << writeCityListFile(store) << "currentCity " << store.currentCity << ", currentCiv " << store.currentCiv
       << ", size " << store.mapWidth << "x" << store.mapHeight;
}

}  // namespace ledgerwick
