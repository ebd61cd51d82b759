/*
 * Reads a saved game's bytes into a SavedGame. readSavedGameFormat first fixes and checks the
 * positions of the version's layout. Then the header fields, the wonder table, the civilization
 * records, the map, the city table and, for versions 40 to 44 only, the unit table are read at
 * fixed offsets from those positions. Every field keeps the game's encoding; only the city name
 * becomes text, and only through cityNameOf. Header offsets count from the start of the file; the
 * other offsets count from the start of one record.
 */
#include <algorithm>
#include <string_view>

#include "byte_reader.h"
#include "core/trade_types.h"
#include "core/utf8_text.h"
#include "files/cp1252.h"
#include "map_tile_bytes.h"
#include "saved_game.h"
#include "saved_game_format.h"

namespace ledgerwick {
namespace {

// Header.
constexpr std::int64_t kWorldFlags = 20;
constexpr std::int64_t kTurn = 28;
constexpr std::int64_t kCheatSwitch = 43;
constexpr std::int64_t kDifficulty = 44;
constexpr std::int64_t kPlayerMask = 47;
constexpr std::int64_t kRulesAdvanceCount = 62;
// One byte per advance follows, kAdvanceTableSize of them, so advance 10's byte is at 176.
constexpr std::int64_t kAdvanceKnownBy = 166;  // + advance
constexpr std::int64_t kResearchReference = 324;

// Civilization record.
constexpr int kTreasury = 2;
// Offsets within one civilization record, which starts at SavedGameFormat::civRecord(player).
constexpr int kTribe = 6;
constexpr int kBeakers = 8;
constexpr int kResearching = 10;
constexpr int kAdvanceCount = 16;
constexpr int kFutureAdvances = 18;
// Visibility and treaty bytes interleave in steps of four: for player 3 they lie at 42 and 44 of
// the record.
constexpr int kVisibilityOf = 30;  // + 4 x player
constexpr int kTreatyWith = 32;    // + 4 x player
constexpr int kAdvanceBits = 88;

// City record.
constexpr int kCityX = 0;
// Offsets within one city record, which starts at SavedGameFormat::cityRecord(slot). kBaseTrade
// and the fields from kRouteCount on are read only for layouts whose trade fields are known.
constexpr int kCityY = 2;
constexpr int kFlagsThirdByte = 6;
constexpr int kOwner = 8;
constexpr int kOwnerSize = 9;
constexpr int kKnownBy = 12;
// Player p's byte is 13 + p, so players 1 to 7 use bytes 14 to 20, and player 0's size follows at
// 21.
constexpr int kSizeKnownBy = 13;    // + player 1-7
constexpr int kBarbarianSize = 21;  // the size player 0 sees
constexpr int kBaseTrade = 30;
constexpr int kName = 32;
constexpr int kImprovementBits = 52;
constexpr int kRouteCount = 58;
constexpr int kStoredLists = 59;
constexpr int kRouteCommodity = 65;  // + route
// One commodity byte per route sits at 65 to 67, then one partner word per route at 68, 70 and 72.
constexpr int kRoutePartner = 68;    // + 2 x route
constexpr int kCityInUse = 84;       // four bytes, all 0 once the city is gone

// Unit record.
constexpr int kUnitX = 0;
// Offsets within one unit record.
constexpr int kUnitY = 2;
constexpr int kUnitType = 6;
constexpr int kUnitOwner = 7;
constexpr int kUnitCargo = 13;
constexpr int kUnitHome = 16;
constexpr int kUnitId = 26;
// The in-use test starts at the unit's number itself and covers bytes 26 to 29, so a unit with a
// non-zero number always reads as in use.
constexpr int kUnitInUse = 26;  // the number and the bytes after it, all 0 once the unit is gone

// The continent table: an entry of 16 bytes per body, its first word the
// body's land tiles.
constexpr int kBodyEntryBytes = 16;

// True when at least one byte is non-zero; an empty span gives false.
bool anyNonZero(std::span<const std::uint8_t> bytes) {
  return std::any_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b != 0; });
}

// Copies from.size() bytes into the front of to, casting each byte to T, so 0xFF becomes -1 for
// std::int8_t. Every caller passes exactly N bytes, since more would write past the array.
template <std::size_t N, typename T>
void copyBytes(std::span<const std::uint8_t> from, std::array<T, N>& to) {
  std::transform(from.begin(), from.end(), to.begin(), [](std::uint8_t b) { return static_cast<T>(b); });
}

// Version classes 1 and 2 are versions 40 to 44, the layouts with 32-byte unit records and 88-byte
// city records.
bool tradeFieldsAreKnown(std::uint16_t version) {
  const int layout = versionClass(version);
  return layout == 1 || layout == 2;
}

// Builds the map from three blocks located by the format. The tile block gives six bytes per tile,
// of which byte 2 is not read. The view block gives one layer per player, and the body table gives
// the first word of each entry.
SavedGameMap readMap(const ByteReader& bytes, const SavedGameFormat& format) {
  SavedGameMap map;
  map.doubledWidth = format.doubledWidth;
  map.halfWidth = format.halfWidth;
  map.height = format.height;
  map.flat = format.flat;
  map.resourceSeed = format.resourceSeed;
  const auto tiles = bytes.bytes(format.tileBlock, std::int64_t{kTileBytes} * format.area, "map tiles");
  map.tiles.resize(static_cast<std::size_t>(format.area));
  for (std::size_t t = 0; t < map.tiles.size(); ++t) {
    const auto tile = tiles.subspan(t * kTileBytes, kTileBytes);
    map.tiles[t] = {.terrain = tile[kTerrainByte],
                    .improvements = tile[kTileImprovementByte],
                    .body = tile[kContinentByte],
                    .seenBy = tile[kSeenByte],
                    .owner = tile[kTileOwnerByte]};
  }
  // Block 1 holds layers for players 1 to 7 only.
  for (int player = 1; player < kPlayerCount; ++player) {
    // Layers run in player order with none for player 0, so player p's layer starts p - 1 layers
    // in: player 3's is at viewBlock + 2 x area. views[0] stays empty.
    const auto view = bytes.bytes(format.viewBlock + std::int64_t{player - 1} * format.area, format.area,
                                  "map view of the human player");
    map.views[static_cast<std::size_t>(player)].assign(view.begin(), view.end());
  }
  const auto bodies = bytes.bytes(format.bodyTable, kBodyCount * kBodyEntryBytes, "continent table");
  for (std::size_t body = 0; body < map.bodySizes.size(); ++body) {
    const auto entry = bodies.subspan(body * kBodyEntryBytes, 2);
    // The low byte comes first: bytes 0x2C, 0x01 give 300.
    map.bodySizes[body] = static_cast<std::int16_t>(entry[0] | (entry[1] << 8));
  }
  return map;
}

// Reads one civilization record at its absolute offset, keeping each field as stored; only the
// beakers word is reinterpreted as unsigned.
SavedCiv readCiv(const ByteReader& bytes, std::int64_t record) {
  constexpr std::string_view kWhat = "civilization records";
  SavedCiv civ;
  civ.treasury = bytes.longWord(record + kTreasury, kWhat);
  civ.tribe = bytes.word(record + kTribe, kWhat);
  civ.beakers = static_cast<std::uint16_t>(bytes.word(record + kBeakers, kWhat));
  civ.researching = bytes.byte(record + kResearching, kWhat);
  civ.advanceCount = bytes.byte(record + kAdvanceCount, kWhat);
  civ.futureAdvances = bytes.byte(record + kFutureAdvances, kWhat);
  for (int q = 0; q < kPlayerCount; ++q) {
    civ.visibility[static_cast<std::size_t>(q)] = bytes.byte(record + kVisibilityOf + 4 * q, kWhat);
    civ.treaties[static_cast<std::size_t>(q)] = bytes.byte(record + kTreatyWith + 4 * q, kWhat);
  }
  copyBytes(bytes.bytes(record + kAdvanceBits, kAdvanceBitBytes, kWhat), civ.advanceBits);
  return civ;
}

// Reads the fields that every layout holds, then stops for layouts whose trade fields are unknown.
// Those records keep zero trade fields and inUse false.
SavedCity readCity(const ByteReader& bytes, std::int64_t record, bool tradeFieldsKnown) {
  constexpr std::string_view kWhat = "city table";
  SavedCity city;
  city.x = bytes.word(record + kCityX, kWhat);
  city.y = bytes.word(record + kCityY, kWhat);
  city.flagsThirdByte = bytes.byte(record + kFlagsThirdByte, kWhat);
  city.owner = bytes.byte(record + kOwner, kWhat);
  city.size = bytes.byte(record + kOwnerSize, kWhat);
  city.knownBy = bytes.byte(record + kKnownBy, kWhat);
  city.sizeSeenBy[0] = bytes.byte(record + kBarbarianSize, kWhat);
  for (int player = 1; player < kPlayerCount; ++player) {
    city.sizeSeenBy[static_cast<std::size_t>(player)] = bytes.byte(record + kSizeKnownBy + player, kWhat);
  }
  copyBytes(bytes.bytes(record + kName, static_cast<std::int64_t>(city.name.size()), kWhat), city.name);
  copyBytes(bytes.bytes(record + kImprovementBits, static_cast<std::int64_t>(city.improvementBits.size()), kWhat),
            city.improvementBits);
  // Records of the other layouts are 84 bytes long, so in-use bytes at 84 to 87 would lie in the
  // next record.
  if (!tradeFieldsKnown) return city;
  city.baseTrade = bytes.word(record + kBaseTrade, kWhat);
  city.routeCount = static_cast<std::int8_t>(bytes.byte(record + kRouteCount, kWhat));
  copyBytes(bytes.bytes(record + kStoredLists, static_cast<std::int64_t>(city.storedLists.size()), kWhat),
            city.storedLists);
  copyBytes(bytes.bytes(record + kRouteCommodity, static_cast<std::int64_t>(city.routeCommodities.size()), kWhat),
            city.routeCommodities);
  for (std::size_t r = 0; r < city.routePartners.size(); ++r) {
    city.routePartners[r] = bytes.word(record + kRoutePartner + 2 * static_cast<std::int64_t>(r), kWhat);
  }
  // Any non-zero byte among the four marks the slot as holding a city.
  city.inUse = anyNonZero(bytes.bytes(record + kCityInUse, 4, kWhat));
  return city;
}

// Called only for versions 40 to 44, whose unit records are 32 bytes long, so every byte read, up
// to 29, lies inside one record.
SavedUnit readUnit(const ByteReader& bytes, std::int64_t record) {
  constexpr std::string_view kWhat = "unit table";
  return {.x = bytes.word(record + kUnitX, kWhat),
          .y = bytes.word(record + kUnitY, kWhat),
          .type = bytes.byte(record + kUnitType, kWhat),
          .owner = bytes.byte(record + kUnitOwner, kWhat),
          .cargo = static_cast<std::int8_t>(bytes.byte(record + kUnitCargo, kWhat)),
          .home = bytes.byte(record + kUnitHome, kWhat),
          .id = static_cast<std::uint16_t>(bytes.word(record + kUnitId, kWhat)),
          .inUse = anyNonZero(bytes.bytes(record + kUnitInUse, 4, kWhat))};
}

}  // namespace

// Compares the first eight bytes with the letters of CIVILIZE; a span shorter than eight bytes is
// never taken as a saved game.
bool startsLikeSavedGame(std::span<const std::uint8_t> bytes) {
  constexpr std::string_view kHeader = "CIVILIZE";
  return bytes.size() >= kHeader.size() &&
         std::equal(kHeader.begin(), kHeader.end(), bytes.begin(),
                    [](char expected, std::uint8_t byte) { return static_cast<std::uint8_t>(expected) == byte; });
}

SavedGame readSavedGame(std::span<const std::uint8_t> data) {
  const ByteReader bytes(data);
  // The format is read first. It throws when the map or the city table does not fit, and it gives
  // every offset used below.
  const SavedGameFormat format = readSavedGameFormat(bytes);

  SavedGame game;
  game.version = format.version;
  game.tradeFieldsKnown = tradeFieldsAreKnown(format.version);
  game.playerMask = bytes.byte(kPlayerMask, "player mask");
  game.worldFlags = static_cast<std::uint16_t>(bytes.word(kWorldFlags, "world flags"));
  game.turn = bytes.word(kTurn, "turn");
  game.cheatSwitch = bytes.byte(kCheatSwitch, "cheat switch");
  game.difficulty = bytes.byte(kDifficulty, "difficulty");
  game.rulesAdvanceCount = bytes.word(kRulesAdvanceCount, "advance count of the rules");
  game.researchReference = bytes.byte(kResearchReference, "research reference");
  // One byte per advance of the standard rules, copied as is.
  copyBytes(bytes.bytes(kAdvanceKnownBy, kAdvanceTableSize, "header"), game.advanceKnownBy);
  for (int k = 0; k < wonder::kCount; ++k) {
    // Wonder k's city slot is the k-th word of the table. It may name no slot, and wonderOwner
    // allows for that.
    game.wonderCities[static_cast<std::size_t>(k)] = bytes.word(format.wonderTable + 2 * k, "wonder table");
  }
  game.wonderFlag = bytes.byte(format.wonderFlag, "wonder flag");
  for (int player = 0; player < kPlayerCount; ++player) {
    game.civs[static_cast<std::size_t>(player)] = readCiv(bytes, format.civRecord(player));
  }
  game.map = readMap(bytes, format);
  game.cities.reserve(static_cast<std::size_t>(format.cityCount));
  // Every slot is kept, used or not, so a position in cities stays the game's slot number that
  // wonder entries refer to.
  for (int slot = 0; slot < format.cityCount; ++slot) {
    game.cities.push_back(readCity(bytes, format.cityRecord(slot), game.tradeFieldsKnown));
  }
  // Other layouts keep records too short for the fields read here.
  if (game.tradeFieldsKnown) {
    game.units.reserve(static_cast<std::size_t>(format.unitCount));
    // Units are found by offset alone. The format's check on the city table also covers the end of
    // the unit table, because the city table begins where the unit table ends.
    for (int unit = 0; unit < format.unitCount; ++unit) {
      game.units.push_back(readUnit(bytes, format.unitTable + std::int64_t{unit} * format.unitRecordSize));
    }
  }
  return game;
}

int SavedGame::wonderOwner(int wonder) const {
  // city gives null for a negative or out-of-range slot, and such an entry returns -1; otherwise
  // the result is the owner byte, 0 to 255.
  const SavedCity* holder = city(wonderCities[static_cast<std::size_t>(wonder)]);
  return holder ? holder->owner : -1;
}

std::optional<int> civOfPlayer(const SavedGame& game, int player) {
  if (player == 0) return index(Civ::Barbarians);
  // Only the tribe's low byte counts: a tribe of 0x0103 gives 3. Positions past the Barbarians'
  // index name no civilization.
  const int tribe = game.civs[static_cast<std::size_t>(player)].tribe & 0xFF;
  return tribe <= index(Civ::Barbarians) ? std::optional(tribe) : std::nullopt;
}

// The game offers no way to type a control character, so one comes from a
// damaged file and is left out.
std::string cityNameOf(const SavedCity& city) {
  // Without a NUL, all 16 bytes form the name. The bytes are decoded from Windows-1252 before
  // control characters are dropped.
  const auto end = std::find(city.name.begin(), city.name.end(), std::uint8_t{0});
  return withoutControlCharacters(cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(city.name.data()),
                                                                static_cast<std::size_t>(end - city.name.begin()))));
}

}  // namespace ledgerwick
