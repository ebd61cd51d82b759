// The empire and its plan: the lists each city's plan works from, who owns
// what, the rows a player asks for, and the plan's outputs; on a small city
// list and on the real saved games.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "empire/plan_formats.h"
#include "best_first_order.h"
#include "empire/plan_summary.h"
#include "open/open_file.h"
#include "real_games.h"
#include "control_bytes.h"
#include "store_helpers.h"
#include "stored_lists.h"

namespace ledgerwick {
namespace {

using enum Commodity;

// Three Romans and a Carthaginian city; Ostia is larger than the game holds.
TradeStore romanList() {
  TradeStore store;
  store.mapSizePosition = index(MapSize::Small);
  store.mapWidth = 80;
  store.mapHeight = 50;
  store.civAdvances[index(Civ::Romans)] = {true, 12, {}};
  store.civAdvances[index(Civ::Carthaginians)] = {true, 30, {}};
  setCities(store, {"Rome", "Ostia", "Antium", "Carthage"});
  const struct {
    int civ, size, x, y, continent;
  } values[] = {{0, 8, 10, 10, 1}, {0, 200, 30, 12, 1}, {0, 4, 20, 30, 1}, {19, 9, 50, 30, 2}};
  for (std::size_t k = 0; k < store.cities.size(); ++k) {
    City& city = store.cities[k];
    city.civ = static_cast<std::int16_t>(values[k].civ);
    city.size = static_cast<std::int16_t>(values[k].size);
    city.x = static_cast<std::int16_t>(values[k].x);
    city.y = static_cast<std::int16_t>(values[k].y);
    city.continent = static_cast<std::int16_t>(values[k].continent);
    city.terrain[index(TerrainType::Grassland)] = static_cast<std::int16_t>(3 + k);
    city.terrain[index(TerrainType::Ocean)] = static_cast<std::int16_t>(2 * k);
  }
  return store;
}

TEST(Empire, ACityListPlansForItsLargestCivilizationFromTheRule) {
  const Empire empire = buildEmpire(romanList(), nullptr);
  EXPECT_FALSE(empire.savedGame);
  EXPECT_EQ(empire.player, index(Civ::Romans));
  ASSERT_EQ(empire.cities.size(), 4u);
  EXPECT_TRUE(empire.cities[0].own);
  EXPECT_FALSE(empire.cities[3].own);
  EXPECT_FALSE(empire.cities[0].owner);
  EXPECT_FALSE(empire.cities[0].baseTrade);
  EXPECT_EQ(empire.cities[0].listsFrom, ListsFrom::Rule);
  // Ostia's size is beyond the game: its Final lists stand in for the rule's.
  const EmpireCity& ostia = empire.cities[1];
  EXPECT_EQ(ostia.listsFrom, ListsFrom::Calculation);
  for (std::size_t k = 0; k < 3; ++k) {
    ASSERT_TRUE(ostia.finalSupply[k] && ostia.finalDemand[k]);  // no empty place to count as Hides
    EXPECT_EQ(ostia.lists.supply[k], listed(*ostia.finalSupply[k]));
    EXPECT_EQ(ostia.lists.demand[k], listed(*ostia.finalDemand[k]));
  }
  EXPECT_EQ(empire.cities[3].cityNumber, 3);  // a list numbers its cities by position

  // Every figure of a list's plan rests on estimates, and the unit is a
  // Caravan: the list keeps none of the advances that bring Freight.
  const std::vector<PlanRow> rows = planRows(empire, {});
  ASSERT_FALSE(rows.empty());
  for (const PlanRow& row : rows) {
    EXPECT_TRUE(row.estimates.has(Estimate::BaseTrade));
    EXPECT_EQ(row.unit, TradeUnit::Caravan);
    EXPECT_TRUE(empire.cities[static_cast<std::size_t>(row.from)].own);
    EXPECT_NE(row.from, row.to);
  }
  EXPECT_THROW(buildEmpire(romanList(), nullptr, 30), LedgerwickError);
}

TEST(Empire, RowsFollowTheQuestion) {
  const Empire empire = buildEmpire(romanList(), nullptr);
  const std::vector<PlanRow> all = planRows(empire, {.top = 100});
  const std::vector<PlanRow> best = planRows(empire, {.top = 1});
  EXPECT_LT(best.size(), all.size());
  for (const PlanRow& row : planRows(empire, {.from = 2, .top = 100})) EXPECT_EQ(row.from, 2);

  // Who should send what to Carthage: every sender, the best payment first.
  const std::vector<PlanRow> toCarthage = planRows(empire, {.to = 3});
  ASSERT_FALSE(toCarthage.empty());
  EXPECT_TRUE(std::is_sorted(toCarthage.begin(), toCarthage.end(), [](const PlanRow& a, const PlanRow& b) {
    return a.paymentOnArrival > b.paymentOnArrival;
  }));
  for (const PlanRow& row : toCarthage) EXPECT_EQ(row.to, 3);
  const Commodity good = toCarthage.front().good;
  for (const PlanRow& row : planRows(empire, {.to = 3, .good = good})) EXPECT_EQ(row.good, good);

  EXPECT_EQ(findCity(empire, "antium"), 2);
  EXPECT_EQ(findCity(empire, "3"), 3);
  EXPECT_FALSE(findCity(empire, "Veii"));
  EXPECT_FALSE(findCity(empire, "4"));
  EXPECT_EQ(findGood("uranium"), Commodity::Uranium);
  EXPECT_FALSE(findGood("Tea"));
}

TEST(Empire, ThePlanJsonHasItsShape) {
  const Empire empire = buildEmpire(romanList(), nullptr);
  const auto json = nlohmann::json::parse(formatPlanJson(empire, planRows(empire, {})));
  EXPECT_EQ(json["map"]["width"], 80);
  EXPECT_EQ(json["map"]["flat"], false);
  ASSERT_EQ(json["cities"].size(), 4u);
  EXPECT_EQ(json["cities"][1]["listsFrom"], "calculation");
  EXPECT_TRUE(json["cities"][0]["owner"].is_null());
  EXPECT_TRUE(json["cities"][0]["baseTrade"].is_null());
  const auto& delivery = json["deliveries"][0];
  for (const char* key : {"from",
                          "to",
                          "good",
                          "unit",
                          "distance",
                          "otherContinent",
                          "ownCity",
                          "connection",
                          "demanded",
                          "payment",
                          "estimate",
                          "routeValue",
                          "reverseRouteValue",
                          "replaces",
                          "turns",
                          "turnsAtBest",
                          "travel",
                          "unexplored",
                          "arrivesBeforeRecompute",
                          "demandedOnArrival",
                          "paymentOnArrival",
                          "paymentPerTurn",
                          "homeStillSupplies"}) {
    EXPECT_TRUE(delivery.contains(key)) << key;
  }
  EXPECT_EQ(delivery["estimate"], true);
  // A city list has no map: the turns rest on the distance, an estimate,
  // and it keeps no schedule of recomputes.
  EXPECT_EQ(delivery["travel"], "land");
  EXPECT_EQ(delivery["travelEstimate"], true);
  EXPECT_GE(delivery["turns"].get<int>(), 1);
  EXPECT_TRUE(delivery["arrivesBeforeRecompute"].is_null());
  EXPECT_TRUE(delivery["homeStillSupplies"].is_null());
  EXPECT_EQ(delivery["paymentPerTurn"], delivery["paymentOnArrival"].get<int>() / delivery["turns"].get<int>());
  const std::string csv = formatPlanCsv(empire, planRows(empire, {}));
  EXPECT_EQ(csv.substr(0, csv.find('\r')),
            "From,From Number,To,To Number,Good,Unit,On Its Way,Distance,Other Continent,Own City,Connection,"
            "Demanded,Payment,At Least,Estimates,Route Value,Reverse Route Value,Replaces,Home Replaces,Turns,"
            "Turns At Best,Travel,Travel Estimate,Unexplored,Arrives Before Recompute,Demanded On Arrival,"
            "Payment On Arrival,Payment Per Turn,Home Still Supplies");
}

// A delivery's JSON is written by hand for speed: it must be the text a json
// object would give, keys in their order, and hold each figure of its row.
TEST(Empire, EachDeliveryIsTheJsonObjectOfItsRow) {
  std::vector<std::pair<Empire, std::string>> empires;
  empires.emplace_back(buildEmpire(romanList(), nullptr), "the Roman list");
  for (const test::RealGame& game : test::kRealGames) {
    const auto bytes = test::realGame(game.file);
    if (!bytes) continue;
    const OpenedFile opened = openFile(*bytes, game.file, {});
    if (opened.world) empires.emplace_back(buildEmpire(opened.store, opened.world.get()), game.file);
  }
  for (const auto& [empire, what] : empires) {
    SCOPED_TRACE(what);
    for (const PlanRow& row : planRows(empire, {.top = 3})) {
      const std::string text = deliveryJsonText(row);
      const auto object = nlohmann::json::parse(text);
      ASSERT_EQ(object.dump(), text);
      EXPECT_EQ(object.size(), 30u);
      EXPECT_EQ(object["from"], row.from);
      EXPECT_EQ(object["to"], row.to);
      EXPECT_EQ(object["good"], kCommodityNames[static_cast<std::size_t>(row.good)]);
      EXPECT_EQ(object["paymentOnArrival"], row.paymentOnArrival);
      std::size_t estimates = 0;
      for (int e = 0; e < kEstimateCount; ++e) estimates += row.estimates.has(static_cast<Estimate>(e));
      EXPECT_EQ(object["estimates"].size(), estimates);
      EXPECT_EQ(object["turns"].is_null(), !row.travel);
      if (row.travel) EXPECT_EQ(object["turnsAtBest"], row.travel->turnsAtBest);
      EXPECT_EQ(object["replaces"].is_null(), !row.replaces);
      EXPECT_EQ(object["homeStillSupplies"].is_null(), !row.homeStillSupplies);
      if (row.homeStillSupplies) EXPECT_EQ(object["homeStillSupplies"], *row.homeStillSupplies);
    }
  }
}

// City names from a file reach the table and the CSV with their control
// characters shown as <U+XXXX>; in the CSV a name a spreadsheet would run
// is marked as text.  The JSON keeps the names as they are.
TEST(Empire, ThePlansNamesReachNeitherTerminalNorSpreadsheetAsTheyAre) {
  TradeStore store = romanList();
  const std::string clearsTheScreen = "\x1B[2J\x07Rome\x08";
  store.cities[0].name = clearsTheScreen;
  store.cities[2].name = "@SUM(A1)";
  store.cities[3].name = "-Carthage";
  const Empire empire = buildEmpire(store, nullptr);
  const std::vector<PlanRow> rows = planRows(empire, {.top = 100});

  const std::string table = formatPlanTable(empire, rows);
  EXPECT_EQ(test::controlBytes(table), "");
  EXPECT_NE(table.find("\n<U+001B>[2J<U+0007>Rome<U+0008>: "), std::string::npos) << table;
  EXPECT_NE(table.find(" gold to <U+001B>[2J<U+0007>Rome<U+0008> in "), std::string::npos) << table;
  EXPECT_NE(table.find(" gold to -Carthage (Carthaginians) in "), std::string::npos) << table;

  const std::string csv = formatPlanCsv(empire, rows);
  EXPECT_EQ(test::controlBytes(csv), "");
  EXPECT_NE(csv.find("\n<U+001B>[2J<U+0007>Rome<U+0008>,0,\"'-Carthage (Carthaginians)\",3,"), std::string::npos)
      << csv;
  EXPECT_NE(csv.find("\n\"'@SUM(A1)\",2,"), std::string::npos) << csv;
  EXPECT_NE(csv.find(",\"'@SUM(A1)\",2,"), std::string::npos) << csv;

  const auto json = nlohmann::json::parse(formatPlanJson(empire, rows));
  EXPECT_EQ(json["cities"][0]["name"], clearsTheScreen);
  EXPECT_EQ(json["cities"][3]["name"], "-Carthage");
}

// A destination that holds three weak routes gives up the weakest for the
// route back; a home with three does the same.
TEST(Empire, RowsNameTheRoutesADeliveryReplaces) {
  PlanWorld world;
  world.game = {.doubledWidth = 60, .height = 40, .turn = 250, .estimated = {}};
  world.players.resize(8);
  world.players[1].human = true;
  const auto city = [](std::string name, int owner, int x, int y, int trade, GameLists lists) {
    PlanCity c;
    c.name = std::move(name);
    c.owner = owner;
    c.x = x;
    c.y = y;
    c.landmass = 1;
    c.size = 5;
    c.baseTrade = trade;
    c.lists = lists;
    c.knownBy = 0xFF;
    return c;
  };
  const GameLists silk{{listed(Silk), listed(Wool), listed(Beads)}, {listed(Cloth), listed(Salt), listed(Coal)}};
  world.cities = {city("Home", 1, 10, 10, 50, silk),
                  city("Market", 2, 30, 20, 20,
                       {{listed(Copper), listed(Dye), listed(Wine)}, {listed(Silk), listed(Silver), listed(Spice)}}),
                  city("Tiny", 2, 40, 30, 1, silk), city("Small", 2, 50, 30, 2, silk),
                  city("Little", 2, 44, 10, 3, silk)};
  world.players[2].civ = index(Civ::Zulus);
  world.cities[1]->routes = {{Copper, 2}, {Dye, 3}, {Wine, 4}};
  world.cities[0]->routes = {{Wool, 2}, {Beads, 3}, {Silk, 4}};
  TradeStore store;
  setCities(store, {"Home", "Market", "Tiny", "Small", "Little"});
  for (std::size_t k = 0; k < store.cities.size(); ++k) {
    store.cities[k].cityNumber = static_cast<std::int16_t>(k);
    store.cities[k].x = static_cast<std::int16_t>(world.cities[k]->x);
    store.cities[k].y = static_cast<std::int16_t>(world.cities[k]->y);
  }
  const Empire empire = buildEmpire(store, &world, 1);
  const std::vector<PlanRow> rows = planRows(empire, {.from = 0, .to = 1, .good = Silk});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].replaces, 2);      // Market drops its route to Tiny, the weakest
  EXPECT_EQ(rows[0].homeReplaces, 2);  // and Home its route to Tiny too
  const auto json = nlohmann::json::parse(formatPlanJson(empire, rows));
  EXPECT_EQ(json["deliveries"][0]["replaces"], 2);
  EXPECT_NE(formatPlanTable(empire, rows).find("Market (Zulus) drops its route to Tiny (Zulus)"), std::string::npos);
}

// Two cities called Paris, one of them French, are told apart by number;
// a foreign city carries its civilization; a city the list does not hold
// is still named from the world.  Seen or not comes from the list's size.
TEST(Empire, CitiesAreNamedSoAPlayerCanTellThemApart) {
  PlanWorld world;
  world.game = {.doubledWidth = 60, .height = 40, .turn = 250, .estimated = {}};
  world.players.resize(8);
  world.players[1].human = true;
  world.players[1].civ = index(Civ::Romans);
  world.players[2].civ = index(Civ::French);
  const auto city = [](std::string name, int owner, int x) {
    PlanCity c;
    c.name = std::move(name);
    c.owner = owner;
    c.x = x;
    c.y = 10;
    c.knownBy = 0xFF;
    return c;
  };
  world.cities = {city("Paris", 1, 10), city("Paris", 2, 20), city("Lyon", 2, 30), city("Rome", 3, 40)};
  TradeStore store;
  store.humanPlayer = 1;
  setCities(store, {"Paris", "Paris", "Lyon"});
  for (std::size_t k = 0; k < store.cities.size(); ++k) {
    store.cities[k].cityNumber = static_cast<std::int16_t>(k);
    store.cities[k].size = static_cast<std::int16_t>(k == 2 ? 0 : 6);
  }
  const Empire empire = buildEmpire(store, &world, 1);
  EXPECT_EQ(empire.label(0), "Paris (0)");
  EXPECT_EQ(empire.label(1), "Paris (French, 1)");
  EXPECT_EQ(empire.label(2), "Lyon (French)");
  EXPECT_EQ(empire.label(3), "Rome (player 3)");  // a slot the world names no civilization for
  EXPECT_EQ(empire.cities[1].label, "Paris (French, 1)");
  EXPECT_EQ(empire.civName(), "Romans");
  EXPECT_TRUE(empire.cities[1].seen);
  EXPECT_FALSE(empire.cities[2].seen);

  // Planned by the French, their own cities carry no civilization.
  const Empire french = buildEmpire(store, &world, 2);
  EXPECT_EQ(french.label(0), "Paris (Romans, 0)");
  EXPECT_EQ(french.label(2), "Lyon");
}

// Whoever plans, every city a plan names is named from the saved game's
// record, even one the human player's list does not hold, and every
// destination is one the planning player knows.
TEST(Empire, EveryCityOfARealPlanIsNamedFromTheGame) {
  for (const test::RealGame& game : test::kRealGames) {
    const auto bytes = test::realGame(game.file);
    if (!bytes) continue;
    const OpenedFile opened = openFile(*bytes, game.file, {});
    if (!opened.world) continue;
    for (int player = 1; player < 8; ++player) {
      if (!opened.world->player(player)) continue;
      const Empire empire = buildEmpire(opened.store, opened.world.get(), player);
      for (const PlanRow& row : planRows(empire, {.top = 3})) {
        EXPECT_TRUE(empire.world.city(row.to)->knownTo(player)) << game.file << ": " << empire.label(row.to);
        for (const std::optional<int> city : {std::optional<int>(row.from), std::optional<int>(row.to), row.replaces}) {
          if (!city) continue;
          const std::string label = empire.label(*city);
          EXPECT_FALSE(label.empty() || label.starts_with("city "))
              << game.file << ", player " << player << ": " << label;
        }
      }
    }
  }
}

// The best move is the best of every delivery the question allows, ranked
// the way the player asks; an empty question says why it is empty.
TEST(Empire, TheBestMoveLeadsAndAnEmptyPlanSaysWhy) {
  const auto bytes = test::realGame("Lu_Auto2.SAV");
  if (!bytes) return;
  const OpenedFile opened = openFile(*bytes, "Lu_Auto2.SAV", {});
  const Empire empire = buildEmpire(opened.store, opened.world.get());
  for (const PlanRanking rank : {PlanRanking::Payment, PlanRanking::PerTurn}) {
    const std::vector<PlanRow> all = planRows(empire, {.top = 1000, .rank = rank});
    ASSERT_FALSE(all.empty());
    const PlanRow plainBest = *std::min_element(
        all.begin(), all.end(), [rank](const PlanRow& a, const PlanRow& b) { return test::rankedBefore(a, b, rank); });
    const std::optional<PlanRow> best = bestRow(empire, {.rank = rank});
    ASSERT_TRUE(best);
    EXPECT_EQ(std::tie(best->from, best->to, best->good), std::tie(plainBest.from, plainBest.to, plainBest.good));
    for (const PlanRow& row : all) {
      EXPECT_GE(rank == PlanRanking::Payment ? best->paymentOnArrival : best->paymentPerTurn.value_or(-1),
                rank == PlanRanking::Payment ? row.paymentOnArrival : row.paymentPerTurn.value_or(-1));
    }
  }
  const std::string best = bestNowText(empire, {});
  EXPECT_TRUE(best.starts_with("Best now: ")) << best;
  EXPECT_NE(best.find(" gold"), std::string::npos) << best;

  const int home = bestRow(empire, {})->from;
  const std::string homeName = empire.label(home);
  const PlanCity& homeCity = *empire.world.city(home);
  auto unsupplied = Commodity::Hides;
  while (std::find(homeCity.lists.supply.begin(), homeCity.lists.supply.end(), listed(unsupplied)) !=
         homeCity.lists.supply.end()) {
    unsupplied = static_cast<Commodity>(index(unsupplied) + 1);
  }
  const int foreign = 5;  // Rome
  const struct {
    PlanQuery query;
    std::string reason;
  } cases[] = {
      {{.from = home, .good = unsupplied},
       "No delivery: " + homeName + " supplies no " +
           std::string(kCommodityNames[static_cast<std::size_t>(index(unsupplied))])},
      {{.from = foreign}, "No delivery: Rome (Romans) is not a city of player 5"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(planRows(empire, c.query).empty());
    EXPECT_EQ(bestNowText(empire, c.query), c.reason);
  }
}

// The plan of a saved game rests on what the game holds: the human
// player's own cities send, only goods they supply, and a Caravan of
// Copper from Rome across the sea to Marseilles, which demands Copper,
// pays exactly the game's 232 gold.
TEST(Empire, ASavedGamePlansFromTheGamesOwnData) {
  const auto bytes = test::realGame("Lu_Auto2.SAV");
  if (!bytes) return;
  const OpenedFile opened = openFile(*bytes, "Lu_Auto2.SAV", {});
  const TradeStore& store = opened.store;
  ASSERT_TRUE(opened.world);
  const Empire empire = buildEmpire(store, opened.world.get());
  EXPECT_TRUE(empire.savedGame);
  EXPECT_EQ(empire.player, store.humanPlayer);
  const EmpireCity* rome = empire.cityNumbered(5);
  ASSERT_TRUE(rome);
  EXPECT_EQ(rome->owner, 1);
  EXPECT_FALSE(rome->own);
  EXPECT_EQ(rome->baseTrade, 29);
  EXPECT_EQ(rome->listsFrom, ListsFrom::Game);
  for (const PlanRow& row : planRows(empire, {.top = 1000})) {
    const EmpireCity* home = empire.cityNumbered(row.from);
    ASSERT_TRUE(home);
    EXPECT_EQ(home->owner, empire.player);
    EXPECT_NE(std::find(home->lists.supply.begin(), home->lists.supply.end(), listed(row.good)),
              home->lists.supply.end())
        << home->name << " does not supply " << kCommodityNames[static_cast<std::size_t>(row.good)];
  }

  // Rome's Copper to Marseilles, planned by Rome's owner.
  const Empire romans = buildEmpire(store, opened.world.get(), 1);
  const std::vector<PlanRow> copper = planRows(romans, {.from = 5, .to = 30, .good = Commodity::Copper});
  ASSERT_EQ(copper.size(), 1u);
  EXPECT_EQ(copper[0].payment, 232);
  EXPECT_TRUE(copper[0].demanded);
  EXPECT_TRUE(copper[0].otherContinent);
}

}  // namespace
}  // namespace ledgerwick
