/*
 * Reads from a saved game everything the caravan plan works on and returns it as one PlanWorld.
 * readPlanWorld first reads the trade state; returning nothing when that fails is how the whole
 * read refuses a layout without known fields. It then reads the header into the game settings, the
 * civilization records into players, and the tile block through Tiles into plan tiles. Next come
 * the city slots, each joined to the trade state's city of the same slot, and finally the Caravans
 * and Freight from the unit table. sharedPlanWorld turns a throw from any of these steps into a
 * null pointer.
 */
#include "saved_plan_world.h"

#include <algorithm>
#include <array>
#include <string>

#include "calc/ledgerwick_error.h"
#include "game_numbers.h"
#include "human_player.h"
#include "map_tile_bytes.h"
#include "saved_trade_state.h"
#include "trade_record_fields.h"

namespace ledgerwick {
namespace {

// Header.
constexpr std::int64_t kWorldFlags = 20;
// Single bits of the 16-bit world flags word; readGame tests each one separately, so both size
// bits, or neither, may come out set.
constexpr std::uint16_t kLargeWorld = 0x0004;
constexpr std::uint16_t kSmallWorld = 0x0008;
constexpr std::uint16_t kNetworkGame = 0x0080;
constexpr std::int64_t kTurn = 28;
constexpr std::int64_t kDifficulty = 44;
constexpr std::int64_t kHumanPlayers = 47;
constexpr std::int64_t kRulesAdvanceCount = 62;
constexpr std::int64_t kResearchReference = 324;

// Civilization record.
constexpr int kAdvanceCount = 16;
constexpr int kFutureAdvances = 18;
// One treaty byte per other player, four bytes apart; readPlayers tests only the alliance bit, for
// every q, the player itself included.
constexpr int kTreatyWith = 32;  // + 4 x player
constexpr std::uint8_t kAlliance = 0x08;
constexpr int kAdvanceBits = 88;
// Nine bytes hold bits 0 to 71, so every number of kPlanAdvanceNumbers, the highest being 67,
// falls inside the span that hasGameBit reads.
constexpr int kAdvanceBitBytes = 9;  // up to advance 71

// Indexed by PlanAdvance.  The Corporation is 19: the standard rules list
// the advances alphabetically, and Conscription, Construction, The
// Corporation, Currency and Democracy fill 17-21 between Computers (16)
// and Economics (22).
constexpr std::array<int, kPlanAdvanceCount> kPlanAdvanceNumbers = {
    30,  // Flight
    38,  // Invention
    57,  // Navigation
    67,  // Railroad
    19,  // The Corporation
};

// City record.
constexpr int kX = 0;
constexpr int kY = 2;
constexpr int kOwner = 8;
constexpr int kSize = 9;
constexpr int kKnownBy = 12;  // bit p: player p knows the city
constexpr int kBaseTrade = 30;
constexpr int kImprovementBits = 52;
// Five bytes hold improvement bits 0 to 39; the Airport is bit 32 of them, and the Superhighways
// bit is read from the same span.
constexpr int kImprovementBitBytes = 5;  // up to the Airport
constexpr int kAirport = 32;
constexpr int kInUse = 84;  // four bytes, all 0 once the city is gone

// The plan's work grows with the square of the cities: a file with more
// records than any game keeps is refused, not planned.
constexpr int kMostCityRecords = 512;

constexpr int kOcean = index(TerrainType::Ocean);
// A home byte of 255 means the unit has no home city, and readTradeUnits stores it as -1.
constexpr int kNoHome = 255;

// An empty span gives false. This is used on the four in-use bytes of city and unit records, where
// all zero marks an empty slot.
bool anyNonZero(std::span<const std::uint8_t> bytes) {
  return std::any_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b != 0; });
}

// The map shape is copied from the format and everything else is read at fixed header offsets;
// estimated is left value-initialised.
PlanGame readGame(const ByteReader& bytes, const SavedGameFormat& format) {
  const auto flags = static_cast<std::uint16_t>(bytes.word(kWorldFlags, "world flags"));
  return {.doubledWidth = format.doubledWidth,
          .height = format.height,
          .flat = format.flat,
          .largeWorld = (flags & kLargeWorld) != 0,
          .smallWorld = (flags & kSmallWorld) != 0,
          .network = (flags & kNetworkGame) != 0,
          .turn = bytes.word(kTurn, "turn"),
          .difficulty = bytes.byte(kDifficulty, "difficulty"),
          .referencePlayer = bytes.byte(kResearchReference, "research reference"),
          .rulesAdvanceCount = bytes.word(kRulesAdvanceCount, "advance count of the rules"),
          .estimated = {}};
}

// Reads all kPlayerCount records, player 0 included. human is bit p of the header mask: with mask
// 0x22, players 1 and 5 are human. allies gets bit q when p's treaty byte for q carries the
// alliance flag.
std::vector<PlanPlayer> readPlayers(const ByteReader& bytes, const SavedGameFormat& format) {
  const std::uint8_t humans = bytes.byte(kHumanPlayers, "player mask");
  std::vector<PlanPlayer> players(kPlayerCount);
  for (int p = 0; p < kPlayerCount; ++p) {
    const std::int64_t record = format.civRecord(p);
    PlanPlayer& player = players[static_cast<std::size_t>(p)];
    player.advances = bytes.byte(record + kAdvanceCount, "civilization records");
    player.futureAdvances = bytes.byte(record + kFutureAdvances, "civilization records");
    player.human = (humans >> p) & 1;
    for (int q = 0; q < kPlayerCount; ++q) {
      if (bytes.byte(record + kTreatyWith + 4 * q, "civilization records") & kAlliance) player.allies |= 1u << q;
    }
    // The barbarians know nothing.
    if (p == 0) continue;
    // Each entry of knows comes from the game's number for that plan advance; player 0 skipped
    // this, so its knows stays at its default.
    const auto bits = bytes.bytes(record + kAdvanceBits, kAdvanceBitBytes, "civilization records");
    for (std::size_t a = 0; a < kPlanAdvanceNumbers.size(); ++a) player.knows[a] = hasGameBit(bits, kPlanAdvanceNumbers[a]);
  }
  return players;
}

// Reads the tile block the way the game addresses it. onMap guards every city position before at
// is called, and planTiles gives nothing for the odd widths that onMap refuses.
class Tiles {
 public:
  Tiles(const ByteReader& bytes, const SavedGameFormat& format)
      : width_(format.doubledWidth),
        height_(format.height),
        bytes_(bytes.bytes(format.tileBlock, std::int64_t{kTileBytes} * format.area, "map tiles")) {}

  // The game addresses a row by (width >> 1) tiles; only an even width
  // keeps that inside the tile block's own rows.
  bool onMap(int x, int y) const { return width_ % 2 == 0 && x >= 0 && x < width_ && y >= 0 && y < height_; }

  // Two columns share one stored tile: with width 80, (13, 2) is tile 40 × 2 + 6 = 86, and so is
  // (12, 2). There is no bounds check here, so callers must check onMap first.
  std::span<const std::uint8_t> at(int x, int y) const {
    const auto index = static_cast<std::size_t>((width_ >> 1) * y + (x >> 1));
    return bytes_.subspan(index * kTileBytes, kTileBytes);
  }

  // Gives one PlanTile per stored tile, in block order, or an empty vector for an odd width.
  std::vector<PlanTile> planTiles() const {
    std::vector<PlanTile> tiles;
    if (width_ % 2 != 0) return tiles;
    tiles.resize(bytes_.size() / kTileBytes);
    for (std::size_t t = 0; t < tiles.size(); ++t) {
      const auto tile = bytes_.subspan(t * kTileBytes, kTileBytes);
      const std::uint8_t improvements = tile[kTileImprovementByte];
      const auto bit = [&](std::uint8_t mask, std::uint8_t planBit) {
        return (improvements & mask) ? planBit : std::uint8_t{0};
      };
      // Land means any terrain code other than Ocean's, including codes that name no terrain; each
      // improvement flag is copied to its own plan bit.
      tiles[t].bits = static_cast<std::uint8_t>(
          ((tile[kTerrainByte] & kTerrainBits) != kOcean ? PlanTile::kLand : 0) | bit(kTileUnits, PlanTile::kUnits) |
          bit(kTileCity, PlanTile::kCity) | bit(kTileRoad, PlanTile::kRoad) | bit(kTileRailroad, PlanTile::kRailroad));
      // The owner is the high four bits of the owner byte, so it ranges from 0 to 15; seenBy keeps
      // the raw seen byte, one bit per player.
      tiles[t].owner = static_cast<std::uint8_t>(tile[kTileOwnerByte] >> 4);
      tiles[t].seenBy = tile[kSeenByte];
    }
    return tiles;
  }

 private:
  int width_;
  int height_;
  std::span<const std::uint8_t> bytes_;
};

// A byte of 0xFF reads as -1, so a bad route count or commodity fails the range checks below
// instead of passing as a large number.
std::int8_t signedByte(const ByteReader& bytes, std::int64_t position, const char* what) {
  return static_cast<std::int8_t>(bytes.byte(position, what));
}

// Nothing when the routes cannot be what the game keeps: a count outside
// 0-3, or a commodity that is neither a good nor food.
std::optional<std::vector<PlanRoute>> readRoutes(const ByteReader& bytes, std::int64_t record) {
  // With a count of 2, the commodities are read at kRouteCommodity and +1, and the partner words
  // at kRoutePartner and +2.
  const int count = signedByte(bytes, record + kRouteCount, "city table");
  if (count < 0 || count > kMaxRoutes) return std::nullopt;
  std::vector<PlanRoute> routes;
  for (int r = 0; r < count; ++r) {
    const std::int8_t commodity = signedByte(bytes, record + kRouteCommodity + r, "city table");
    // A single bad commodity drops all of the city's routes, and readCity then drops the city
    // itself.
    if (commodity < kFoodSupplies || commodity >= kCommodityCount) return std::nullopt;
    routes.push_back({commodity, bytes.word(record + kRoutePartner + 2 * r, "city table")});
  }
  return routes;
}

// Each test runs before the reads that depend on it. The in-use bytes come first, then owner and
// position, and at(x, y) is reached only on the map. A slot without stored lists or readable
// routes also gives nothing.
std::optional<PlanCity> readCity(const ByteReader& bytes, const SavedGameFormat& format, const Tiles& tiles,
                                 const GameCity& trade, int slot) {
  const std::int64_t record = format.cityRecord(slot);
  if (!anyNonZero(bytes.bytes(record + kInUse, 4, "city table"))) return std::nullopt;
  const int owner = bytes.byte(record + kOwner, "city table");
  const int x = bytes.word(record + kX, "city table");
  const int y = bytes.word(record + kY, "city table");
  if (owner >= kPlayerCount || !tiles.onMap(x, y) || !trade.stored) return std::nullopt;
  std::optional<std::vector<PlanRoute>> routes = readRoutes(bytes, record);
  if (!routes) return std::nullopt;

  PlanCity city;
  city.owner = owner;
  city.x = x;
  city.y = y;
  // The landmass is the continent byte of the city's own tile.
  city.landmass = tiles.at(x, y)[kContinentByte];
  city.size = bytes.byte(record + kSize, "city table");
  city.baseTrade = bytes.word(record + kBaseTrade, "city table");
  city.lists = *trade.stored;
  city.routes = std::move(*routes);
  const auto improvements = bytes.bytes(record + kImprovementBits, kImprovementBitBytes, "city table");
  city.airport = hasGameBit(improvements, kAirport);
  city.superhighways = hasGameBit(improvements, kImprovementNumbers[index(ImprovementFlag::Superhighway)]);
  // The owner always knows its own city, whatever the record's bit for it says.
  city.knownBy = bytes.byte(record + kKnownBy, "city table") | (1u << owner);
  return city;
}

// Keeps every in-use unit whose type is Caravan or Freight and whose owner is a player; the cargo
// and the position are copied without checks.
std::vector<PlanUnit> readTradeUnits(const ByteReader& bytes, const SavedGameFormat& format) {
  std::vector<PlanUnit> units;
  for (int u = 0; u < format.unitCount; ++u) {
    const std::int64_t record = format.unitTable + std::int64_t{u} * format.unitRecordSize;
    if (!anyNonZero(bytes.bytes(record + kUnitInUse, 4, "unit table"))) continue;
    const int type = bytes.byte(record + kUnitType, "unit table");
    const int owner = bytes.byte(record + kUnitOwner, "unit table");
    if (std::find(kTradeUnitTypes.begin(), kTradeUnitTypes.end(), type) == kTradeUnitTypes.end() || owner >= kPlayerCount) continue;
    const int home = bytes.byte(record + kUnitHome, "unit table");
    units.push_back({.owner = owner,
                     .type = type == kFreightType ? TradeUnit::Freight : TradeUnit::Caravan,
                     .commodity = signedByte(bytes, record + kUnitCargo, "unit table"),
                     .home = home == kNoHome ? -1 : home,
                     .x = bytes.word(record + kUnitX, "unit table"),
                     .y = bytes.word(record + kUnitY, "unit table")});
  }
  return units;
}

}  // namespace

// The trade state runs first, so an unknown layout returns nothing before the city count is
// tested; its per-slot cities also supply the stored lists that readCity requires.
std::optional<PlanWorld> readPlanWorld(const ByteReader& bytes, const SavedGameFormat& format) {
  const std::optional<SavedTradeState> trade = readSavedTradeState(bytes, format);
  if (!trade) return std::nullopt;
  // This refusal is a throw, not a return of nothing, so sharedPlanWorld yields a null pointer for
  // it too.
  if (format.cityCount > kMostCityRecords) {
    throw LedgerwickError("the saved game has " + std::to_string(format.cityCount) +
                          " city records, more than the " + std::to_string(kMostCityRecords) +
                          " a caravan plan takes");
  }
  PlanWorld world;
  world.game = readGame(bytes, format);
  world.players = readPlayers(bytes, format);
  const Tiles tiles(bytes, format);
  world.tiles = tiles.planTiles();
  // There is one entry per slot, kept even when the slot is dropped, so a route's partner number
  // indexes this vector directly.
  world.cities.resize(static_cast<std::size_t>(format.cityCount));
  for (int slot = 0; slot < format.cityCount; ++slot) {
    world.cities[static_cast<std::size_t>(slot)] =
        readCity(bytes, format, tiles, trade->cities[static_cast<std::size_t>(slot)], slot);
  }
  // The owner of a route knows its partner, though the game does not always
  // mark it so (a partner can show nobody knowing it).
  for (const std::optional<PlanCity>& city : world.cities) {
    if (!city) continue;
    for (const PlanRoute& route : city->routes) {
      // A partner outside the table, or in a dropped slot, is skipped. For example, a route of
      // player 3's city naming slot 12 adds bit 3 to slot 12's knownBy.
      if (route.partner >= 0 && route.partner < format.cityCount && world.cities[static_cast<std::size_t>(route.partner)]) {
        world.cities[static_cast<std::size_t>(route.partner)]->knownBy |= 1u << city->owner;
      }
    }
  }
  world.units = readTradeUnits(bytes, format);
  return world;
}

// The format is read from the same reader, so a short header throws here as well.
std::optional<PlanWorld> readPlanWorld(std::span<const std::uint8_t> bytes) {
  const ByteReader reader(bytes);
  return readPlanWorld(reader, readSavedGameFormat(reader));
}

// A LedgerwickError from either reader, or a layout the plan cannot read, gives a null pointer;
// other exceptions pass through.
std::shared_ptr<const PlanWorld> sharedPlanWorld(std::span<const std::uint8_t> bytes) {
  try {
    if (auto world = readPlanWorld(bytes)) return std::make_shared<const PlanWorld>(std::move(*world));
  } catch (const LedgerwickError&) {
  }
  return nullptr;
}

}  // namespace ledgerwick
