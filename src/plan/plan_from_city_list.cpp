#include "plan_from_city_list.h"

#include <algorithm>
#include <string>

#include "core/ledgerwick_error.h"

namespace ledgerwick {
namespace {

// The game's thresholds for the size flags of a new world, in tiles.
constexpr int kLargeWorldAbove = 5'999;
constexpr int kSmallWorldBelow = 3'000;
// Past the early doubling: the lower payment.
constexpr int kTurnStandIn = 200;

const Estimates kCityStandIns{Estimate::BaseTrade, Estimate::Lists, Estimate::Routes, Estimate::Airport};

}  // namespace

PlanWorld planWorldFromCityList(const CityListSource& source) {
  if (source.lists.size() != source.cities.size()) {
    throw LedgerwickError("the plan needs one pair of lists per city: " + std::to_string(source.cities.size()) +
                          " cities, " + std::to_string(source.lists.size()) + " lists");
  }
  PlanWorld world;
  // The integer halving drops an odd doubled column. For example, a doubled width of 100 and a
  // height of 50 give 2,500 tiles: below 3,000, so smallWorld is set and largeWorld is not.
  const int tiles = source.doubledWidth / 2 * source.height;
  world.game = {.doubledWidth = source.doubledWidth,
                .height = source.height,
                .largeWorld = tiles > kLargeWorldAbove,
                .smallWorld = tiles < kSmallWorldBelow,
                .turn = kTurnStandIn,
                .referencePlayer = source.player,
                .estimated = {Estimate::MapShape, Estimate::SizeFlags, Estimate::Turn, Estimate::ResearchCost}};

  // There are at least kCivCount players, or more when civAdvances has more entries. A player with
  // no entry keeps 0 advances.
  world.players.resize(std::max<std::size_t>(kCivCount, source.civAdvances.size()));
  for (std::size_t civ = 0; civ < world.players.size(); ++civ) {
    PlanPlayer& player = world.players[civ];
    // A negative count is held at 0.
    if (civ < source.civAdvances.size()) player.advances = std::max(0, int{source.civAdvances[civ].techCount});
    player.human = static_cast<int>(civ) == source.player;
    // A city list's players are its civilizations.
    if (civ < static_cast<std::size_t>(kCivCount)) player.civ = static_cast<int>(civ);
    player.estimated = {Estimate::Advances};
  }

  for (std::size_t c = 0; c < source.cities.size(); ++c) {
    const City& record = source.cities[c];
    PlanCity city;
    city.name = record.name;
    // The owner is the civilization number, so it indexes the players built above.
    city.owner = record.civ;
    city.x = record.x;
    city.y = record.y;
    city.landmass = record.continent;
    city.size = record.size;
    city.baseTrade = record.size;
    city.lists = source.lists[c];
    city.superhighways = record.improvements[static_cast<std::size_t>(index(ImprovementFlag::Superhighway))];
    // Every bit is set, so every owner knows every city.
    city.knownBy = ~0u;
    city.estimated = kCityStandIns;
    // Cities are appended in list order, so a city's number is its position and no slot is left
    // empty.
    world.cities.emplace_back(std::move(city));
  }
  return world;
}

}  // namespace ledgerwick
