/*
 * Works out, for each slot of the saved game's city table, which goods already travel from or to
 * that city. It reads the goods as bit masks from two sources. Trade routes come first: the city's
 * own routes, and each partner's route leading back. Then the Caravans and Freight based in the
 * city. CityRoutes is a read-only view over the game's city records that the route helpers share,
 * and readCarriedGoods runs them in that order.
 */
#include "carried_goods.h"

#include <algorithm>

#include "core/trade_types.h"
#include "rules/routes.h"
#include "rules/units.h"

namespace ledgerwick {
namespace {

// Turns a commodity number into its single bit, so commodity 3 gives 0x0008; a negative or
// too-large number such as food gives 0 and so adds nothing to a mask.
std::uint16_t bitOf(int commodity) {
  return commodity >= 0 && commodity < kCommodityCount ? static_cast<std::uint16_t>(1u << commodity) : 0;
}

class CityRoutes {
 public:
  explicit CityRoutes(const SavedGame& game) : game_(game) {}

  int count(int slot) const { return city(slot).routeCount; }
  int commodity(int slot, int route) const { return city(slot).routeCommodities[static_cast<std::size_t>(route)]; }
  int partner(int slot, int route) const { return city(slot).routePartners[static_cast<std::size_t>(route)]; }
  // The && stops count() from being read when the game has no record at that slot; a city holding
  // more than kRouteSlots routes counts as unheld.
  bool holds(int slot) const { return game_.city(slot) && count(slot) <= kRouteSlots; }

 private:
  const SavedCity& city(int slot) const { return game_.cities[static_cast<std::size_t>(slot)]; }
  const SavedGame& game_;
};

// The game looks for the partner's last route that leads back.
void addRouteBack(const CityRoutes& routes, int slot, int partner, CarriedGoods& goods) {
  // When no route of the partner leads back, back stays -1 and bitOf makes the OR add nothing;
  // when several do, the later one overwrites the earlier.
  int back = -1;
  for (int r = 0; r < routes.count(partner); ++r) {
    if (routes.partner(partner, r) == slot) back = routes.commodity(partner, r);
  }
  goods.in = static_cast<std::uint16_t>(goods.in | bitOf(back));
}

void addRoutes(const CityRoutes& routes, int slot, CarriedGoods& goods) {
  // A city that is not held gets no bits from its routes, only readable false; its cargo bits are
  // still added later by addCargoes.
  if (!routes.holds(slot)) {
    goods.readable = false;
    return;
  }
  for (int r = 0; r < routes.count(slot); ++r) {
    // The route's own commodity is ORed in before its partner is checked, so when the partner
    // turns out unheld, the bits gathered so far stay set along with readable false.
    goods.out = static_cast<std::uint16_t>(goods.out | bitOf(routes.commodity(slot, r)));
    const int partner = routes.partner(slot, r);
    if (!routes.holds(partner)) {
      goods.readable = false;
      return;
    }
    addRouteBack(routes, slot, partner, goods);
  }
}

void addCargoes(const SavedGame& game, std::vector<CarriedGoods>& goods) {
  for (const SavedUnit& unit : game.units) {
    if (!unit.inUse) continue;
    if (!unit_type::carriesTrade(unit.type)) continue;
    // Compares the home byte with the table size, so a home with no slot, such as the none value,
    // is skipped rather than indexed.
    if (unit.home >= goods.size()) continue;  // 255: none
    CarriedGoods& city = goods[unit.home];
    city.out = static_cast<std::uint16_t>(city.out | bitOf(unit.cargo));
  }
}

}  // namespace

std::vector<CarriedGoods> readCarriedGoods(const SavedGame& game) {
  // Each entry starts with empty masks and readable true, so a slot the helpers never touch reads
  // as carrying nothing.
  std::vector<CarriedGoods> goods(game.cities.size());
  const CityRoutes routes(game);
  for (int slot = 0; slot < static_cast<int>(goods.size()); ++slot) {
    addRoutes(routes, slot, goods[static_cast<std::size_t>(slot)]);
  }
  // Runs after every city's routes are read and only ORs into out, so cargo bits never clear or
  // replace route bits.
  addCargoes(game, goods);
  return goods;
}

}  // namespace ledgerwick
