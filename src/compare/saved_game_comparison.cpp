/*
 * Decides first whether the two saves belong to one game, and compares nothing more when they do
 * not. Otherwise CityComparer matches each city slot, up to the longer city list, across the two
 * saves. It fills a list of every city's changes and a parallel list of whether the viewer knows
 * each city. Players are compared next, and their vanished trade units are matched against the
 * routes opened in all cities, known or not. Only after that are the cities the viewer does not
 * know dropped. Route values come from the later save's plan world, forecasts from the earlier
 * one's.
 */
#include "saved_game_comparison.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "core/known_to.h"
#include "core/trade_types.h"
#include "interpret/good_bytes.h"
#include "interpret/saved_trade_state.h"
#include "plan/road_check.h"
#include "plan/trade_routes.h"
#include "rules/advances.h"
#include "rules/routes.h"
#include "rules/units.h"

namespace ledgerwick {
namespace {

// Layouts that keep no "in use" bytes show every record as a city.
bool holdsCity(const SavedGame& game, const SavedCity* city) { return city && (!game.tradeFieldsKnown || city->inUse); }

// The owner always knows its city; any other viewer knows it only through the city's knownBy bit
// for that viewer.
bool knows(const SavedCity& city, int viewer) { return knownToPlayer(city.owner, city.knownBy, viewer); }

// The owner sees the true size; anyone else sees the size stored as last seen by that viewer.
int sizeSeen(const SavedCity& city, int viewer) {
  return city.owner == viewer ? city.size : city.sizeSeenBy[static_cast<std::size_t>(viewer)];
}

// A slot counts as the same city only when both position and name match, so a slot reused by
// another city reads as one lost and one founded.
bool sameCity(const SavedCity& a, const SavedCity& b) {
  return a.x == b.x && a.y == b.y && cityNameOf(a) == cityNameOf(b);
}

// Goes through holdsCity, so records marked unused in layouts with trade fields never make a
// player an owner.
bool ownsACity(const SavedGame& game, int player) {
  return std::any_of(game.cities.begin(), game.cities.end(),
                     [&](const SavedCity& city) { return holdsCity(game, &city) && city.owner == player; });
}

// Returns the first reason found, checking map size, then seed, then tribes; the empty string
// means one game, which compareSavedGames tests with empty().
std::string whyDifferentGames(const SavedGame& earlier, const SavedGame& later) {
  const SavedGameMap& a = earlier.map;
  const SavedGameMap& b = later.map;
  if (a.doubledWidth != b.doubledWidth || a.height != b.height) {
    return "the maps differ: " + std::to_string(a.doubledWidth) + " x " + std::to_string(a.height) + " against " +
           std::to_string(b.doubledWidth) + " x " + std::to_string(b.height);
  }
  if (a.resourceSeed != b.resourceSeed) return "the maps were made from different seeds";
  // A civilization destroyed and born again may take another tribe: only
  // players holding cities in both saves must play the same one.
  for (int player = 1; player < kPlayerCount; ++player) {
    const auto p = static_cast<std::size_t>(player);
    if (ownsACity(earlier, player) && ownsACity(later, player) && earlier.civs[p].tribe != later.civs[p].tribe) {
      return "player " + std::to_string(player) + " plays another civilization";
    }
  }
  return {};
}

// Compares only the good of each entry, in order, so entries that differ only in their other
// fields still count as the same lists.
bool sameGoods(const GameLists& a, const GameLists& b) {
  const auto same = [](const auto& x, const auto& y) {
    return std::equal(x.begin(), x.end(), y.begin(), [](ListedGood p, ListedGood q) { return p.good == q.good; });
  };
  return same(a.supply, b.supply) && same(a.demand, b.demand);
}

// Two routes are equal when both partner slot and good match, so two routes to one partner with
// different goods stay distinct.
struct Route {
  int partner = 0;
  Cargo good = kFoodSupplies;
  bool operator==(const Route&) const = default;
};

std::vector<Route> routesOf(const SavedCity& city) {
  // The stored count is clamped to 0..kRouteSlots before it indexes the partner and commodity
  // arrays.
  const int count = std::clamp<int>(city.routeCount, 0, kRouteSlots);
  std::vector<Route> routes;
  for (std::size_t r = 0; r < static_cast<std::size_t>(count); ++r) {
    routes.push_back({city.routePartners[r], cargoOfByte(city.routeCommodities[r])});
  }
  return routes;
}

// The routes of `from` missing in `against`, each counted as often as it is missing.
std::vector<Route> routesMissing(const std::vector<Route>& from, std::vector<Route> against) {
  // `against` is a copy, and each match is erased from it so duplicates are counted. For example,
  // from {A, A, B} against {A} gives {A, B}.
  std::vector<Route> missing;
  for (const Route& route : from) {
    const auto found = std::find(against.begin(), against.end(), route);
    if (found == against.end()) {
      missing.push_back(route);
    } else {
      against.erase(found);
    }
  }
  return missing;
}

// What a route opened in the later save brings its holder per turn.
class RouteValues {
 public:
  explicit RouteValues(const PlanWorld* world) : world_(world) {}

  // Nothing when there is no plan world or either city is unknown to it.
  std::optional<int> value(int holderSlot, const Route& route) {
    if (!world_) return std::nullopt;
    const PlanCity* holder = world_->city(holderSlot);
    const PlanCity* partner = world_->city(route.partner);
    if (!holder || !partner) return std::nullopt;
    int connection = 0;
    // Cities on different landmasses keep a connection of 0, and no road check is made for them.
    if (holder->landmass == partner->landmass) {
      // Numbering the land is dear: only a save that opened a route pays for it.
      if (!roads_) roads_ = std::make_unique<RoadChecker>(world_->game, world_->tiles, world_->players);
      connection = roads_->check({holder->x, holder->y}, {partner->x, partner->y}, holder->owner);
    }
    // The value depends on the holder, the partner, the road connection found above and the good.
    return routeValue(*holder, *partner, connection, route.good);
  }

 private:
  const PlanWorld* world_;
  // Built on the first same-landmass route and reused for every later one.
  std::unique_ptr<RoadChecker> roads_;
};

// Compares the earlier save's predicted next lists for the slot with the later save's stored
// lists. Nothing when there is no plan world, no such city, or no prediction.
std::optional<bool> forecastOf(const PlanWorld* world, int slot, const GameLists& lists) {
  const PlanCity* city = world ? world->city(slot) : nullptr;
  if (!city || !city->nextLists) return std::nullopt;
  return sameGoods(*city->nextLists, lists);
}

CityEvent eventOf(CityEventKind kind, int before = 0, int after = 0) {
  CityEvent event;
  event.kind = kind;
  event.before = before;
  event.after = after;
  return event;
}

// The partner's name is read from `game`: the later save for an opened route, the earlier one for
// a lost route. It stays empty when that slot holds no city.
CityEvent routeEvent(CityEventKind kind, const Route& route, const SavedGame& game,
                     std::optional<int> value = std::nullopt) {
  CityEvent event = eventOf(kind);
  event.partner = route.partner;
  const SavedCity* partner = game.city(route.partner);
  event.partnerName = partner ? cityNameOf(*partner) : std::string();
  event.good = route.good;
  event.value = value;
  return event;
}

struct CityComparer {
  const ComparedSave& earlier;
  const ComparedSave& later;
  int viewer;
  RouteValues routeValues;

  // Pushes events in a fixed order: capture, size, lists, then opened and lost routes. Size needs
  // the viewer to know the city in both saves, and lists and routes need both layouts to hold
  // trade fields.
  void sameCityEvents(int slot, const SavedCity& before, const SavedCity& after, std::vector<CityEvent>& events) {
    if (before.owner != after.owner) {
      events.push_back(eventOf(CityEventKind::Captured, before.owner, after.owner));
    }
    if (knows(before, viewer) && knows(after, viewer)) {
      const int sizeBefore = sizeSeen(before, viewer);
      const int sizeAfter = sizeSeen(after, viewer);
      if (sizeBefore != sizeAfter) events.push_back(eventOf(CityEventKind::Size, sizeBefore, sizeAfter));
    }
    if (!earlier.game.tradeFieldsKnown || !later.game.tradeFieldsKnown) return;
    const auto listsBefore = storedListsOf(before);
    const auto listsAfter = storedListsOf(after);
    if (listsBefore && listsAfter && !sameGoods(*listsBefore, *listsAfter)) {
      CityEvent& event = events.emplace_back(eventOf(CityEventKind::Lists));
      event.listsBefore = *listsBefore;
      event.listsAfter = *listsAfter;
      event.forecastRight = forecastOf(earlier.world, slot, *listsAfter);
    }
    const std::vector<Route> routesBefore = routesOf(before);
    const std::vector<Route> routesAfter = routesOf(after);
    // Routes in the later save that are not in the earlier one are opened, and only these get a
    // value.
    for (const Route& route : routesMissing(routesAfter, routesBefore)) {
      events.push_back(routeEvent(CityEventKind::RouteOpened, route, later.game, routeValues.value(slot, route)));
    }
    for (const Route& route : routesMissing(routesBefore, routesAfter)) {
      events.push_back(routeEvent(CityEventKind::RouteLost, route, earlier.game));
    }
  }

  // Every city goes into `cities`, and whether the viewer knows it into
  // `known`: the units of every player count the routes opened anywhere.
  void compareSlot(int slot, std::vector<CityChanges>& cities, std::vector<bool>& known) {
    // A slot may yield no entry, one entry, or two (lost and founded) when a different city took
    // it.
    const SavedCity* before = earlier.game.city(slot);
    const SavedCity* after = later.game.city(slot);
    const bool wasThere = holdsCity(earlier.game, before);
    const bool isThere = holdsCity(later.game, after);
    if (wasThere && isThere && sameCity(*before, *after)) {
      CityChanges& changes = cities.emplace_back(CityChanges{slot, cityNameOf(*after), after->owner, {}});
      // A matched city is shown when the viewer knows it in either save.
      known.push_back(knows(*before, viewer) || knows(*after, viewer));
      sameCityEvents(slot, *before, *after, changes.events);
      return;
    }
    if (wasThere) {
      // A lost city keeps its owner from the earlier save.
      cities.push_back({slot, cityNameOf(*before), before->owner, {eventOf(CityEventKind::Lost)}});
      known.push_back(knows(*before, viewer));
    }
    if (isThere) {
      cities.push_back({slot, cityNameOf(*after), after->owner, {eventOf(CityEventKind::Founded)}});
      known.push_back(knows(*after, viewer));
    }
  }
};

bool isTradeUnit(const SavedUnit& unit) { return unit.inUse && unit_type::carriesTrade(unit.type); }

// Each route opened may account for one unit gone.
void countTradeUnits(const SavedGame& earlier, const SavedGame& later, const std::vector<CityChanges>& allCities,
                     std::vector<PlayerChanges>& players) {
  // Ids of units in use in the later save are sorted so binary_search can tell which earlier units
  // are gone.
  std::vector<std::uint16_t> stillThere;
  for (const SavedUnit& unit : later.units) {
    if (unit.inUse) stillThere.push_back(unit.id);
  }
  std::sort(stillThere.begin(), stillThere.end());
  // Built from every city, including those the viewer does not know. Each opened route can be
  // claimed by at most one unit, because a match is erased.
  std::multimap<int, Cargo> opened;  // home slot -> good
  for (const CityChanges& city : allCities) {
    for (const CityEvent& event : city.events) {
      if (event.kind == CityEventKind::RouteOpened) opened.emplace(city.cityNumber, event.good);
    }
  }
  for (const SavedUnit& unit : earlier.units) {
    if (!isTradeUnit(unit) || std::binary_search(stillThere.begin(), stillThere.end(), unit.id)) continue;
    const auto player =
        std::find_if(players.begin(), players.end(), [&](const PlayerChanges& p) { return p.player == unit.owner; });
    // A unit whose owner holds no city in either save has no PlayerChanges entry and is not
    // counted.
    if (player == players.end()) continue;
    // Matches the unit's home slot and cargo. If slot 5 opened two Silk routes and three Silk
    // units from slot 5 are gone, the first two are delivered and the third lost.
    const auto [first, last] = opened.equal_range(unit.home);
    const Cargo cargo = cargoOfByte(unit.cargo);
    const auto route = std::find_if(first, last, [&](const auto& entry) { return entry.second == cargo; });
    if (route != last) {
      opened.erase(route);
      ++player->tradeUnitsDelivered;
    } else {
      ++player->tradeUnitsLost;
    }
  }
}

std::optional<int> researchOf(const SavedCiv& civ) {
  return civ.researching == kNoResearch ? std::nullopt : std::optional<int>(civ.researching);
}

// Covers players 1 to kPlayerCount-1 holding a city in either save; the tribe is taken from the
// later save.
std::vector<PlayerChanges> comparePlayers(const SavedGame& earlier, const SavedGame& later) {
  std::vector<PlayerChanges> players;
  for (int player = 1; player < kPlayerCount; ++player) {
    if (!ownsACity(earlier, player) && !ownsACity(later, player)) continue;
    const SavedCiv& before = earlier.civs[static_cast<std::size_t>(player)];
    const SavedCiv& after = later.civs[static_cast<std::size_t>(player)];
    players.push_back({.player = player,
                       .tribe = static_cast<std::uint8_t>(after.tribe),
                       .treasuryBefore = before.treasury,
                       .treasuryAfter = after.treasury,
                       .advancesBefore = before.advanceCount,
                       .advancesAfter = after.advanceCount,
                       .beakersBefore = before.beakers,
                       .beakersAfter = after.beakers,
                       .researchingBefore = researchOf(before),
                       .researchingAfter = researchOf(after)});
  }
  return players;
}

}  // namespace

SavedGameComparison compareSavedGames(const ComparedSave& earlier, const ComparedSave& later, int viewer) {
  SavedGameComparison comparison;
  comparison.differentBecause = whyDifferentGames(earlier.game, later.game);
  comparison.sameGame = comparison.differentBecause.empty();
  // Saves of different games come back with only sameGame and differentBecause set.
  if (!comparison.sameGame) return comparison;
  comparison.turnBefore = earlier.game.turn;
  comparison.turnAfter = later.game.turn;
  comparison.standardAdvances = later.game.rulesAdvanceCount == advance::kStandardCount;
  // A save at turn 120 and one at turn 125 give 5.
  comparison.turns = later.game.turn - earlier.game.turn;

  std::vector<CityChanges> allCities;
  std::vector<bool> known;
  CityComparer comparer{earlier, later, viewer, RouteValues(later.world)};
  // holdsCity treats a null record as no city, so a slot present in only one save still compares.
  const int slots = static_cast<int>(std::max(earlier.game.cities.size(), later.game.cities.size()));
  for (int slot = 0; slot < slots; ++slot) comparer.compareSlot(slot, allCities, known);
  comparison.players = comparePlayers(earlier.game, later.game);
  // Must run before the filter below, since it reads routes opened in cities the viewer does not
  // know.
  countTradeUnits(earlier.game, later.game, allCities, comparison.players);
  // `known` runs parallel to allCities, one flag per entry pushed by compareSlot.
  for (std::size_t c = 0; c < allCities.size(); ++c) {
    if (known[c]) comparison.cities.push_back(std::move(allCities[c]));
  }
  return comparison;
}

// Food gets its own name; any other good is looked up in kCommodityNames by its index.
std::string_view routeGoodName(Cargo good) {
  return good == kFoodSupplies ? std::string_view("Food") : kCommodityNames[static_cast<std::size_t>(index(*good))];
}

}  // namespace ledgerwick
