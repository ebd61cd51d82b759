/*
 * Builds one GameCity per record of the city table, holding its owner, its stored supply and
 * demand lists, its recompute schedule, and the rule inputs and forecast. readSavedTradeState
 * first gathers the facts every city shares into GameFacts: each player's advances and tribe,
 * whether Combustion is known anywhere, the Michelangelo owner and the map size. It also builds a
 * TrueMapCensus over the map and reads the carried goods. It then walks the city table once. For
 * each city, ruleInputs joins those shared facts with that city's record, map census and carried
 * goods; a city it cannot score keeps no inputs and no forecast.
 */
#include "saved_trade_state.h"

#include <algorithm>
#include <array>
#include <bit>

#include "carried_goods.h"
#include "good_bytes.h"
#include "files/saved_game/game_bits.h"
#include "rules/advances.h"
#include "rules/improvements.h"
#include "rules/players.h"
#include "rules/wonders.h"
#include "true_map_census.h"

namespace ledgerwick {
namespace {

constexpr std::uint8_t kRecomputePending = 0x02;  // bit 17 of the city's flags

// The facts about one player that the rule reads. They are copied once per player, and every city
// of that owner takes the same copy.
struct Owner {
  std::uint8_t advanceCount = 0;
  std::int16_t tribe = 0;
  std::array<bool, kTechFlagCount> advances{};
};

std::array<Owner, kPlayerCount> readOwners(const SavedGame& game) {
  std::array<Owner, kPlayerCount> owners{};
  for (int player = 0; player < kPlayerCount; ++player) {
    const SavedCiv& civ = game.civs[static_cast<std::size_t>(player)];
    Owner& owner = owners[static_cast<std::size_t>(player)];
    // Count and tribe are copied for every player, barbarians too; the skip below only leaves the
    // barbarians' advance flags all false.
    owner.advanceCount = civ.advanceCount;
    owner.tribe = civ.tribe;
    // The game scores barbarian cities as knowing no advance.
    if (player == kBarbarians) continue;
    for (std::size_t flag = 0; flag < advance::kByFlag.size(); ++flag) {
      owner.advances[flag] = hasGameBit(civ.advanceBits, advance::kByFlag[flag]);
    }
  }
  return owners;
}

// What every city's rule reads alike.
struct GameFacts {
  std::array<Owner, kPlayerCount> owners;
  bool combustionInGame;
  int michelangeloOwner;
  std::uint16_t width;
  std::uint16_t height;
};

// Returns nothing, so the city gets no forecast, when the owner byte read as signed lies outside 0
// to kPlayerCount-1, when the carried goods are unreadable, or when the census refuses the city's
// tile. For example, an owner byte of 0xFF reads as -1 and is refused.
std::optional<GameRuleInputs> ruleInputs(const SavedCity& record, const GameFacts& game, const TrueMapCensus& map,
                                         const CarriedGoods& carried, int slot) {
  const int owner = static_cast<std::int8_t>(record.owner);
  if (owner < 0 || owner >= kPlayerCount || !carried.readable) return std::nullopt;
  GameRuleInputs in;
  // countCity fills the continent, terrain, rivers and roads; the lines below set every other
  // input.
  if (!map.countCity(record.x, record.y, in)) return std::nullopt;
  in.x = static_cast<std::uint16_t>(record.x);
  in.y = static_cast<std::uint16_t>(record.y);
  in.width = game.width;
  in.height = game.height;
  in.size = static_cast<std::int8_t>(record.size);
  in.slot = static_cast<std::int16_t>(slot);
  const Owner& civ = game.owners[static_cast<std::size_t>(owner)];
  in.advanceCount = civ.advanceCount;
  in.tribe = civ.tribe;
  in.advances = civ.advances;
  in.combustionInGame = game.combustionInGame;
  for (std::size_t flag = 0; flag < improvement::kByFlag.size(); ++flag) {
    in.buildings[flag] = hasGameBit(record.improvementBits, improvement::kByFlag[flag]);
  }
  // True only for the cities of the player the game records as owning Michelangelo's.
  in.michelangelo = game.michelangeloOwner == owner;
  in.carriedOut = carried.out;
  in.carriedIn = carried.in;
  return in;
}

}  // namespace

std::optional<SavedTradeState> readSavedTradeState(const SavedGame& game) {
  if (!game.tradeFieldsKnown) return std::nullopt;

  // Combustion counts as in the game when any player is recorded as knowing it, whoever that is.
  const GameFacts facts{
      readOwners(game),
      game.advanceKnownBy[static_cast<std::size_t>(advance::kByFlag[index(TechFlag::Combustion)])] != 0,
      game.wonderOwner(wonder::kMichelangelos),
      static_cast<std::uint16_t>(game.map.doubledWidth),
      static_cast<std::uint16_t>(game.map.height),
  };
  // The census keeps a reference to game.map, so it lives no longer than game.
  const TrueMapCensus map(game.map);
  // Read below by city slot, one entry for each record of the city table.
  const std::vector<CarriedGoods> carried = readCarriedGoods(game);

  // Example: mask 0x06 (players 1 and 2) gives a bit_width of 3, so the human player is 2.
  const std::uint8_t mask = game.playerMask;
  ScheduleFacts schedule{.turn = game.turn,
                         .humanPlayer = std::bit_width(mask) - 1,  // the highest player of the mask
                         .cheatSwitch = game.cheatSwitch != 0};

  SavedTradeState state;
  state.turn = schedule.turn;
  state.cities.resize(game.cities.size());
  for (int slot = 0; slot < static_cast<int>(game.cities.size()); ++slot) {
    const SavedCity& record = game.cities[static_cast<std::size_t>(slot)];
    GameCity& city = state.cities[static_cast<std::size_t>(slot)];
    city.owner = static_cast<std::int8_t>(record.owner);
    // A record whose stored byte names no commodity keeps no lists, but it is still scored below.
    city.stored = storedListsOf(record);
    // With an empty mask, bit_width gives 0 and no human player exists, so the cities keep no
    // schedule.
    if (mask != 0) {
      // One schedule is reused for every city: slot, owner and flagged are overwritten on each
      // pass, while turn, humanPlayer and cheatSwitch stay.
      schedule.slot = slot;
      schedule.owner = city.owner;
      schedule.flagged = (record.flagsThirdByte & kRecomputePending) != 0;
      city.schedule = recomputeSchedule(schedule);
    }
    city.ruleInputs = ruleInputs(record, facts, map, carried[static_cast<std::size_t>(slot)], slot);
    if (city.ruleInputs) city.forecast = gameRule(*city.ruleInputs);
  }
  return state;
}

// Bytes 0 to 2 of storedLists are the supplies and bytes 3 to 5 the demands, paired by position.
// One unreadable byte in any pair drops all the lists.
std::optional<GameLists> storedListsOf(const SavedCity& city) {
  GameLists lists;
  for (std::size_t k = 0; k < 3; ++k) {
    const std::optional<ListedGood> supply = listedGoodOfByte(city.storedLists[k]);
    const std::optional<ListedGood> demand = listedGoodOfByte(city.storedLists[3 + k]);
    if (!supply || !demand) return std::nullopt;
    lists.supply[k] = *supply;
    lists.demand[k] = *demand;
  }
  return lists;
}

}  // namespace ledgerwick
