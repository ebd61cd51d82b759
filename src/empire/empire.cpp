/*
 * Assembles an Empire from a city store. It first makes one EmpireCity per stored city from that
 * city's report. It then either takes the saved game's plan world, letting the game's owner, trade
 * and lists replace the report's, or builds a plan world from the city list with each city
 * numbered by its position. The caravan plan and the labels are computed from that world. Each
 * city's label is copied last, so the world must be complete before the plan, and the labels
 * before the copy.
 */
#include "empire/empire.h"

#include <algorithm>
#include <map>

#include "core/ledgerwick_error.h"
#include "empire/city_labels.h"
#include "plan/plan_from_city_list.h"
#include "report/city_report.h"

namespace ledgerwick {
namespace {

// A Final list as the plan's lists hold it.  An empty place counts as
// Hides, as the ranking itself counts it.
GameList gameListOf(const GoodsList& list) {
  GameList entries{};
  // Carried marks are false throughout, because the Final lists record none.
  for (std::size_t k = 0; k < list.size(); ++k) entries[k] = {list[k].value_or(Commodity::Hides), false};
  return entries;
}

int civilizationWithMostCities(const TradeStore& store) {
  std::array<int, kCivCount> counts{};
  // Out-of-range civs are clamped, so they count toward Romans or Barbarians. max_element returns
  // the first of equal counts: with 3 Romans and 3 Greeks the result is Romans, 0.
  for (const City& city : store.cities) ++counts[static_cast<std::size_t>(std::clamp<int>(city.civ, 0, kCivCount - 1))];
  return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

EmpireCity empireCity(const City& city, const CityReport& report, int position) {
  EmpireCity e;
  e.cityNumber = city.cityNumber;
  e.position = position;
  e.name = city.name;
  e.civ = report.civ;
  e.size = report.citySize;
  e.continent = report.continent;
  e.x = report.x;
  e.y = report.y;
  e.finalSupply = report.result.goods[Side::Supply].final;
  e.finalDemand = report.result.goods[Side::Demand].final;
  e.stored = report.game.stored;
  if (report.game.atNextRecompute) e.next = report.game.atNextRecompute->lists;
  if (report.game.schedule) e.nextRecomputeIn = report.game.schedule->nextRecomputeIn;
  // The rule's lists, when the fields support them, serve both as the estimate and as the plan's
  // lists. Otherwise the plan falls back to the Final lists. For a saved game, both are replaced
  // later by the game's own lists.
  if (report.game.fromFields) {
    e.estimated = report.game.fromFields->lists;
    e.lists = report.game.fromFields->lists;
    e.listsFrom = ListsFrom::Rule;
  } else {
    e.lists = {gameListOf(e.finalSupply), gameListOf(e.finalDemand)};
    e.listsFrom = ListsFrom::Calculation;
  }
  return e;
}

}  // namespace

std::string Empire::label(int number) const {
  // labels is indexed by city number, and an empty label means the world holds no city there. Such
  // a number, or one out of range, falls back to the list's name, then to "city N".
  if (number >= 0 && number < static_cast<int>(labels.size()) && !labels[static_cast<std::size_t>(number)].empty()) {
    return labels[static_cast<std::size_t>(number)];
  }
  const EmpireCity* city = cityNumbered(number);
  return city ? city->name : "city " + std::to_string(number);
}

std::string Empire::civName() const { return civNameOf(world, player); }

// Linear search by cityNumber. With a city list, the numbers are positions only once buildEmpire
// has renumbered them.
const EmpireCity* Empire::cityNumbered(int number) const {
  const auto match =
      std::find_if(cities.begin(), cities.end(), [&](const EmpireCity& city) { return city.cityNumber == number; });
  return match == cities.end() ? nullptr : &*match;
}

Empire buildEmpire(const TradeStore& store, const PlanWorld* savedWorld, std::optional<int> player) {
  // Builds the report for the whole store first. The overload below needs a report whose cities
  // run parallel to store.cities.
  return buildEmpire(store, reportStore(store), savedWorld, player);
}

Empire buildEmpire(const TradeStore& store, const ListReport& report, const PlanWorld* savedWorld,
                   std::optional<int> player) {
  Empire empire;
  empire.savedGame = savedWorld != nullptr;
  // report.cities[k] must describe store.cities[k]; each city's position is its index in the
  // store.
  for (std::size_t k = 0; k < store.cities.size(); ++k) {
    empire.cities.push_back(empireCity(store.cities[k], report.cities[k], static_cast<int>(k)));
  }

  if (savedWorld) {
    empire.world = *savedWorld;
    // Without an explicit player, the plan is made for the human player of the saved game. Any
    // player the world does not hold is rejected before planning.
    empire.player = player.value_or(store.humanPlayer);
    if (!empire.world.player(empire.player)) {
      throw LedgerwickError("there is no player " + std::to_string(empire.player) + " in the saved game (0 to 7)");
    }
    for (EmpireCity& city : empire.cities) {
      const PlanCity* game = empire.world.city(city.cityNumber);
      // A city with no counterpart in the world keeps the report's values and its lists from
      // empireCity.
      if (!game) continue;
      city.owner = game->owner;
      city.own = game->owner == empire.player;
      // The list holds each foreign city as the human player last saw it.
      city.seen = game->owner == store.humanPlayer || city.size > 0;
      city.baseTrade = game->baseTrade;
      city.lists = game->lists;
      city.listsFrom = ListsFrom::Game;
    }
  } else {
    // Without an explicit player, the civilization with the most cities plans. Any civ outside 0
    // to 21 is rejected.
    empire.player = player.value_or(civilizationWithMostCities(store));
    if (empire.player < 0 || empire.player >= kCivCount) {
      throw LedgerwickError("there is no civilization " + std::to_string(empire.player) + " in the list (0 to 21)");
    }
    // A city's number in a list is its position, as the plan numbers them.
    std::vector<City> cities = store.cities;
    std::vector<GameLists> lists;
    for (std::size_t k = 0; k < cities.size(); ++k) {
      EmpireCity& city = empire.cities[k];
      // This overrides the number taken from the city, so that cityNumbered and the labels agree
      // with the plan world's numbering.
      city.cityNumber = static_cast<int>(k);
      city.own = city.civ == empire.player;
      cities[k].civ = static_cast<std::int16_t>(city.civ);
      lists.push_back(city.lists);
    }
    empire.world = planWorldFromCityList({.doubledWidth = store.mapWidth,
                                          .height = store.mapHeight,
                                          .cities = cities,
                                          .lists = lists,
                                          .civAdvances = store.civAdvances,
                                          .player = empire.player});
  }
  // The plan and the labels both read the finished world. Each city's label is filled last through
  // label(), which needs labels to be set.
  empire.plan = planCaravans(empire.world, empire.player);
  empire.labels = cityLabels(empire.world, empire.player);
  for (EmpireCity& city : empire.cities) city.label = empire.label(city.cityNumber);
  return empire;
}

}  // namespace ledgerwick
