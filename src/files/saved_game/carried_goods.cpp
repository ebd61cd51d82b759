/*
 * Collects, for each city slot of a saved game, the commodities that leave it and come back to it,
 * one bit per commodity. readCarriedGoods first walks each city's trade routes through CityRoutes.
 * Each route sets an out bit for what the city ships and an in bit for what the partner ships
 * back. It then adds the cargo of every trade unit in use to its home city's out bits. A city
 * whose route count or partner is out of range is marked unreadable, and its route scan stops
 * there.
 */
#include "carried_goods.h"

#include <algorithm>

#include "calc/trade_types.h"
#include "trade_record_fields.h"

namespace ledgerwick {
namespace {

std::uint16_t bitOf(int commodity) {
  // A negative or too large commodity, including -1 for no route back, sets no bit.
  return commodity >= 0 && commodity < kCommodityCount ? static_cast<std::uint16_t>(1u << commodity) : 0;
}

class CityRoutes {
 public:
  CityRoutes(const ByteReader& bytes, const SavedGameFormat& format) : bytes_(bytes), format_(format) {}

  int count(int slot) const { return signedByte(slot, kRouteCount); }
  int commodity(int slot, int route) const { return signedByte(slot, kRouteCommodity + route); }
  int partner(int slot, int route) const {
    return bytes_.word(format_.cityRecord(slot) + kRoutePartner + 2 * route, "city table");
  }
  // Also capping the count at kMaxRoutes keeps commodity and partner reads within the route
  // fields.
  bool holds(int slot) const { return slot >= 0 && slot < format_.cityCount && count(slot) <= kMaxRoutes; }

 private:
  int signedByte(int slot, int field) const {
    return static_cast<std::int8_t>(bytes_.byte(format_.cityRecord(slot) + field, "city table"));
  }
  const ByteReader& bytes_;
  const SavedGameFormat& format_;
};

// The game looks for the partner's last route that leads back.
void addRouteBack(const CityRoutes& routes, int slot, int partner, CarriedGoods& goods) {
  // Stays -1 when no route of the partner leads back, which adds no bit.
  int back = -1;
  for (int r = 0; r < routes.count(partner); ++r) {
    // The loop never breaks, so a later matching route overrides an earlier one.
    if (routes.partner(partner, r) == slot) back = routes.commodity(partner, r);
  }
  goods.in = static_cast<std::uint16_t>(goods.in | bitOf(back));
}

void addRoutes(const CityRoutes& routes, int slot, CarriedGoods& goods) {
  if (!routes.holds(slot)) {
    goods.readable = false;
    return;
  }
  for (int r = 0; r < routes.count(slot); ++r) {
    goods.out = static_cast<std::uint16_t>(goods.out | bitOf(routes.commodity(slot, r)));
    const int partner = routes.partner(slot, r);
    // The partner is checked before its routes are read. The out bit of this route is already set
    // and stays.
    if (!routes.holds(partner)) {
      goods.readable = false;
      return;
    }
    addRouteBack(routes, slot, partner, goods);
  }
}

void addCargoes(const ByteReader& bytes, const SavedGameFormat& format, std::vector<CarriedGoods>& goods) {
  for (int unit = 0; unit < format.unitCount; ++unit) {
    // Multiplied in 64 bits so that a large unit count or record size cannot overflow before
    // ByteReader checks it.
    const std::int64_t record = format.unitTable + std::int64_t{unit} * format.unitRecordSize;
    const auto inUse = bytes.bytes(record + kUnitInUse, 4, "unit table");
    if (inUse[0] == 0 && inUse[1] == 0 && inUse[2] == 0 && inUse[3] == 0) continue;
    const int type = bytes.byte(record + kUnitType, "unit table");
    if (std::find(kTradeUnitTypes.begin(), kTradeUnitTypes.end(), type) == kTradeUnitTypes.end()) continue;
    const int home = bytes.byte(record + kUnitHome, "unit table");  // 255: none
    // Skips 255 and any other slot past the city table, which also keeps the goods index in range.
    if (home >= format.cityCount) continue;
    CarriedGoods& city = goods[static_cast<std::size_t>(home)];
    // Read as signed, so a negative cargo value sets no bit.
    const int cargo = static_cast<std::int8_t>(bytes.byte(record + kUnitCargo, "unit table"));
    city.out = static_cast<std::uint16_t>(city.out | bitOf(cargo));
  }
}

}  // namespace

std::vector<CarriedGoods> readCarriedGoods(const ByteReader& bytes, const SavedGameFormat& format) {
  std::vector<CarriedGoods> goods(static_cast<std::size_t>(format.cityCount));
  const CityRoutes routes(bytes, format);
  for (int slot = 0; slot < format.cityCount; ++slot) addRoutes(routes, slot, goods[static_cast<std::size_t>(slot)]);
  addCargoes(bytes, format, goods);
  return goods;
}

}  // namespace ledgerwick
