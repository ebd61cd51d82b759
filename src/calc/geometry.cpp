/*
 * Measures the city's place from the CityX, CityY, MapWidth and MapHeight fields; every distance
 * passes through as16 and throws outside 16 bits.
 */
#include "geometry.h"

namespace ledgerwick {
namespace {

Int32 mapWidth(const FieldValues& v) { return v[NumericField::MapWidth]; }
Int32 mapHeight(const FieldValues& v) { return v[NumericField::MapHeight]; }
Int32 cityX(const FieldValues& v) { return v[NumericField::CityX]; }
Int32 cityY(const FieldValues& v) { return v[NumericField::CityY]; }
Int32 middleColumn(const FieldValues& v) { return (mapWidth(v) - 1) / 2; }

}  // namespace

Int32 sideDistance(const FieldValues& v) {
  const Int32 x = cityX(v);
  // At the middle column itself the distance is W - X: with W = 80 the middle is 39, so X = 10
  // gives 10 and X = 39 gives 41.
  return as16(middleColumn(v) - x > 0 ? x : mapWidth(v) - x);
}

Int32 topBottomDistance(const FieldValues& v) {
  const Int32 y = cityY(v);
  return as16(y > mapHeight(v) / 2 ? mapHeight(v) - y : y);
}

Int32 middleRowDistance(const FieldValues& v) { return as16(absolute(mapHeight(v) / 2 - cityY(v))); }

Int32 middleColumnDistance(const FieldValues& v) { return as16(absolute(cityX(v) - middleColumn(v))); }

Int32 eastOfMiddle(const FieldValues& v) {
  const Int32 difference = as16(cityX(v) - middleColumn(v));
  return difference < 0 ? Int32(0) : difference;
}

Int32 inOuterSixth(const FieldValues& v) {
  const Int32 h = mapHeight(v);
  const Int32 y = cityY(v);
  // Both bounds are strict: with H = 60, Y = 9 or 51 gives 1, but Y = 10 or 50 gives 0.
  return (y > (5 * h) / 6 || y < h / 6) ? 1 : 0;
}

Int32 quarterRowDistance(const FieldValues& v) {
  const Int32 h = mapHeight(v);
  const Int32 y = cityY(v);
  const Int32 toLowerQuarter = absolute((3 * h) / 4 - y);
  const Int32 toUpperQuarter = absolute(h / 4 - y);
  return as16(toLowerQuarter < toUpperQuarter ? toLowerQuarter : toUpperQuarter);
}

}  // namespace ledgerwick
