#include "saved_cities.h"

#include <string>

#include "core/known_to.h"
#include "core/ledgerwick_error.h"
#include "files/saved_game/game_bits.h"
#include "rules/improvements.h"

namespace ledgerwick {
namespace {

// A city stands on a tile of the map, and in the game's doubled coordinates
// a tile has x + y even; anything else comes from a damaged file.
void checkPosition(int number, const City& city, const SavedGameMap& map) {
  const auto where = [&] {
    return "city " + std::to_string(number) + " of the saved game lies at (" + std::to_string(city.x) + ", " +
           std::to_string(city.y) + ")";
  };
  const int width = 2 * map.halfWidth;
  if (city.x < 0 || city.x >= width || city.y < 0 || city.y >= map.height) {
    throw LedgerwickError(where() + ", off the " + std::to_string(width) + " x " + std::to_string(map.height) + " map");
  }
  if ((city.x + city.y) % 2 != 0) throw LedgerwickError(where() + ", where no tile is (x + y is odd)");
}

int sizeSeenBy(int human, const SavedCity& record) {
  return record.owner == human ? record.size : record.sizeSeenBy[static_cast<std::size_t>(human)];
}

void readImprovements(const SavedCity& record, const SavedPlayers& players, City& city) {
  for (std::size_t flag = 0; flag < improvement::kByFlag.size(); ++flag) {
    city.improvements[flag] = hasGameBit(record.improvementBits, improvement::kByFlag[flag]);
  }
  // These wonders act as the improvement in every city of their owner.
  if (players.cathedralOwner() == players.human()) {
    city.improvements[index(ImprovementFlag::Cathedral)] = true;
  }
  if (players.hydroOwner() == players.human()) {
    city.improvements[index(ImprovementFlag::HydroPlant)] = true;
  }
}

}  // namespace

void readSavedCities(const SavedGame& game, const SavedPlayers& players, const SavedMap& map, TradeStore& store) {
  const int human = players.human();
  for (int number = 0; number < static_cast<int>(game.cities.size()); ++number) {
    const SavedCity& record = game.cities[static_cast<std::size_t>(number)];
    const int owner = record.owner;
    if (!knownToPlayer(owner, record.knownBy, human)) continue;
    // Only a city that is taken needs an owner who plays a civilization.
    if (owner >= kPlayerCount) {
      throw LedgerwickError("city " + std::to_string(number) + " of the saved game belongs to player " +
                            std::to_string(owner) + ", who does not exist");
    }
    if (store.cityCount() == kMaxCities) {
      throw LedgerwickError("the saved game has more than " + std::to_string(kMaxCities) +
                            " cities the human player owns or knows");
    }

    City& city = store.cities.emplace_back();
    city.cityNumber = static_cast<std::int16_t>(number);  // kept even when cities before it are skipped
    city.size = static_cast<std::int16_t>(sizeSeenBy(human, record));
    city.civ = static_cast<std::int16_t>(players.civOf(owner));
    city.x = record.x;
    city.y = record.y;
    checkPosition(number, city, game.map);
    // Foreign cities show no improvements: the human player cannot see them.
    if (owner == human) readImprovements(record, players, city);
    map.countCityRadius(city);
    city.name = cityNameOf(record);
  }
}

}  // namespace ledgerwick
