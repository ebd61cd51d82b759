// The plan's rows best first across the whole empire and the sentence that
// names the best delivery: on built worlds with ties, on a city list, and
// on every real saved game, against the rows grouped by home.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "empire/plan_formats.h"
#include "best_first_order.h"
#include "empire/plan_summary.h"
#include "open/open_file.h"
#include "real_games.h"
#include "store_helpers.h"
#include "stored_lists.h"

namespace ledgerwick {
namespace {

using enum Commodity;

constexpr int kPlayer = 1;

// A row's place best first, the smallest first; units on their way of one
// home, good and destination may share one.
auto placeOf(const PlanRow& row, PlanRanking rank) {
  const bool perTurn = rank == PlanRanking::PerTurn;
  return std::tuple(-(perTurn ? row.paymentPerTurn.value_or(-1) : row.paymentOnArrival),
                    perTurn ? -row.paymentOnArrival : 0, row.travel ? int{row.travel->turns} : INT_MAX, -row.routeValue,
                    row.from, row.to, row.good);
}

// In order by the places above, and by the order views sort their rows by.
bool comeBestFirst(const std::vector<PlanRow>& rows, PlanRanking rank) {
  return std::is_sorted(rows.begin(), rows.end(),
                        [&](const PlanRow& a, const PlanRow& b) { return placeOf(a, rank) < placeOf(b, rank); }) &&
         std::is_sorted(rows.begin(), rows.end(),
                        [&](const PlanRow& a, const PlanRow& b) { return test::rankedBefore(a, b, rank); });
}

// The rows as a set, whatever their order.
std::vector<std::tuple<int, int, Commodity, int>> rowSet(const std::vector<PlanRow>& rows) {
  std::vector<std::tuple<int, int, Commodity, int>> set;
  for (const PlanRow& row : rows) set.emplace_back(row.from, row.to, row.good, row.fieldUnit);
  std::sort(set.begin(), set.end());
  return set;
}

// Best first and by home give the same rows for the same question, and
// best first ranks them; each home and good keeps at most `top`.
void expectSameRowsBestFirst(const Empire& empire, PlanQuery query) {
  SCOPED_TRACE(testing::Message() << "top " << query.top << (query.rank == PlanRanking::PerTurn ? ", per turn" : "")
                                  << (query.to ? ", to " + std::to_string(*query.to) : ""));
  query.order = PlanOrder::ByHome;
  const std::vector<PlanRow> byHome = planRows(empire, query);
  query.order = PlanOrder::BestFirst;
  const std::vector<PlanRow> bestFirst = planRows(empire, query);
  EXPECT_EQ(rowSet(bestFirst), rowSet(byHome));
  EXPECT_TRUE(comeBestFirst(bestFirst, query.rank));
  std::map<std::tuple<int, Commodity, int>, int> perHomeAndGood;
  for (const PlanRow& row : bestFirst) {
    EXPECT_EQ(row.from, query.from.value_or(row.from));
    EXPECT_EQ(row.to, query.to.value_or(row.to));
    EXPECT_EQ(row.good, query.good.value_or(row.good));
    ++perHomeAndGood[{row.from, row.good, row.fieldUnit}];
  }
  if (!query.to) {
    for (const auto& [shipment, count] : perHomeAndGood) EXPECT_LE(count, query.top);
  }
  if (!bestFirst.empty()) {
    const auto best = bestRow(empire, query);
    ASSERT_TRUE(best);
    EXPECT_EQ(placeOf(*best, query.rank), placeOf(bestFirst.front(), query.rank));
  }
}

PlanCity cityAt(int owner, int x, int y, GameLists lists) {
  PlanCity city;
  city.owner = owner;
  city.x = x;
  city.y = y;
  city.landmass = 1;
  city.size = 6;
  city.baseTrade = 12;
  city.lists = lists;
  city.knownBy = 0xFF;
  return city;
}

// The world's cities named in a store, as a saved game's import names them.
Empire empireOf(PlanWorld world, const std::vector<std::string>& names, int player = kPlayer) {
  for (std::size_t k = 0; k < names.size(); ++k) world.cities[k]->name = names[k];
  TradeStore store;
  store.cities.clear();
  for (std::size_t k = 0; k < names.size(); ++k) {
    City city{.name = names[k]};
    city.cityNumber = static_cast<std::int16_t>(k);
    city.x = static_cast<std::int16_t>(world.cities[k]->x);
    city.y = static_cast<std::int16_t>(world.cities[k]->y);
    store.cities.push_back(city);
  }
  return buildEmpire(store, &world, player);
}

// Twin homes and twin foreign markets, placed alike: every figure of
// Antium's Silk to Capua equals Veii's to Capua and to Cumae, so only the
// home and destination numbers part them.  No map: turns from the distance.
PlanWorld twinWorld() {
  PlanWorld world;
  world.game = {
      .doubledWidth = 100, .height = 80, .turn = 250, .difficulty = 3, .referencePlayer = kPlayer, .estimated = {}};
  world.players.resize(8);
  world.players[kPlayer] = {.advances = 60, .human = true, .civ = index(Civ::Romans), .estimated = {}};
  world.players[2].advances = 40;
  world.players[2].civ = index(Civ::Carthaginians);
  const GameLists homeLists{{listed(Silk), listed(Beads), listed(Salt)}, {listed(Wine), listed(Cloth), listed(Coal)}};
  const GameLists marketLists{{listed(Wine), listed(Copper), listed(Dye)},
                              {listed(Silk), listed(Beads), listed(Spice)}};
  world.cities = {cityAt(kPlayer, 20, 10, homeLists), cityAt(kPlayer, 20, 30, homeLists),
                  cityAt(2, 40, 20, marketLists), cityAt(2, 0, 20, marketLists)};
  return world;
}

const std::vector<std::string> kTwinNames = {"Antium", "Veii", "Capua", "Cumae"};

TEST(PlanOrder, EqualFiguresGoByHomeThenDestinationThenGood) {
  const Empire empire = empireOf(twinWorld(), kTwinNames);
  for (const PlanRanking rank : {PlanRanking::Payment, PlanRanking::PerTurn}) {
    for (const int top : {1, 2, 100}) expectSameRowsBestFirst(empire, {.top = top, .rank = rank});
  }
  const std::vector<PlanRow> rows = planRows(empire, {.top = 100});
  std::vector<std::pair<int, int>> silkToMarkets;
  for (const PlanRow& row : rows) {
    if (row.good == Silk && row.to >= 2) silkToMarkets.emplace_back(row.from, row.to);
  }
  // All four pay alike and take as long.
  EXPECT_EQ(silkToMarkets, (std::vector<std::pair<int, int>>{{0, 2}, {0, 3}, {1, 2}, {1, 3}}));
  EXPECT_EQ(rows.front().good, Silk);
  EXPECT_EQ(std::pair(rows.front().from, rows.front().to), std::pair(0, 2));
}

TEST(PlanOrder, FiltersKeepTheirMeaningBestFirst) {
  const Empire twins = empireOf(twinWorld(), kTwinNames);
  const PlanQuery questions[] = {{.from = 1, .top = 2},
                                 {.good = Beads, .top = 1},
                                 {.to = 2},
                                 {.to = 0, .good = Salt},
                                 {.from = 0, .good = Silk, .top = 100, .rank = PlanRanking::PerTurn}};
  for (const PlanQuery& question : questions) expectSameRowsBestFirst(twins, question);
}

TEST(PlanOrder, TheBestNowSentence) {
  const Empire twins = empireOf(twinWorld(), kTwinNames);
  const PlanRow best = *bestRow(twins, {});
  ASSERT_TRUE(best.travel);
  EXPECT_EQ(bestNowText(twins, {.rank = PlanRanking::Payment}),
            "Best now: Antium, Silk by Caravan to Capua (Carthaginians): " + std::to_string(best.paymentOnArrival) +
                " gold in " + std::to_string(best.travel->turns) + " turns (estimate)");
  const PlanRow bestPerTurn = *bestRow(twins, {.rank = PlanRanking::PerTurn});
  EXPECT_EQ(bestNowText(twins, {.rank = PlanRanking::PerTurn})
                .substr(bestNowText(twins, {.rank = PlanRanking::PerTurn}).rfind(" (")),
            " (" + std::to_string(*bestPerTurn.paymentPerTurn) + "/turn)");

  // A map of ocean save the cities' own tiles, and no ship: no unit gets
  // anywhere, and every payment on arrival is nothing.
  PlanWorld islands = twinWorld();
  islands.tiles.resize(static_cast<std::size_t>(islands.game.doubledWidth / 2 * islands.game.height));
  for (std::size_t k = 0; k < islands.cities.size(); ++k) {
    PlanCity& city = *islands.cities[k];
    city.landmass = static_cast<int>(k) + 1;
    PlanTile& tile = islands.tiles[static_cast<std::size_t>(city.y * islands.game.doubledWidth / 2 + city.x / 2)];
    tile.bits = PlanTile::kLand | PlanTile::kCity;
    tile.owner = static_cast<std::uint8_t>(city.owner);
  }
  const Empire stranded = empireOf(islands, kTwinNames);
  const std::vector<PlanRow> rows = planRows(stranded, {});
  ASSERT_FALSE(rows.empty());
  for (const PlanRow& row : rows) EXPECT_FALSE(row.travel);
  // Of deliveries alike in all else, the better route (to a foreign
  // market), then the lower home, destination and good.
  EXPECT_EQ(bestNowText(stranded, {.rank = PlanRanking::Payment}),
            "Best now: Antium, Beads by Caravan to Capua (Carthaginians): 0 gold, cannot get there");

  // No delivery, and why.
  PlanWorld blocked = twinWorld();
  for (const int home : {0, 1})
    blocked.cities[static_cast<std::size_t>(home)]->lists.supply = {ListedGood{Silk, true}, ListedGood{Beads, true},
                                                                    ListedGood{Salt, true}};
  PlanWorld alone = twinWorld();
  alone.cities.resize(1);
  const struct {
    const char* what;
    Empire empire;
    PlanQuery query;
    std::string text;
  } empty[] = {
      {"every supply shipped", empireOf(blocked, kTwinNames), {}, "No delivery: no city of player 1 supplies a good"},
      {"a player without a city", empireOf(twinWorld(), kTwinNames, 3), {}, "No delivery: player 3 has no city"},
      {"no other city known",
       empireOf(alone, {"Antium"}),
       {},
       "No delivery: player 1 knows no city to deliver to but its own home"},
      {"a good no home supplies",
       empireOf(twinWorld(), kTwinNames),
       {.good = Wine},
       "No delivery: no city of player 1 supplies Wine"},
      {"a home without the good",
       empireOf(twinWorld(), kTwinNames),
       {.from = 1, .good = Wine},
       "No delivery: Veii supplies no Wine"},
      {"a home to itself",
       empireOf(twinWorld(), kTwinNames),
       {.from = 1, .to = 1},
       "No delivery: Veii cannot deliver to itself"},
  };
  for (const auto& c : empty) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(bestRow(c.empire, c.query));
    EXPECT_TRUE(planRows(c.empire, c.query).empty());
    EXPECT_EQ(bestNowText(c.empire, c.query), c.text);
  }
}

// The table best first: the heading names the civilization, the sentence
// follows it, and each line names home, destination, good and unit.
TEST(PlanOrder, TheTableBestFirstNamesEachDelivery) {
  const Empire twins = empireOf(twinWorld(), kTwinNames);
  const PlanQuery query{.top = 1};
  std::ostringstream out;
  writeBestFirstPlanTable(out, twins, bestNowText(twins, query),
                          [&](const PlanRowVisitor& visit) { forEachPlanRow(twins, query, visit); });
  std::istringstream lines(out.str());
  std::string heading, bestNow, blank, first;
  std::getline(lines, heading);
  std::getline(lines, bestNow);
  std::getline(lines, blank);
  std::getline(lines, first);
  EXPECT_EQ(heading.rfind("Plan of player 1 (Romans), Caravans; research cost ", 0), 0u) << heading;
  EXPECT_EQ(bestNow, bestNowText(twins, query));
  EXPECT_EQ(blank, "");
  const PlanRow best = *bestRow(twins, query);
  EXPECT_EQ(
      first.rfind(std::to_string(best.paymentOnArrival) + " gold: Antium → Capua (Carthaginians), Silk by Caravan in " +
                      travelText(best) + " (" + std::to_string(*best.paymentPerTurn) + "/turn)",
                  0),
      0u)
      << first;
}

// A city list is planned best first too, every figure an estimate.
TEST(PlanOrder, ACityListBestFirst) {
  TradeStore store;
  store.mapWidth = 80;
  store.mapHeight = 50;
  setCities(store, {"Rome", "Ostia", "Antium", "Carthage"});
  const int civs[] = {0, 0, 0, 19};
  for (std::size_t k = 0; k < store.cities.size(); ++k) {
    City& city = store.cities[k];
    city.civ = static_cast<std::int16_t>(civs[k]);
    city.size = static_cast<std::int16_t>(4 + k);
    city.x = static_cast<std::int16_t>(10 + 12 * k);
    city.y = static_cast<std::int16_t>(10 + 6 * k);
    city.terrain[index(TerrainType::Grassland)] = static_cast<std::int16_t>(3 + k);
  }
  const Empire empire = buildEmpire(store, nullptr);
  for (const PlanRanking rank : {PlanRanking::Payment, PlanRanking::PerTurn}) {
    for (const int top : {1, 100}) expectSameRowsBestFirst(empire, {.top = top, .rank = rank});
  }
  EXPECT_EQ(empire.world.player(empire.player)->civ, index(Civ::Romans));
}

class PlanOrderOnARealGame : public testing::TestWithParam<const char*> {};

// Every real game: the same rows as by home, best first, for the usual
// questions; the civilization the heading names is the one the import
// gives the player's cities.
TEST_P(PlanOrderOnARealGame, RanksTheSameRowsBestFirst) {
  const auto bytes = test::realGame(GetParam());
  if (!bytes) return;
  const OpenedFile opened =
      openFile(*bytes, GetParam(), {.choosePlayer = [](const SavedGame&) { return std::optional(5); }});
  ASSERT_TRUE(opened.world);
  const Empire empire = buildEmpire(opened.store, opened.world.get());
  for (const EmpireCity& city : empire.cities) {
    if (city.own) {
      EXPECT_EQ(empire.world.player(empire.player)->civ, city.civ) << city.name;
    }
  }
  const std::vector<PlanRow> best = planRows(empire, {.top = 1});
  ASSERT_FALSE(best.empty());
  EXPECT_EQ(bestNowText(empire, {.rank = PlanRanking::Payment})
                .rfind("Best now: " + empire.cityNumbered(best[0].from)->name + ", ", 0),
            0u);
  for (const PlanRanking rank : {PlanRanking::Payment, PlanRanking::PerTurn}) {
    for (const int top : {2, 9999}) expectSameRowsBestFirst(empire, {.top = top, .rank = rank});
    expectSameRowsBestFirst(empire, {.to = best[0].to, .rank = rank});
    expectSameRowsBestFirst(empire, {.from = best[0].from, .good = best[0].good, .top = 3, .rank = rank});
  }
}

std::vector<const char*> everyRealGame() {
  std::vector<const char*> files;
  for (const test::RealGame& game : test::kRealGames) files.push_back(game.file);
  files.insert(files.end(), std::begin(test::kLaterSaves), std::end(test::kLaterSaves));
  return files;
}

INSTANTIATE_TEST_SUITE_P(EveryGame, PlanOrderOnARealGame, testing::ValuesIn(everyRealGame()));

}  // namespace
}  // namespace ledgerwick
