// Reports of whole lists: what the window shows for each city, in three
// formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "files/city_list/city_list_file.h"
#include "real_games.h"
#include "report/report_formats.h"
#include "report_file.h"
#include "control_bytes.h"
#include "store_helpers.h"

namespace ledgerwick {
namespace {

TradeStore twoCityList() {
  TradeStore store = TradeStore{};
  store.mapSizePosition = index(MapSize::Small);
  store.mapWidth = 80;
  store.mapHeight = 50;
  store.civAdvances[index(Civ::Persians)] = {true, 30, {}};
  store.civAdvances[index(Civ::Persians)].techs[index(TechFlag::Industrialization)] = true;
  setCities(store, {"Persepolis", "Odd, \"quoted\""});
  City& first = store.cities[0];
  first.civ = index(Civ::Persians);
  first.size = 8;
  first.x = 40;
  first.y = 26;
  first.continent = 1;
  first.terrain = {2, 3, 4, 2, 1, 1, 0, 0, 1, 2, 5};
  first.river = 3;
  first.improvements[index(ImprovementFlag::Bank)] = true;
  store.continentSizes[1] = 120;
  store.cities[1].civ = index(Civ::Persians);
  store.cities[1].river = 30;  // beyond the field: reported as shown, 21
  return store;
}

TEST(CityReport, ReportsEachCityAsTheWindowShowsIt) {
  const ListReport report = reportFile(writeCityListFile(twoCityList()), "list.kvt", OpenAs::CityList, std::nullopt);
  EXPECT_EQ(report.mapWidth, 80);
  ASSERT_EQ(report.cities.size(), 2u);
  const CityReport& city = report.cities[0];
  EXPECT_EQ(city.name, "Persepolis");
  EXPECT_EQ(city.civ, index(Civ::Persians));
  EXPECT_EQ(city.continentSize, 120);
  EXPECT_EQ(city.techs, 30);
  EXPECT_EQ(city.advances[index(TechFlag::Industrialization)], 1);
  EXPECT_EQ(city.improvements[index(ImprovementFlag::Bank)], 1);
  EXPECT_EQ(report.cities[1].river, 21);

  // The scores are those of a calculation over the same inputs.
  CityInputs inputs;
  const std::pair<NumericField, int> fields[] = {
      {NumericField::MapWidth, 80},       {NumericField::MapHeight, 50}, {NumericField::CityX, 40},
      {NumericField::CityY, 26},          {NumericField::CitySize, 8},   {NumericField::Continent, 1},
      {NumericField::ContinentSize, 120}, {NumericField::Techs, 30},     {NumericField::River, 3},
  };
  for (const auto& [field, value] : fields) inputs[field] = std::to_string(value);
  for (int t = 0; t < kTerrainCount; ++t)
    inputs[tileField(static_cast<TerrainType>(t))] = std::to_string(city.terrain[t]);
  inputs.techs[index(TechFlag::Industrialization)] = 1;
  inputs.improvements[index(ImprovementFlag::Bank)] = 1;
  inputs.civ = index(Civ::Persians);
  EXPECT_EQ(city.result, calculateTrade(inputs));
}

TEST(CityReport, FormatsCarryEveryCity) {
  const ListReport report = reportFile(writeCityListFile(twoCityList()), "list.kvt", OpenAs::CityList, std::nullopt);
  const auto json = nlohmann::json::parse(formatReportJson(report));
  EXPECT_EQ(json["map"]["height"], 50);
  ASSERT_EQ(json["cities"].size(), 2u);
  EXPECT_EQ(json["cities"][1]["name"], "Odd, \"quoted\"");
  EXPECT_EQ(json["cities"][0]["terrain"].size(), 11u);
  EXPECT_EQ(json["cities"][0]["labels"]["lblFinalSup"], report.cities[0].result.labels[Side::Supply].final);

  const std::string csv = formatReportCsv(report);
  EXPECT_NE(csv.find("\"Odd, \"\"quoted\"\"\""), std::string::npos);
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3);

  const std::string table = formatReportTable(report);
  EXPECT_NE(table.find("Persepolis (Persians)"), std::string::npos);
  EXPECT_NE(table.find("2 cities"), std::string::npos);
}

// Names come from files and may hold anything: the table and the CSV show
// control characters as <U+XXXX>, and the CSV keeps a name a spreadsheet
// would run as a formula as text; numbers stay numbers, and the JSON and the
// list itself keep the names as the file holds them.
TEST(CityReport, NamesReachNeitherTerminalNorSpreadsheetAsTheyAre) {
  TradeStore store = twoCityList();
  const std::string clearsTheScreen = "\x1B[2J\x07Persepolis\x08";
  store.cities[0].name = clearsTheScreen;
  store.cities[1].name = "=1+1";
  const ListReport report = reportFile(writeCityListFile(store), "list.kvt", OpenAs::CityList, std::nullopt);
  ASSERT_EQ(report.cities.size(), 2u);
  EXPECT_EQ(report.cities[0].name, clearsTheScreen);

  const std::string table = formatReportTable(report);
  EXPECT_EQ(test::controlBytes(table), "");
  EXPECT_NE(table.find("\n<U+001B>[2J<U+0007>Persepolis<U+0008> (Persians)\n"), std::string::npos) << table;
  EXPECT_NE(table.find("\n=1+1 (Persians)\n"), std::string::npos) << table;

  const std::string csv = formatReportCsv(report);
  EXPECT_EQ(test::controlBytes(csv), "");
  EXPECT_NE(csv.find("\n<U+001B>[2J<U+0007>Persepolis<U+0008>,Persians,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\n\"'=1+1\",Persians,"), std::string::npos) << csv;
  // Only the name is marked: a negative score is still a number.
  EXPECT_NE(csv.find(",-999,"), std::string::npos);
  EXPECT_EQ(csv.find("'-"), std::string::npos);

  const auto json = nlohmann::json::parse(formatReportJson(report));
  EXPECT_EQ(json["cities"][0]["name"], clearsTheScreen);
  EXPECT_EQ(json["cities"][1]["name"], "=1+1");
}

// A city list keeps nothing of the game: its rule is estimated from the
// fields.  A saved game gives its stored lists and the rule over its own
// data; for a city it has just recomputed the two agree.
TEST(CityReport, GivesTheGamesOwnAnswer) {
  const ListReport list = reportFile(writeCityListFile(twoCityList()), "list.kvt", OpenAs::CityList, std::nullopt);
  const auto listJson = nlohmann::json::parse(formatReportJson(list))["cities"][0]["game"];
  EXPECT_TRUE(listJson["stored"].is_null());
  EXPECT_TRUE(listJson["turnsSinceRecompute"].is_null());
  EXPECT_TRUE(listJson["nextRecomputeIn"].is_null());
  EXPECT_EQ(listJson["rule"]["estimate"], true);
  EXPECT_EQ(listJson["rule"]["supply"].size(), 3u);
  EXPECT_EQ(listJson["rule"]["demandScores"].size(), 16u);
  EXPECT_NE(formatReportTable(list).find("Game rule"), std::string::npos);

  const auto lu = test::realGame("Lu_Auto2.SAV");
  if (!lu) return;
  const std::string bytes(lu->begin(), lu->end());
  const ListReport game = reportFile(bytes, "Lu_Auto2.SAV", OpenAs::SavedGame, std::nullopt);
  const auto cities = nlohmann::json::parse(formatReportJson(game))["cities"];
  const auto numbered = [&](int number) {
    return *std::find_if(cities.begin(), cities.end(), [&](const auto& c) { return c["cityNumber"] == number; });
  };
  const auto answer = numbered(46)["game"];  // Cincinnati, recomputed in the saved turn
  EXPECT_EQ(answer["stored"]["supply"], nlohmann::json({"Beads", "Salt", "Coal"}));
  EXPECT_EQ(answer["stored"]["demand"], nlohmann::json({"Dye", "Silver", "Wine"}));
  EXPECT_EQ(answer["turnsSinceRecompute"], 0);
  EXPECT_EQ(answer["nextRecomputeIn"], 16);
  EXPECT_EQ(answer["rule"]["estimate"], false);
  EXPECT_EQ(answer["rule"]["supply"], answer["stored"]["supply"]);
  EXPECT_EQ(answer["rule"]["demand"], answer["stored"]["demand"]);
  // Rome's Salt demand is met by a route: the game shows it in parentheses.
  EXPECT_EQ(numbered(5)["game"]["stored"]["demand"], nlohmann::json({"Silk", "Gems", "(Salt)"}));

  const std::string csv = formatReportCsv(game);
  EXPECT_NE(csv.find(",Game Supply,Game Demand,Turns Since Recompute,Next Recompute In,"), std::string::npos);
  EXPECT_NE(csv.find("\"Silk, Gems, (Salt)\""), std::string::npos);
  EXPECT_NE(formatReportTable(game).find("In game   Gold, Copper, Dye"), std::string::npos);
}

TEST(CityReport, ASavedGameThatNamesNoHumanPlayerNeedsOne) {
  const auto stubear = test::realGame("20251012_stubear.sav");
  if (!stubear) return;
  std::string bytes(stubear->begin(), stubear->end());
  bytes[47] = 0x30;  // players 4 and 5: the game no longer says which is human
  EXPECT_THROW(reportFile(bytes, "game.sav", OpenAs::SavedGame, std::nullopt), LedgerwickError);
  const ListReport report = reportFile(bytes, "game.sav", OpenAs::SavedGame, 5);
  EXPECT_EQ(report.mapWidth, 80);
  EXPECT_EQ(report.cities.size(), 27u);
}

}  // namespace
}  // namespace ledgerwick
