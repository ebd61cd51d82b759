#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city_list_fixture.h"
#include "store_helpers.h"

namespace ledgerwick {
namespace {

TradeStore readBack(const TradeStore& store) {
  // The file names its map size, so the choice before reading never shows.
  return readCityListFile(writeCityListFile(store), index(MapSize::Small));
}

TradeStore fixedMapNoCities() {
  TradeStore store = TradeStore{};
  store.mapSizePosition = index(MapSize::Large);
  store.mapWidth = 150;
  store.mapHeight = 120;
  useCivsUpTo(store, index(Civ::Greeks));
  store.civAdvances[index(Civ::Babylonians)].techCount = -32768;
  store.civAdvances[index(Civ::Greeks)].techCount = 32767;
  store.civAdvances[index(Civ::Greeks)].techs.fill(true);
  return store;
}

// One city with the extremes of every field that is always written.
TradeStore customMapOneCity() {
  TradeStore store = TradeStore{};
  store.mapSizePosition = index(MapSize::Custom);
  store.mapWidth = 32767;
  useCivsUpTo(store, index(Civ::Romans));
  setCities(store, {"  K\u00f6ln \u00e0 l'\u00c9glise, \u20ac  "});
  City& city = store.cities[0];
  city.civ = index(Civ::Barbarians);
  city.cityNumber = -32768;
  city.size = 32767;
  city.x = -1;
  city.y = 32767;
  city.continent = -5;  // no size can be stored for it
  city.terrain.fill(32767);
  city.river = 1;
  city.roads = 32767;
  city.improvements.fill(true);
  return store;
}

TradeStore fullList() {
  TradeStore store = TradeStore{};
  store.mapSizePosition = index(MapSize::Small);
  store.mapWidth = 80;
  store.mapHeight = 50;
  useCivsUpTo(store, index(Civ::Sioux));
  for (int civ = 0; civ <= index(Civ::Sioux); ++civ) {
    store.civAdvances[civ].techCount = static_cast<std::int16_t>(civ * 17);
    store.civAdvances[civ].techs[civ % kTechFlagCount] = true;
  }
  for (int k = 0; k < kMaxCities; ++k) {
    City& city = store.cities.emplace_back();
    city.name = k % 7 == 0 ? "" : "City " + std::to_string(k);
    city.civ = static_cast<std::int16_t>(k % kCivCount);
    city.cityNumber = static_cast<std::int16_t>(k);
    city.size = static_cast<std::int16_t>(k % 40);
    city.x = static_cast<std::int16_t>(k * 100 - 12000);
    city.y = static_cast<std::int16_t>(-k);
    city.continent = static_cast<std::int16_t>(k);
    store.continentSizes[k] = static_cast<std::int16_t>(k * 3);
    city.terrain[k % kTerrainCount] = static_cast<std::int16_t>(1 + k % 33);
    city.river = static_cast<std::int16_t>(k % 22);
    city.roads = static_cast<std::int16_t>(k % 3);
    city.improvements[k % kImprovementFlagCount] = true;
  }
  store.currentCity = kMaxCities - 1;
  return store;
}

// A store keeps every value through a file when it looks as reading leaves
// one: civilizations in use from the top of the list down to the current
// one, the last city current.
TEST(CityListRoundTrip, KeepsEveryStoredValue) {
  const std::vector<TradeStore> stores = {exampleStore(), fixedMapNoCities(), customMapOneCity(), fullList()};
  for (std::size_t i = 0; i < stores.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(readBack(stores[i]), stores[i]);
  }
}

// What a file cannot carry, and what reading it adds.
TEST(CityListRoundTrip, NormalisesWhatTheFileCannotHold) {
  TradeStore store = TradeStore{};
  store.mapSizePosition = index(MapSize::Medium);
  store.mapWidth = 5;  // a fixed size has its own dimensions
  store.civAdvances[index(Civ::Germans)].inUse = true;
  store.civAdvances[index(Civ::Greeks)].techCount = 7;  // out of use
  store.civAdvances[index(Civ::Barbarians)] = {true, 9, {true}};
  store.currentCiv = index(Civ::Romans);
  setCities(store, {"A", "B"});
  store.cities[0].continent = 2;
  store.continentSizes[2] = 30;
  store.continentSizes[9] = 50;  // no city on it
  store.cities[1].terrain[0] = -1;
  store.cities[1].river = -1;
  store.cities[1].roads = -1;
  store.cities[1].improvements[0] = 1;

  TradeStore expected = TradeStore{};
  expected.mapWidth = 100;
  expected.mapHeight = 80;
  // Finding "Germans" passes the Romans and Babylonians, marking them in use.
  useCivsUpTo(expected, index(Civ::Germans));
  setCities(expected, {"A", "B"});
  expected.cities[0].continent = 2;
  expected.continentSizes[2] = 30;
  expected.cities[1].improvements[0] = true;
  expected.currentCity = 1;

  EXPECT_EQ(readBack(store), expected);
}

TEST(CityListRoundTrip, EmptyListGivesAnEmptyList) {
  TradeStore store = TradeStore{};
  store.mapSizePosition = index(MapSize::Custom);
  EXPECT_EQ(writeCityListFile(store), "Ver:1.0\r\nMapSize:Custom;\r\nXSize:0;YSize:0;");
  EXPECT_EQ(readBack(store), store);
}

}  // namespace
}  // namespace ledgerwick
