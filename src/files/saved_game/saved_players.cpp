#include "saved_players.h"

#include <string>

#include "calc/ledgerwick_error.h"
#include "game_numbers.h"

namespace ledgerwick {
namespace {

// Civilization record.
constexpr int kTribe = 6;
constexpr int kAdvanceCount = 16;
constexpr int kVisibilityOf = 30;      // + 4 x player: bit 7 set when that player sees these advances
constexpr std::uint8_t kAdvancesVisible = 0x80;
constexpr int kAdvanceBits = 88;
constexpr int kAdvanceBitBytes = 9;    // up to advance 71

// City record.
constexpr int kCityOwner = 8;

// Position 21 (Barbarians) is the last of the civilization list.
constexpr int kLastTribe = index(Civ::Barbarians);

// The player owning the city that holds a wonder; an entry that names no
// city of the table means nobody has it.
int wonderOwner(const ByteReader& bytes, const SavedGameFormat& format, int wonder) {
  const int city = bytes.word(format.wonderTable + 2 * wonder, "wonder table");
  if (city < 0 || city >= format.cityCount) return kNoOwner;
  return bytes.byte(format.cityRecord(city) + kCityOwner, "city table");
}

}  // namespace

SavedPlayers::SavedPlayers(const ByteReader& bytes, const SavedGameFormat& format, int humanPlayer)
    : human_(humanPlayer),
      cathedralOwner_(wonderOwner(bytes, format, kCathedralWonder)),
      hydroOwner_(wonderOwner(bytes, format, kHydroWonder)),
      embassyOwner_(wonderOwner(bytes, format, kEmbassyWonder)) {
  tribeOfPlayer_[0] = index(Civ::Barbarians);
  for (int player = 1; player < kPlayerCount; ++player) {
    tribeOfPlayer_[player] = bytes.byte(format.civRecord(player) + kTribe, "civilization records");
  }
}

int SavedPlayers::civOf(int player) const {
  const int tribe = tribeOfPlayer_[player];
  // Unused player slots may hold anything; only a slot that is used must name a civilization.
  if (player > 0 && tribe > kLastTribe) {
    throw LedgerwickError("player " + std::to_string(player) + " of the saved game plays civilization " +
                          std::to_string(tribe) + ", which does not exist");
  }
  return tribe;
}

void readCivAdvances(const ByteReader& bytes, const SavedGameFormat& format, const SavedPlayers& players,
                     TradeStore& store) {
  const int human = players.human();
  // The embassy wonder shows its owner everybody's advances, unless the game flags it off.
  const bool embassySeesAll = players.embassyOwner() == human &&
                              bytes.byte(format.wonderFlag, "wonder flag") == 0;
  for (int player = 1; player < kPlayerCount; ++player) {
    const std::int64_t record = format.civRecord(player);
    const bool visible = player == human || embassySeesAll ||
                         (bytes.byte(record + kVisibilityOf + 4 * human, "civilization records") & kAdvancesVisible);
    if (!visible) continue;

    const int civ = players.civOf(player);
    CivAdvances& advances = store.civAdvances[static_cast<std::size_t>(civ)];
    // Marked in use so that saving the city list keeps these advances.
    advances.inUse = true;
    advances.techCount = bytes.byte(record + kAdvanceCount, "civilization records");
    const auto bits = bytes.bytes(record + kAdvanceBits, kAdvanceBitBytes, "civilization records");
    for (std::size_t flag = 0; flag < kAdvanceNumbers.size(); ++flag) {
      advances.techs[flag] = hasGameBit(bits, kAdvanceNumbers[flag]);
    }
  }
}

}  // namespace ledgerwick
