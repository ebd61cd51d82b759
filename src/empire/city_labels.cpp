/*
 * Builds names a player can tell apart in two passes: it first counts how many cities known to the
 * player share each name, then adds the owner's civilization for foreign cities and the city
 * number for a shared name.
 */
#include "empire/city_labels.h"

#include <unordered_map>

#include "core/trade_types.h"

namespace ledgerwick {

std::string civNameOf(const PlanWorld& world, int owner) {
  const PlanPlayer* player = world.player(owner);
  // A civ outside 0 to 21, or a player missing from the world, falls back to "player N".
  if (player && player->civ && *player->civ >= 0 && *player->civ < kCivCount) {
    return std::string(kCivNames[static_cast<std::size_t>(*player->civ)]);
  }
  return "player " + std::to_string(owner);
}

std::vector<std::string> cityLabels(const PlanWorld& world, int player) {
  std::unordered_map<std::string, int> sharing;
  for (const std::optional<PlanCity>& city : world.cities) {
    // Only cities the player knows are counted, so a name shared with an unknown city gets no
    // number; labels are still made for unknown cities.
    if (city && city->knownTo(player)) ++sharing[city->name];
  }
  std::vector<std::string> labels(world.cities.size());
  for (std::size_t number = 0; number < world.cities.size(); ++number) {
    const std::optional<PlanCity>& city = world.cities[number];
    if (!city) continue;
    std::string marks;
    if (city->owner != player) marks = civNameOf(world, city->owner);
    // For example, known foreign cities 12 and 104 both named Paris give "Paris (French, 12)" and
    // "Paris (French, 104)".
    if (sharing[city->name] > 1) marks += (marks.empty() ? "" : ", ") + std::to_string(number);
    labels[number] = marks.empty() ? city->name : city->name + " (" + marks + ")";
  }
  return labels;
}

}  // namespace ledgerwick
