#include "saved_players.h"

#include <string>

#include "core/ledgerwick_error.h"
#include "files/saved_game/game_bits.h"
#include "rules/advances.h"
#include "rules/wonders.h"

namespace ledgerwick {
namespace {

constexpr std::uint8_t kAdvancesVisible = 0x80;

// Position 21 (Barbarians) is the last of the civilization list.
constexpr int kLastTribe = index(Civ::Barbarians);

}  // namespace

SavedPlayers::SavedPlayers(const SavedGame& game, int humanPlayer)
    : human_(humanPlayer),
      cathedralOwner_(game.wonderOwner(wonder::kMichelangelos)),
      hydroOwner_(game.wonderOwner(wonder::kHooverDam)),
      embassyOwner_(game.wonderOwner(wonder::kMarcoPolos)) {
  tribeOfPlayer_[0] = index(Civ::Barbarians);
  for (int player = 1; player < kPlayerCount; ++player) {
    // The tribe's low byte: a used slot names a civilization there.
    tribeOfPlayer_[player] = static_cast<std::uint8_t>(game.civs[static_cast<std::size_t>(player)].tribe);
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

void readCivAdvances(const SavedGame& game, const SavedPlayers& players, TradeStore& store) {
  const int human = players.human();
  // The embassy wonder shows its owner everybody's advances, unless the game flags it off.
  const bool embassySeesAll = players.embassyOwner() == human && game.wonderFlag == 0;
  for (int player = 1; player < kPlayerCount; ++player) {
    const SavedCiv& record = game.civs[static_cast<std::size_t>(player)];
    const bool visible =
        player == human || embassySeesAll || (record.visibility[static_cast<std::size_t>(human)] & kAdvancesVisible);
    if (!visible) continue;

    const int civ = players.civOf(player);
    CivAdvances& advances = store.civAdvances[static_cast<std::size_t>(civ)];
    // Marked in use so that saving the city list keeps these advances.
    advances.inUse = true;
    advances.techCount = record.advanceCount;
    for (std::size_t flag = 0; flag < advance::kByFlag.size(); ++flag) {
      advances.techs[flag] = hasGameBit(record.advanceBits, advance::kByFlag[flag]);
    }
  }
}

}  // namespace ledgerwick
