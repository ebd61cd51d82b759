// What the browser edition's page is told: each answer is the one
// ledgerwick-cli gives for the same file, a saved game that does not name
// its human player asks for a colour, a failed open keeps the file open
// before, and the page's plan question is read as the plan's query.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "core/ledgerwick_error.h"
#include "best_first_order.h"
#include "empire/plan_summary.h"
#include "files/city_list/city_list_file.h"
#include "answer/game_lines.h"
#include "open/open_file.h"
#include "real_games.h"
#include "report/report_formats.h"
#include "report_file.h"
#include "saved_game_builder.h"
#include "store_helpers.h"
#include "web/web_session.h"

namespace ledgerwick {
namespace {

using nlohmann::json;

std::string cityListBytes() {
  TradeStore store;
  store.mapSizePosition = index(MapSize::Small);
  store.mapWidth = 80;
  store.mapHeight = 50;
  store.civAdvances[index(Civ::Persians)] = {true, 30, {}};
  setCities(store, {"Persepolis", "Susa"});
  for (City& city : store.cities) {
    city.civ = index(Civ::Persians);
    city.size = 8;
    city.continent = 1;
    city.terrain = {2, 3, 4, 2, 1, 1, 0, 0, 1, 2, 5};
  }
  store.cities[1].x = 44;
  store.cities[1].size = 200;  // more than the game holds: no estimate of its rule
  store.continentSizes[1] = 120;
  return writeCityListFile(store);
}

// Players 1 and 2 are human: the game does not say which one plays.
std::string twoPlayerGame() {
  test::SavedGameBuilder game;
  game.playerMask = 0x06;
  game.cities = {{.owner = 1, .size = 5, .name = "Thebes"}, {.x = 14, .owner = 2, .size = 3, .name = "Ur"}};
  const std::vector<std::uint8_t> bytes = game.bytes();
  return {bytes.begin(), bytes.end()};
}

TEST(WebSession, OpensACityListAsTheReportReadsIt) {
  WebSession session;
  const std::string bytes = cityListBytes();
  const json opened = json::parse(session.open(bytes, "persia.kvt"));
  EXPECT_EQ(opened["status"], "opened");
  EXPECT_EQ(opened["savedGame"], false);
  EXPECT_EQ(opened["fileName"], "persia.kvt");
  EXPECT_EQ(opened["cities"], 2);
  EXPECT_EQ(opened["player"], index(Civ::Persians));

  const ListReport report = reportFile(bytes, "persia.kvt", OpenAs::CityList, std::nullopt);
  EXPECT_EQ(session.reportJson(), formatReportJson(report));

  const json empire = json::parse(session.empireJson());
  EXPECT_EQ(empire["savedGame"], false);
  EXPECT_EQ(empire["playerName"], "Persians");
  EXPECT_EQ(empire["goods"].size(), 16u);
  ASSERT_EQ(empire["cities"].size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    const json& city = empire["cities"][k];
    EXPECT_EQ(city["name"], report.cities[k].name);
    EXPECT_EQ(city["position"], k);
    EXPECT_EQ(city["cityNumber"], k);  // a list numbers its cities by position
    EXPECT_EQ(city["civName"], "Persians");
    EXPECT_EQ(city["own"], true);
    EXPECT_TRUE(city["owner"].is_null());
    EXPECT_TRUE(city["baseTrade"].is_null());
    EXPECT_TRUE(city["stored"].is_null());
    EXPECT_TRUE(city["nextRecomputeIn"].is_null());
    EXPECT_EQ("Final: " + city["finalSupply"].get<std::string>(), report.cities[k].result.labels[Side::Supply].final);
    EXPECT_EQ("Final: " + city["finalDemand"].get<std::string>(), report.cities[k].result.labels[Side::Demand].final);
  }
  EXPECT_EQ(empire["cities"][0]["rule"]["estimate"], true);
  EXPECT_EQ(empire["cities"][0]["rule"]["supply"].size(), 3u);
  EXPECT_EQ(empire["cities"][0]["listsFrom"], "rule");
  // Without the rule's estimate the plan works from the Final lists.
  EXPECT_TRUE(empire["cities"][1]["rule"].is_null());
  EXPECT_EQ(empire["cities"][1]["listsFrom"], "calculation");
}

// The answer is interpreted from the record the open read: the page's
// bytes may be gone by then.
TEST(WebSession, AsksForTheColourWhenTheGameDoesNotSay) {
  WebSession session;
  const std::string original = twoPlayerGame();
  for (const int player : {1, 2}) {
    SCOPED_TRACE(player);
    std::string bytes = original;
    const json question = json::parse(session.open(bytes, "game.sav"));
    EXPECT_EQ(question["status"], "choosePlayer");
    EXPECT_EQ(question["players"], json::parse(R"([{"player":1,"colour":"White"},{"player":2,"colour":"Green"}])"));
    EXPECT_EQ(session.isOpen(), player == 2);  // the file before stays open while the question waits
    std::fill(bytes.begin(), bytes.end(), '\0');

    const json opened = json::parse(session.choosePlayer(player));
    EXPECT_EQ(opened["status"], "opened");
    EXPECT_EQ(opened["savedGame"], true);
    EXPECT_EQ(opened["fileName"], "game.sav");
    EXPECT_EQ(opened["player"], player);
    EXPECT_EQ(session.reportJson(), formatReportJson(reportFile(original, "game.sav", OpenAs::SavedGame, player)));
    const json empire = json::parse(session.empireJson());
    EXPECT_EQ(empire["playerName"], player == 1 ? "White" : "Green");
    // Answered once: no question waits any more.
    EXPECT_EQ(json::parse(session.choosePlayer(player))["status"], "error");
  }

  // A wrong answer leaves the question waiting; a new file drops it.
  session.open(original, "game.sav");
  EXPECT_EQ(json::parse(session.choosePlayer(9))["status"], "error");
  EXPECT_EQ(json::parse(session.choosePlayer(2))["player"], 2);
  session.open(original, "game.sav");
  session.open(cityListBytes(), "persia.kvt");
  EXPECT_EQ(json::parse(session.choosePlayer(2))["status"], "error");
  EXPECT_EQ(json::parse(session.reportJson())["cities"][0]["name"], "Persepolis");

  // A game that names its human player asks nothing.
  test::SavedGameBuilder named;
  named.cities = {{.owner = 1, .name = "Thebes"}};
  const std::vector<std::uint8_t> namedBytes = named.bytes();
  const json opened = json::parse(session.open(std::string(namedBytes.begin(), namedBytes.end()), "named.sav"));
  EXPECT_EQ(opened["status"], "opened");
  EXPECT_EQ(opened["player"], 1);
}

TEST(WebSession, AFailedOpenKeepsTheFileBefore) {
  WebSession session;
  ASSERT_EQ(json::parse(session.open(cityListBytes(), "persia.kvt"))["status"], "opened");
  const std::string before = session.reportJson();
  std::string truncated = twoPlayerGame();
  truncated.resize(300);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"an empty file", ""},
      {"bytes that are no city list", std::string("\x01\x02\xFFnothing here\n", 16)},
      {"a saved game cut short", truncated},
      {"just the saved game's first word", "CIVILIZE"},
  };
  for (const auto& c : cases) {
    const json failed = json::parse(session.open(c.bytes, "bad.sav"));
    EXPECT_EQ(failed["status"], "error") << c.what;
    EXPECT_FALSE(failed["message"].get<std::string>().empty()) << c.what;
    EXPECT_EQ(session.reportJson(), before) << c.what;
  }
  // A file of another kind says so in plain words, not as a field of a city list.
  const std::string picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\r\nx\r\nXSize:abc", 30);
  for (const std::string& bytes : {picture, std::string("\x01\x02\xFFnothing here\n", 16)}) {
    const std::string message = json::parse(session.open(bytes, "picture.png"))["message"];
    EXPECT_TRUE(message.starts_with("not a saved game or a city list")) << message;
  }
  // So does a question left unanswered.
  EXPECT_EQ(json::parse(session.open(twoPlayerGame(), "game.sav"))["status"], "choosePlayer");
  EXPECT_EQ(session.reportJson(), before);
}

TEST(WebSession, QuestionsNeedAnOpenFileAndACityOfIt) {
  WebSession session;
  EXPECT_THROW(session.reportJson(), LedgerwickError);
  EXPECT_THROW(session.empireJson(), LedgerwickError);
  EXPECT_THROW(session.cityJson(0), LedgerwickError);
  EXPECT_THROW(session.planJson({}), LedgerwickError);
  session.open(cityListBytes(), "persia.kvt");
  EXPECT_NO_THROW(session.cityJson(1));
  EXPECT_THROW(session.cityJson(2), LedgerwickError);
  EXPECT_THROW(session.cityJson(-1), LedgerwickError);
}

TEST(WebSession, ErrorsAreJsonWhateverTheMessageHolds) {
  const json error = json::parse(webErrorJson("Line 3, \"bad\\\" \xFF"));
  EXPECT_EQ(error["status"], "error");
  EXPECT_EQ(error["message"], "Line 3, \"bad\\\" \xEF\xBF\xBD");
}

// The page sends -1 for each part of its question left open (site/js/core.js):
// city 0 and good 0 (Hides) are parts asked for, and a count of none or
// less is the usual five.
TEST(WebSession, ThePagesPlanQuestionIsThePlansQuery) {
  const struct {
    const char* what;
    PlanQuestion question;
    PlanQuery query;
  } cases[] = {
      {"nothing asked", {}, {}},
      {"from city 0", {.from = 0}, {.from = 0}},
      {"to city 0", {.to = 0}, {.to = 0}},
      {"Hides", {.good = index(Commodity::Hides)}, {.good = Commodity::Hides}},
      {"a home and a good, the best one",
       {.from = 12, .good = 8, .top = 1},
       {.from = 12, .good = Commodity::Wine, .top = 1}},
      {"all four parts",
       {.from = 3, .to = 7, .good = 15, .top = 40},
       {.from = 3, .to = 7, .good = Commodity::Uranium, .top = 40}},
      {"a count of none", {.from = 3, .top = 0}, {.from = 3, .top = 5}},
      {"a count below none", {.good = 2, .top = -4}, {.good = Commodity::Beads, .top = 5}},
      {"by the gold per turn", {.rank = 1}, {.rank = PlanRanking::PerTurn}},
      {"a ranking the page does not know", {.rank = 7}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PlanQuery query = planQueryOf(c.question);
    EXPECT_EQ(query.from, c.query.from);
    EXPECT_EQ(query.to, c.query.to);
    EXPECT_EQ(query.good, c.query.good);
    EXPECT_EQ(query.top, c.query.top);
    EXPECT_EQ(query.rank, c.query.rank);
  }
}

// A city list has no map: its cities stand on nothing drawn.
TEST(WebSession, ACityListsMapHasCitiesButNoTiles) {
  WebSession session;
  session.open(cityListBytes(), "persia.kvt");
  const json map = json::parse(session.mapJson());
  EXPECT_TRUE(map["terrain"].empty());
  ASSERT_EQ(map["cities"].size(), 2u);
  EXPECT_EQ(map["cities"][1]["x"], 44);
  EXPECT_EQ(map["cities"][1]["label"], "Susa");
  EXPECT_EQ(map["cities"][1]["seen"], true);
}

// On a real game: one city as the window shows it, and every city in the
// empire table with the lists of the report.
class WebSessionOnARealGame : public testing::Test {
 protected:
  void SetUp() override {
    const auto game = test::realGame("Lu_Auto2.SAV");
    if (!game) return;  // and the test body does not run
    const std::string bytes(game->begin(), game->end());
    ASSERT_EQ(json::parse(session_.open(bytes, "Lu_Auto2.SAV"))["status"], "opened");
    report_ = reportFile(bytes, "Lu_Auto2.SAV", OpenAs::SavedGame, std::nullopt);
  }

  WebSession session_;
  ListReport report_;
};

TEST_F(WebSessionOnARealGame, ACityIsTheReportsWithTheGameLines) {
  const json reported = json::parse(formatReportJson(report_))["cities"];
  ASSERT_EQ(reported.size(), report_.cities.size());
  for (std::size_t k = 0; k < report_.cities.size(); ++k) {
    json city = json::parse(session_.cityJson(static_cast<int>(k)));
    const json lines = city["inTheGame"];
    const std::vector<GameLine> expected = gameLines(report_.cities[k].game);
    ASSERT_EQ(lines.size(), expected.size()) << k;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(lines[i]["name"], expected[i].name);
      EXPECT_EQ(lines[i]["text"], expected[i].text);
    }
    EXPECT_EQ(city["civName"], kCivNames[static_cast<std::size_t>(report_.cities[k].civ)]);
    city.erase("inTheGame");
    city.erase("civName");
    EXPECT_EQ(city, reported[k]) << k;
  }
  // Cincinnati was recomputed in the saved turn.
  const auto cincinnati = std::find_if(report_.cities.begin(), report_.cities.end(),
                                       [](const CityReport& c) { return c.cityNumber == 46; });
  ASSERT_NE(cincinnati, report_.cities.end());
  const json lines = json::parse(session_.cityJson(static_cast<int>(cincinnati - report_.cities.begin())))["inTheGame"];
  EXPECT_EQ(lines[0]["text"], "Stored supply: Beads, Salt, Coal");
  EXPECT_EQ(lines[1]["text"], "Stored demand: Dye, Silver, Wine");
}

TEST_F(WebSessionOnARealGame, TheEmpireTableHoldsTheReportsLists) {
  const json reported = json::parse(session_.reportJson())["cities"];
  const json empire = json::parse(session_.empireJson());
  EXPECT_EQ(empire["savedGame"], true);
  ASSERT_EQ(empire["cities"].size(), reported.size());
  int own = 0;
  for (const json& city : empire["cities"]) {
    const json& report = reported[city["position"].get<std::size_t>()];
    EXPECT_EQ(city["cityNumber"], report["cityNumber"]);
    EXPECT_EQ(city["name"], report["name"]);
    EXPECT_EQ("Final: " + city["finalSupply"].get<std::string>(), report["labels"]["lblFinalSup"]);
    EXPECT_EQ("Final: " + city["finalDemand"].get<std::string>(), report["labels"]["lblFinalDem"]);
    EXPECT_EQ(city["stored"], report["game"]["stored"]);
    EXPECT_EQ(city["nextRecomputeIn"], report["game"]["nextRecomputeIn"]);
    EXPECT_EQ(city["rule"]["supply"], report["game"]["rule"]["supply"]);
    EXPECT_EQ(city["rule"]["demand"], report["game"]["rule"]["demand"]);
    EXPECT_EQ(city["rule"]["estimate"], report["game"]["rule"]["estimate"]);
    EXPECT_EQ(city["own"], city["owner"] == empire["player"]);
    own += city["own"].get<bool>();
  }
  EXPECT_GT(own, 0);
}

// The page's plan tells each delivery's travel: turns, or null where the
// unit cannot get there, the arrival before or after the destination's
// recompute, and the gold per turn; ranked by that gold when asked.
TEST_F(WebSessionOnARealGame, ThePlanTellsEachDeliverysTravel) {
  const json byPayment = json::parse(session_.planJson({}))["deliveries"];
  ASSERT_FALSE(byPayment.empty());
  bool forecast = false;
  for (const json& delivery : byPayment) {
    if (delivery["turns"].is_null()) {
      EXPECT_EQ(delivery["paymentOnArrival"], 0);
      EXPECT_TRUE(delivery["paymentPerTurn"].is_null());
      continue;
    }
    const int turns = delivery["turns"];
    EXPECT_GE(turns, delivery["turnsAtBest"].get<int>());
    EXPECT_EQ(delivery["paymentPerTurn"], delivery["paymentOnArrival"].get<int>() / std::max(turns, 1));
    forecast |= delivery["arrivesBeforeRecompute"] == false && delivery["forecastOnArrival"] == true;
  }
  EXPECT_TRUE(forecast);

  const json byGold = json::parse(session_.planJson({.rank = 1}))["deliveries"];
  ASSERT_EQ(byGold.size(), byPayment.size());
  bool reordered = false;
  for (std::size_t k = 1; k < byGold.size(); ++k) {
    reordered |= byGold[k]["to"] != byPayment[k]["to"];
    if (byGold[k]["from"] != byGold[k - 1]["from"] || byGold[k]["good"] != byGold[k - 1]["good"]) continue;
    EXPECT_LE(byGold[k]["paymentPerTurn"].get<int>(), byGold[k - 1]["paymentPerTurn"].get<int>()) << k;
  }
  EXPECT_TRUE(reordered);
}

// The plan opens best first over every home and good: the rows the query
// gives, in rankedBefore's order, each naming its cities as the player tells
// them apart, with the one line of the best move above them.
TEST_F(WebSessionOnARealGame, ThePlanIsRankedBestFirstWithLabels) {
  const auto game = test::realGame("Lu_Auto2.SAV");
  const OpenedFile opened = openFile(*game, "Lu_Auto2.SAV", {});
  const Empire empire = buildEmpire(opened.store, opened.world.get());
  const struct {
    const char* what;
    PlanQuestion question;
  } cases[] = {
      {"everything by payment", {}},
      {"everything by gold per turn", {.rank = 1}},
      {"the best two of one home", {.from = 6, .top = 2}},
      {"one good", {.good = index(Commodity::Silk)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PlanQuery query = planQueryOf(c.question);
    std::vector<PlanRow> expected = planRows(empire, query);
    std::stable_sort(expected.begin(), expected.end(),
                     [&](const PlanRow& a, const PlanRow& b) { return test::rankedBefore(a, b, query.rank); });
    const json answer = json::parse(session_.planJson(c.question));
    const json& deliveries = answer["deliveries"];
    ASSERT_EQ(deliveries.size(), expected.size());
    ASSERT_FALSE(expected.empty());
    for (std::size_t k = 0; k < expected.size(); ++k) {
      EXPECT_EQ(deliveries[k]["from"], expected[k].from) << k;
      EXPECT_EQ(deliveries[k]["to"], expected[k].to) << k;
      EXPECT_EQ(deliveries[k]["fromLabel"], empire.label(expected[k].from)) << k;
      EXPECT_EQ(deliveries[k]["toLabel"], empire.label(expected[k].to)) << k;
      if (k > 0 && query.rank == PlanRanking::Payment) {
        EXPECT_LE(deliveries[k]["paymentOnArrival"].get<int>(), deliveries[k - 1]["paymentOnArrival"].get<int>());
      }
    }
    // The summary line names the first row.
    const std::optional<PlanRow> best = bestRow(empire, query);
    ASSERT_TRUE(best);
    EXPECT_EQ(deliveries[0]["from"], best->from);
    EXPECT_EQ(deliveries[0]["to"], best->to);
    EXPECT_EQ(answer["bestNow"], bestNowText(empire, query));
    EXPECT_TRUE(answer["bestNow"].get<std::string>().starts_with("Best now: " + empire.label(best->from)));
  }
  // A question with no answer says why.
  const json none = json::parse(session_.planJson({.from = 0}));
  EXPECT_TRUE(none["deliveries"].empty());
  EXPECT_EQ(none["bestNow"], emptyPlanReason(empire, {.from = 0}));
}

// Foreign cities never seen are marked so, not shown with size 0; every
// city carries the label the plan names it by.
TEST_F(WebSessionOnARealGame, CitiesCarryTheirLabelAndWhetherTheyWereSeen) {
  const json empire = json::parse(session_.empireJson());
  const json plan = json::parse(session_.planJson({}));
  std::map<int, json> planned;
  for (const json& city : plan["cities"]) planned[city["cityNumber"]] = city;
  int unseen = 0;
  for (const json& city : empire["cities"]) {
    EXPECT_TRUE(city["label"].get<std::string>().starts_with(city["name"].get<std::string>()));
    const json& inPlan = planned.at(city["cityNumber"]);
    EXPECT_EQ(inPlan["label"], city["label"]);
    EXPECT_EQ(inPlan["seen"], city["seen"]);
    if (!city["seen"].get<bool>()) {
      EXPECT_FALSE(city["own"].get<bool>());
      ++unseen;
    }
  }
  EXPECT_GT(unseen, 0);
}

// The map holds the tiles the player has seen, land or ocean, row by row,
// and every city where the game puts it.
TEST_F(WebSessionOnARealGame, TheMapHoldsTheKnownWorldAndTheCities) {
  const json map = json::parse(session_.mapJson());
  EXPECT_EQ(map["width"], 100);
  EXPECT_EQ(map["height"], 80);
  ASSERT_EQ(map["terrain"].size(), 80u);
  std::map<char, int> kinds;
  for (const json& row : map["terrain"]) {
    const std::string tiles = row;
    ASSERT_EQ(tiles.size(), 50u);
    for (const char tile : tiles) ++kinds[tile];
  }
  EXPECT_EQ(kinds.size(), 3u) << "land, ocean and unseen tiles, nothing else";
  EXPECT_GT(kinds['#'], 0);
  EXPECT_GT(kinds['~'], 0);
  EXPECT_GT(kinds[' '], 0);
  const json empire = json::parse(session_.empireJson());
  ASSERT_EQ(map["cities"].size(), empire["cities"].size());
  for (std::size_t k = 0; k < empire["cities"].size(); ++k) {
    const json& city = map["cities"][k];
    EXPECT_EQ(city["x"], empire["cities"][k]["x"]);
    EXPECT_EQ(city["y"], empire["cities"][k]["y"]);
    EXPECT_EQ(city["label"], empire["cities"][k]["label"]);
    if (city["own"].get<bool>()) {
      // The player has seen the tile of every city of its own.
      const int x = city["x"];
      const int y = city["y"];
      EXPECT_EQ(map["terrain"][static_cast<std::size_t>(y)].get<std::string>()[static_cast<std::size_t>(x / 2)], '#');
    }
  }
}

}  // namespace
}  // namespace ledgerwick
