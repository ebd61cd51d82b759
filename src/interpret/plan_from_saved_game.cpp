/*
 * Builds the caravan plan's PlanWorld from a saved game, record by record. The world flags give
 * the game settings. Each player gets its advances, alliances and fastest carrying ship, and each
 * map tile gets a plan tile. Every usable city slot gets a PlanCity, and every Caravan and Freight
 * unit is taken. Cities are read slot by slot together with the matching entry of the
 * SavedTradeState. A second pass then marks each route's partner as known to the route's owner.
 * Oversized city or unit tables throw before any record is converted.
 */
#include "plan_from_saved_game.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/ledgerwick_error.h"
#include "files/saved_game/game_bits.h"
#include "files/saved_game/map_tile_bytes.h"
#include "good_bytes.h"
#include "saved_trade_state.h"
#include "rules/advances.h"
#include "rules/improvements.h"
#include "rules/routes.h"
#include "rules/units.h"
#include "rules/wonders.h"

namespace ledgerwick {
namespace {

// World flags.
constexpr std::uint16_t kLargeWorld = 0x0004;
constexpr std::uint16_t kSmallWorld = 0x0008;
constexpr std::uint16_t kNetworkGame = 0x0080;

// Treaty with another player.
constexpr std::uint8_t kAlliance = 0x08;

// Indexed by PlanAdvance.
constexpr std::array<int, kPlanAdvanceCount> kPlanAdvanceNumbers = {
    advance::kFlight, advance::kInvention, advance::kNavigation, advance::kRailroad, advance::kTheCorporation,
};

// The plan's work grows with the square of the cities, and with every
// unit on its way: a file with more records than any game keeps is
// refused, not planned.  The game's unit table holds 2,048 units.
constexpr int kMostCityRecords = 512;
constexpr int kMostUnitRecords = 2048;

// Compared with the terrain byte's low bits only, so the river bit does not make an ocean tile
// count as land.
constexpr int kOcean = index(TerrainType::Ocean);
// The home byte value for a unit with no home city; readTradeUnits turns it into -1.
constexpr int kNoHome = 255;

PlanGame readGame(const SavedGame& saved) {
  const std::uint16_t flags = saved.worldFlags;
  // Each flag is one bit of worldFlags; estimated is left empty here.
  return {.doubledWidth = saved.map.doubledWidth,
          .height = saved.map.height,
          .flat = saved.map.flat,
          .largeWorld = (flags & kLargeWorld) != 0,
          .smallWorld = (flags & kSmallWorld) != 0,
          .network = (flags & kNetworkGame) != 0,
          .turn = saved.turn,
          .difficulty = saved.difficulty,
          .referencePlayer = saved.researchReference,
          .rulesAdvanceCount = saved.rulesAdvanceCount,
          .estimated = {}};
}

bool anyPlayerKnows(const SavedGame& saved, int advance) {
  // Only players 1 onward are consulted; player 0's advance bits never count.
  for (int p = 1; p < kPlayerCount; ++p) {
    if (hasGameBit(saved.civs[static_cast<std::size_t>(p)].advanceBits, advance)) return true;
  }
  return false;
}

// The moves of a player's fastest carrying ship (movement.md section 1):
// Nuclear Power adds a move, Magellan's two, the Lighthouse one to all but
// Triremes until anybody knows Magnetism.  0 when the player has none.
int fastestShipThirds(const SavedGame& saved, int player) {
  const auto& advanceBits = saved.civs[static_cast<std::size_t>(player)].advanceBits;
  const bool nuclearPower = hasGameBit(advanceBits, advance::kNuclearPower);
  const bool magellans = saved.wonderOwner(wonder::kMagellans) == player;
  const bool lighthouse =
      saved.wonderOwner(wonder::kLighthouse) == player && !anyPlayerKnows(saved, advance::kMagnetism);
  // Stays 0 when the player owns no unit of a type in kCarryingShips.
  int fastest = 0;
  for (const SavedUnit& unit : saved.units) {
    if (!unit.inUse || unit.owner != player) continue;
    const auto ship = std::find_if(unit_type::kCarryingShips.begin(), unit_type::kCarryingShips.end(),
                                   [&](const unit_type::Ship& s) { return s.type == unit.type; });
    if (ship == unit_type::kCarryingShips.end()) continue;
    const int thirds =
        ship->thirds + (nuclearPower ? 3 : 0) + (magellans ? 6 : 0) + (lighthouse && !ship->trireme ? 3 : 0);
    fastest = std::max(fastest, thirds);
  }
  return fastest;
}

std::vector<PlanPlayer> readPlayers(const SavedGame& saved) {
  std::vector<PlanPlayer> players(kPlayerCount);
  for (int p = 0; p < kPlayerCount; ++p) {
    const SavedCiv& civ = saved.civs[static_cast<std::size_t>(p)];
    PlanPlayer& player = players[static_cast<std::size_t>(p)];
    player.advances = civ.advanceCount;
    player.futureAdvances = civ.futureAdvances;
    // Bit p of the game's player mask; several players can be human at once.
    player.human = (saved.playerMask >> p) & 1;
    for (int q = 0; q < kPlayerCount; ++q) {
      // Bit q of allies is set when this player's treaty byte for q carries the alliance bit, for
      // example q = 3 gives 0x08.
      if (civ.treaties[static_cast<std::size_t>(q)] & kAlliance) player.allies |= 1u << q;
    }
    player.shipThirds = fastestShipThirds(saved, p);
    player.civ = civOfPlayer(saved, p);
    // The barbarians know nothing.
    if (p == kBarbarians) continue;
    // Only the plan's five advances are looked up, in PlanAdvance order, by their game numbers
    // from kPlanAdvanceNumbers.
    for (std::size_t a = 0; a < kPlanAdvanceNumbers.size(); ++a) {
      player.knows[a] = hasGameBit(civ.advanceBits, kPlanAdvanceNumbers[a]);
    }
  }
  return players;
}

// The game addresses a row by (width >> 1) tiles; only an even width
// keeps that inside the map's own rows.
bool onMap(const SavedGameMap& map, int x, int y) {
  // An odd width makes every position fail, so no city on such a map is read.
  return map.doubledWidth % 2 == 0 && x >= 0 && x < map.doubledWidth && y >= 0 && y < map.height;
}

const SavedMapTile& tileAt(const SavedGameMap& map, int x, int y) {
  // Assumes onMap has passed; with doubledWidth 80, position (5, 3) reads tile 40 * 3 + 2 = 122.
  return map.tiles[static_cast<std::size_t>((map.doubledWidth >> 1) * y + (x >> 1))];
}

std::vector<PlanTile> planTiles(const SavedGameMap& map) {
  std::vector<PlanTile> tiles;
  // An odd width yields no plan tiles at all, which matches onMap refusing every position on that
  // map.
  if (map.doubledWidth % 2 != 0) return tiles;
  tiles.resize(map.tiles.size());
  for (std::size_t t = 0; t < tiles.size(); ++t) {
    const SavedMapTile& tile = map.tiles[t];
    const auto bit = [&](std::uint8_t mask, std::uint8_t planBit) {
      return (tile.improvements & mask) ? planBit : std::uint8_t{0};
    };
    // A plan tile is land for any terrain code but Ocean's; the unit, city, road and railroad bits
    // come from the improvements byte, the river bit from the terrain byte.
    tiles[t].bits = static_cast<std::uint8_t>(
        ((tile.terrain & kTerrainBits) != kOcean ? PlanTile::kLand : 0) | bit(kTileUnits, PlanTile::kUnits) |
        bit(kTileCity, PlanTile::kCity) | bit(kTileRoad, PlanTile::kRoad) | bit(kTileRailroad, PlanTile::kRailroad) |
        ((tile.terrain & kRiver) ? PlanTile::kRiver : 0));
    tiles[t].terrain = static_cast<std::uint8_t>(tile.terrain & kTerrainBits);
    // The tile's owner sits in the high four bits of its byte.
    tiles[t].owner = static_cast<std::uint8_t>(tile.owner >> 4);
    tiles[t].seenBy = tile.seenBy;
  }
  return tiles;
}

// Nothing when the routes cannot be what the game keeps: a count outside
// 0-3, or a commodity that is neither a good nor food.
std::optional<std::vector<PlanRoute>> readRoutes(const SavedCity& record) {
  const int count = record.routeCount;
  // A count of 0 gives an empty route list, which is still a readable city.
  if (count < 0 || count > kRouteSlots) return std::nullopt;
  std::vector<PlanRoute> routes;
  for (std::size_t r = 0; r < static_cast<std::size_t>(count); ++r) {
    // Food is -1 here.
    const std::int8_t commodity = record.routeCommodities[r];
    // -1 passes and becomes food through cargoOfByte; -2 or a value of kCommodityCount or more
    // makes the whole city unreadable.
    if (commodity < -1 || commodity >= kCommodityCount) return std::nullopt;
    routes.push_back({cargoOfByte(commodity), record.routePartners[r]});
  }
  return routes;
}

std::optional<PlanCity> readCity(const SavedGameMap& map, const SavedCity& record, const GameCity& trade) {
  if (!record.inUse) return std::nullopt;
  const int owner = record.owner;
  const int x = record.x;
  const int y = record.y;
  const std::optional<GameLists> stored = storedListsOf(record);
  // The checks are ordered so that tileAt below only ever reads a position onMap has accepted.
  if (owner >= kPlayerCount || !onMap(map, x, y) || !stored) return std::nullopt;
  std::optional<std::vector<PlanRoute>> routes = readRoutes(record);
  if (!routes) return std::nullopt;

  PlanCity city;
  city.name = cityNameOf(record);
  city.owner = owner;
  city.x = x;
  city.y = y;
  city.landmass = tileAt(map, x, y).body;
  city.size = record.size;
  city.baseTrade = record.baseTrade;
  city.lists = *stored;
  city.routes = std::move(*routes);
  city.airport = hasGameBit(record.improvementBits, improvement::kAirport);
  city.superhighways = hasGameBit(record.improvementBits, improvement::kSuperhighways);
  // The owner always knows its own city: owner 2 sets bit 0x04 whatever the record says.
  city.knownBy = record.knownBy | (1u << owner);
  // Without a schedule or a forecast from the trade state, these fields keep PlanCity's defaults.
  if (trade.schedule) city.nextRecomputeIn = trade.schedule->nextRecomputeIn;
  if (trade.forecast) city.nextLists = trade.forecast->lists;
  return city;
}

std::vector<PlanUnit> readTradeUnits(const SavedGame& saved) {
  std::vector<PlanUnit> units;
  for (const SavedUnit& unit : saved.units) {
    if (!unit.inUse) continue;
    const int type = unit.type;
    const int owner = unit.owner;
    // Units of other types, and trade units whose owner byte is no player, are left out of the
    // plan.
    if (!unit_type::carriesTrade(type) || owner >= kPlayerCount) continue;
    const int home = unit.home;
    units.push_back({.owner = owner,
                     .type = type == unit_type::kFreight ? TradeUnit::Freight : TradeUnit::Caravan,
                     .commodity = cargoOfByte(unit.cargo),
                     .home = home == kNoHome ? -1 : home,
                     .x = unit.x,
                     .y = unit.y});
  }
  return units;
}

// A game of more city records than a plan takes is refused.
void checkCityCount(const SavedGame& saved) {
  // Checked apart from the unit limit so the single-argument overload can refuse before reading
  // the trade state.
  const int cityCount = static_cast<int>(saved.cities.size());
  if (cityCount > kMostCityRecords) {
    throw LedgerwickError("the saved game has " + std::to_string(cityCount) + " city records, more than the " +
                          std::to_string(kMostCityRecords) + " a caravan plan takes");
  }
}

}  // namespace

PlanWorld planWorldFromSavedGame(const SavedGame& saved, const SavedTradeState& trade) {
  checkCityCount(saved);
  const int cityCount = static_cast<int>(saved.cities.size());
  const int unitCount = static_cast<int>(saved.units.size());
  if (unitCount > kMostUnitRecords) {
    throw LedgerwickError("the saved game has " + std::to_string(unitCount) + " unit records, more than the " +
                          std::to_string(kMostUnitRecords) + " the game holds");
  }
  PlanWorld world;
  world.game = readGame(saved);
  world.players = readPlayers(saved);
  world.tiles = planTiles(saved.map);
  world.cities.resize(saved.cities.size());
  for (std::size_t slot = 0; slot < saved.cities.size(); ++slot) {
    // trade.cities is indexed by the same slot as the saved table, so the trade state must cover
    // every city record.
    world.cities[slot] = readCity(saved.map, saved.cities[slot], trade.cities[slot]);
  }
  // The owner of a route knows its partner, though the game does not always
  // mark it so (a partner can show nobody knowing it).
  for (const std::optional<PlanCity>& city : world.cities) {
    if (!city) continue;
    for (const PlanRoute& route : city->routes) {
      if (route.partner >= 0 && route.partner < cityCount && world.cities[static_cast<std::size_t>(route.partner)]) {
        // City 4 of owner 1 with a route to city 7 sets bit 0x02 of city 7's knownBy.
        world.cities[static_cast<std::size_t>(route.partner)]->knownBy |= 1u << city->owner;
      }
    }
  }
  world.units = readTradeUnits(saved);
  return world;
}

std::optional<PlanWorld> planWorldFromSavedGame(const SavedGame& saved) {
  // Layouts whose trade fields are unknown give no world instead of throwing.
  if (!saved.tradeFieldsKnown) return std::nullopt;
  checkCityCount(saved);
  // Repeats the city check through the full overload, which also applies the unit limit.
  return planWorldFromSavedGame(saved, readSavedTradeState(saved).value());
}

}  // namespace ledgerwick
