#include "import_saved_game.h"

#include <algorithm>
#include <string_view>

#include "byte_reader.h"
#include "calc/ledgerwick_error.h"
#include "saved_cities.h"
#include "saved_game_format.h"
#include "saved_map.h"
#include "saved_players.h"
#include "saved_trade_state.h"

namespace ledgerwick {
namespace {

constexpr std::int64_t kPlayerMask = 47;
constexpr std::string_view kSavedGameHeader = "CIVILIZE";

// Each city taken gets what the game says of its record.  A file the game's
// lists cannot be read from (another layout, a table cut short) still
// imports: its cities just carry none of it.
void attachGameCities(const ByteReader& reader, const SavedGameFormat& format, TradeStore& store) {
  std::optional<SavedTradeState> state;
  try {
    state = readSavedTradeState(reader, format);
  } catch (const LedgerwickError&) {
    return;
  }
  if (!state) return;
  for (City& city : store.cities) {
    const auto slot = static_cast<std::size_t>(city.cityNumber);
    if (slot < state->cities.size()) city.game = state->cities[slot];
  }
}

}  // namespace

bool startsLikeSavedGame(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= kSavedGameHeader.size() &&
         std::equal(kSavedGameHeader.begin(), kSavedGameHeader.end(), bytes.begin(),
                    [](char expected, std::uint8_t byte) { return static_cast<std::uint8_t>(expected) == byte; });
}

TradeStore importSavedGame(std::span<const std::uint8_t> bytes, const PlayerChooser& choosePlayer) {
  const ByteReader reader(bytes);
  const SavedGameFormat format = readSavedGameFormat(reader);

  TradeStore store = TradeStore{};
  store.mapSizePosition = index(MapSize::Custom);
  store.mapWidth = static_cast<std::int16_t>(2 * format.halfWidth);
  store.mapHeight = static_cast<std::int16_t>(format.height);

  const int human = getHumanPlayer(reader.byte(kPlayerMask, "player mask"), choosePlayer);
  store.humanPlayer = human;
  const SavedPlayers players(reader, format, human);
  const SavedMap map(reader, format, human);
  readCivAdvances(reader, format, players, store);
  readSavedCities(reader, format, players, map, store);
  attachGameCities(reader, format, store);
  store.continentSizes = map.continentSizes();
  // currentCity and currentCiv stay 0: the window selects and shows the
  // first city taken, and slot 0 is valid also when none was taken.
  return store;
}

}  // namespace ledgerwick
