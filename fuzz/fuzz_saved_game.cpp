// The saved-game import: any bytes must import or end in LedgerwickError,
// never a read outside the buffer, a crash, a hang or a huge allocation.
#include <cstdint>
#include <optional>
#include <span>

#include "calc/ledgerwick_error.h"
#include "files/saved_game/import_saved_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    ledgerwick::importSavedGame(std::span(data, size), [](std::uint8_t) { return std::optional<int>(3); });
  } catch (const ledgerwick::LedgerwickError&) {
  }
  return 0;
}
