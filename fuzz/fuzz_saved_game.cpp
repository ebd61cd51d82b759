// The saved-game import: any bytes must import or end in LedgerwickError,
// never a read outside the buffer, a crash, a hang or a huge allocation.
// What imports holds only possible cities: on a tile of the map, with a
// name free of control characters.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "calc/ledgerwick_error.h"
#include "files/saved_game/import_saved_game.h"

namespace {

bool isControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

bool possible(const ledgerwick::TradeStore& store) {
  for (int k = 0; k < store.cityCount(); ++k) {
    const ledgerwick::CityRecord& city = store.cityStore[static_cast<std::size_t>(k)];
    const std::string& name = store.cityNames[static_cast<std::size_t>(k)];
    const bool onMap = city.x >= 0 && city.x < store.mapWidth && city.y >= 0 && city.y < store.mapHeight;
    if (!onMap || (city.x + city.y) % 2 != 0 || std::any_of(name.begin(), name.end(), isControl)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const auto store =
        ledgerwick::importSavedGame(std::span(data, size), [](std::uint8_t) { return std::optional<int>(3); });
    if (!possible(store)) std::abort();
  } catch (const ledgerwick::LedgerwickError&) {
  }
  return 0;
}
