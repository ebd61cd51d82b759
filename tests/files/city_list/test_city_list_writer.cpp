#include <gtest/gtest.h>

#include "city_list_fixture.h"
#include "store_helpers.h"

namespace ledgerwick {
namespace {

TEST(CityListWriter, WritesTheExampleByteForByte) { EXPECT_EQ(writeCityListFile(exampleStore()), kExampleFile); }

// A fixed map writes no dimensions; civilizations out of use and the
// Barbarians are left out, so is Techs without advances; terrain counts are
// keyed by the alphabetical captions; counts at or below 0 and a continent
// size the store cannot hold are left out; any non-zero flag counts as set.
TEST(CityListWriter, LeavesOutWhatAReaderWouldTakeAsNothing) {
  TradeStore store = TradeStore{};
  store.mapSizePosition = index(MapSize::Medium);
  store.mapWidth = 1;
  store.mapHeight = 2;
  useCivsUpTo(store, index(Civ::Romans));
  CivAdvances& sioux = store.civAdvances[index(Civ::Sioux)];
  sioux.inUse = true;
  sioux.techCount = 361;
  sioux.techs[index(TechFlag::Automobile)] = true;
  sioux.techs[index(TechFlag::Refrigeration)] = true;
  CivAdvances& barbarians = store.civAdvances[index(Civ::Barbarians)];
  barbarians.inUse = true;
  barbarians.techCount = 9;
  store.civAdvances[index(Civ::Greeks)].techCount = 4;  // out of use

  setCities(store, {"K\u00f6ln Nord ", "Bare"});
  City& koeln = store.cities[0];
  koeln.civ = index(Civ::Sioux);
  koeln.cityNumber = -32768;
  koeln.size = 32767;
  koeln.x = -1;
  koeln.continent = 300;
  koeln.terrain[index(TerrainType::Plains)] = 3;
  koeln.terrain[index(TerrainType::Ocean)] = 7;
  koeln.terrain[index(TerrainType::Desert)] = -4;
  koeln.river = 2;
  koeln.roads = -2;
  koeln.improvements[index(ImprovementFlag::Superhighway)] = 1;

  EXPECT_EQ(writeCityListFile(store),
            "Ver:1.0\r\n"
            "MapSize:Medium;\r\n"
            "Civ:Romans;\r\n"
            "Tech#:0;\r\n"
            "Civ:Sioux;\r\n"
            "Tech#:361;\r\n"
            "Techs:Automobile,Refrigeration;\r\n"
            "CityName:K\xF6ln Nord ;\r\n"
            "Civ#:20\r\n"
            "City#:-32768;\r\n"
            "CitySize:32767;\r\n"
            "X:-1;\r\n"
            "Y:0;\r\n"
            "Cont:300;\r\n"
            "Forest:3;\r\n"
            "Tundra:7;\r\n"
            "River:2;\r\n"
            "Impr:Superhighway;\r\n"
            "CityName:Bare;\r\n"
            "Civ#:0\r\n"
            "City#:0;\r\n"
            "CitySize:0;\r\n"
            "X:0;\r\n"
            "Y:0;\r\n"
            "Cont:0;\r\n"
            "ContSize:0;\r\n");
}

TEST(CityListWriter, CustomDimensionsShareTheLineWithTheFirstCity) {
  TradeStore store = TradeStore{};
  store.mapSizePosition = index(MapSize::Custom);
  store.mapWidth = 32767;
  setCities(store, {""});
  constexpr std::string_view kStart = "Ver:1.0\r\nMapSize:Custom;\r\nXSize:32767;YSize:0;CityName:;\r\n";
  EXPECT_EQ(writeCityListFile(store).substr(0, kStart.size()), kStart);
}

}  // namespace
}  // namespace ledgerwick
