/*
 * Builds, for each slot of the city table, the goods lists the game stored, their recompute
 * schedule, and the inputs its rule needs to recompute them. Facts shared by all cities are read
 * once into GameFacts. These are each player's advances and tribe, whether anyone knows
 * Combustion, the owner that cathedralOwner returns (kept as michelangeloOwner), and the map size.
 * The true map census and the per-slot carried goods are prepared before the slot loop. Each slot
 * then gets its lists, a schedule only when the player mask is non-zero, and rule inputs or
 * nothing.
 */
#include "saved_trade_state.h"

#include <algorithm>
#include <array>
#include <bit>

#include "carried_goods.h"
#include "game_numbers.h"
#include "saved_players.h"
#include "true_map_census.h"

namespace ledgerwick {
namespace {

// Header.
constexpr std::int64_t kTurn = 28;
constexpr std::int64_t kCheatSwitch = 43;
constexpr std::int64_t kPlayerMask = 47;
// One byte per advance number; any non-zero byte means some player knows that advance, and this is
// how combustionInGame is decided.
constexpr std::int64_t kAdvanceKnownBy = 166;  // + advance: bit p set when player p knows it

// City record.
constexpr int kX = 0;
constexpr int kY = 2;
constexpr int kFlagsThirdByte = 6;               // bits 16-23 of the 32-bit flags at +4
// Byte 6 of the record holds bits 16 to 23 of the flags at +4, so 0x02 in that byte is bit 17 of
// the whole word.
constexpr std::uint8_t kRecomputePending = 0x02;  // bit 17
constexpr int kOwner = 8;
constexpr int kSize = 9;
constexpr int kBuildingBits = 52;
constexpr int kBuildingBitBytes = 4;
constexpr int kStoredLists = 59;  // three supplies, then three demands

// Civilization record.
constexpr int kTribe = 6;
constexpr int kAdvanceCount = 16;
constexpr int kAdvanceBits = 88;
constexpr int kAdvanceBitBytes = 9;  // up to advance 71

constexpr int kBarbarians = 0;

// Only layout classes 1 and 2 keep the stored lists; any other class makes readSavedTradeState
// return nothing.
bool listsAreKnown(std::uint16_t version) {
  const int layout = versionClass(version);
  return layout == 1 || layout == 2;
}

std::int8_t signedByte(const ByteReader& bytes, std::int64_t position) {
  return static_cast<std::int8_t>(bytes.byte(position, "city table"));
}

// Zero-initialised, so player 0's Owner keeps every advance false while its count and tribe are
// still read.
struct Owner {
  std::uint8_t advanceCount = 0;
  std::int16_t tribe = 0;
  std::array<bool, kTechFlagCount> advances{};
};

std::array<Owner, kPlayerCount> readOwners(const ByteReader& bytes, const SavedGameFormat& format) {
  std::array<Owner, kPlayerCount> owners{};
  for (int player = 0; player < kPlayerCount; ++player) {
    const std::int64_t record = format.civRecord(player);
    Owner& owner = owners[static_cast<std::size_t>(player)];
    owner.advanceCount = bytes.byte(record + kAdvanceCount, "civilization records");
    owner.tribe = bytes.word(record + kTribe, "civilization records");
    // The game scores barbarian cities as knowing no advance.
    if (player == kBarbarians) continue;
    const auto bits = bytes.bytes(record + kAdvanceBits, kAdvanceBitBytes, "civilization records");
    for (std::size_t flag = 0; flag < kAdvanceNumbers.size(); ++flag) {
      owner.advances[flag] = hasGameBit(bits, kAdvanceNumbers[flag]);
    }
  }
  return owners;
}

// Supplies are the first three bytes and demands the next three. Each entry, read as signed, must
// lie strictly between -kCommodityCount and kCommodityCount; a single entry outside makes all six
// lists unreadable.
std::optional<GameLists> storedLists(const ByteReader& bytes, std::int64_t record) {
  const auto stored = bytes.bytes(record + kStoredLists, 6, "city table");
  GameLists lists;
  for (std::size_t k = 0; k < 3; ++k) {
    lists.supply[k] = static_cast<std::int8_t>(stored[k]);
    lists.demand[k] = static_cast<std::int8_t>(stored[3 + k]);
  }
  const auto namesCommodity = [](std::int8_t entry) { return entry > -kCommodityCount && entry < kCommodityCount; };
  if (!std::all_of(lists.supply.begin(), lists.supply.end(), namesCommodity) ||
      !std::all_of(lists.demand.begin(), lists.demand.end(), namesCommodity)) {
    return std::nullopt;
  }
  return lists;
}

// What every city's rule reads alike.
struct GameFacts {
  std::array<Owner, kPlayerCount> owners;
  bool combustionInGame;
  int michelangeloOwner;
  std::uint16_t width;
  std::uint16_t height;
};

// Gives nothing when the owner byte, read as signed, is negative or not a player, when the slot's
// carried goods are unreadable, or when the census cannot score (x, y). The owner is tested first
// because it indexes game.owners.
std::optional<GameRuleInputs> ruleInputs(const ByteReader& bytes, const SavedGameFormat& format, const GameFacts& game,
                                         const TrueMapCensus& map, const CarriedGoods& carried, int slot) {
  const std::int64_t record = format.cityRecord(slot);
  const int owner = signedByte(bytes, record + kOwner);
  if (owner < 0 || owner >= kPlayerCount || !carried.readable) return std::nullopt;
  GameRuleInputs in;
  const int x = bytes.word(record + kX, "city table");
  const int y = bytes.word(record + kY, "city table");
  if (!map.countCity(x, y, in)) return std::nullopt;
  in.x = static_cast<std::uint16_t>(x);
  in.y = static_cast<std::uint16_t>(y);
  in.width = game.width;
  in.height = game.height;
  in.size = signedByte(bytes, record + kSize);
  in.slot = static_cast<std::int16_t>(slot);
  const Owner& civ = game.owners[static_cast<std::size_t>(owner)];
  in.advanceCount = civ.advanceCount;
  in.tribe = civ.tribe;
  in.advances = civ.advances;
  in.combustionInGame = game.combustionInGame;
  // Four bytes cover improvement bits 0 to 31, and every number of kImprovementNumbers is read
  // from them.
  const auto bits = bytes.bytes(record + kBuildingBits, kBuildingBitBytes, "city table");
  for (std::size_t flag = 0; flag < kImprovementNumbers.size(); ++flag) {
    in.buildings[flag] = hasGameBit(bits, kImprovementNumbers[flag]);
  }
  in.michelangelo = game.michelangeloOwner == owner;
  in.carriedOut = carried.out;
  in.carriedIn = carried.in;
  return in;
}

}  // namespace

std::optional<SavedTradeState> readSavedTradeState(const ByteReader& bytes, const SavedGameFormat& format) {
  if (!listsAreKnown(format.version)) return std::nullopt;

  const GameFacts game{
      readOwners(bytes, format),
      bytes.byte(kAdvanceKnownBy + kAdvanceNumbers[index(TechFlag::Combustion)], "header") != 0,
      SavedPlayers(bytes, format, kBarbarians).cathedralOwner(),  // the human player plays no part here
      static_cast<std::uint16_t>(format.doubledWidth),
      static_cast<std::uint16_t>(format.height),
  };
  const TrueMapCensus map(bytes, format);
  const std::vector<CarriedGoods> carried = readCarriedGoods(bytes, format);

  // With mask 0x22, bit_width gives 6 and the human player is 5. A zero mask would give -1, so
  // schedules are computed only for a non-zero mask.
  const std::uint8_t mask = bytes.byte(kPlayerMask, "player mask");
  ScheduleFacts schedule{.turn = bytes.word(kTurn, "turn"),
                         .humanPlayer = std::bit_width(mask) - 1,  // the highest player of the mask
                         .cheatSwitch = bytes.byte(kCheatSwitch, "cheat switch") != 0};

  SavedTradeState state;
  state.turn = schedule.turn;
  state.cities.resize(static_cast<std::size_t>(format.cityCount));
  for (int slot = 0; slot < format.cityCount; ++slot) {
    const std::int64_t record = format.cityRecord(slot);
    GameCity& city = state.cities[static_cast<std::size_t>(slot)];
    // Owner and stored lists are kept for every slot, even when the rule inputs below are nothing.
    city.owner = signedByte(bytes, record + kOwner);
    city.stored = storedLists(bytes, record);
    if (mask != 0) {
      // schedule is shared across slots. Each pass overwrites slot, owner and flagged, while turn,
      // humanPlayer and cheatSwitch stay fixed.
      schedule.slot = slot;
      schedule.owner = city.owner;
      schedule.flagged = (bytes.byte(record + kFlagsThirdByte, "city table") & kRecomputePending) != 0;
      city.schedule = recomputeSchedule(schedule);
    }
    // carried is indexed by slot, the same order as the city table.
    city.ruleInputs = ruleInputs(bytes, format, game, map, carried[static_cast<std::size_t>(slot)], slot);
  }
  return state;
}

// The format is read from the same reader, so a short header throws from here too.
std::optional<SavedTradeState> readSavedTradeState(std::span<const std::uint8_t> bytes) {
  const ByteReader reader(bytes);
  return readSavedTradeState(reader, readSavedGameFormat(reader));
}

}  // namespace ledgerwick
