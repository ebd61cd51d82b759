// The numeric fields that belong to a city of the list, in the order the
// window clears and shows them, with the member of City each is kept in.
#pragma once

#include <cstdint>
#include <utility>

#include "calc/city_inputs.h"
#include "store/city.h"

namespace ledgerwick::city_fields {

// The eleven terrain counts (numTile 0..10) follow these.
inline constexpr std::pair<NumericField, std::int16_t City::*> kScalarFields[] = {
    {NumericField::CityNumber, &City::cityNumber},
    {NumericField::CitySize, &City::size},
    {NumericField::Continent, &City::continent},
    {NumericField::River, &City::river},
    {NumericField::Roads, &City::roads},
    {NumericField::CityX, &City::x},
    {NumericField::CityY, &City::y},
};

// Where a field's value is kept in a city; nothing for a field
// that is not the city's.
inline std::int16_t* slotOf(City& city, NumericField field) {
  for (const auto& [slotField, member] : kScalarFields) {
    if (slotField == field) return &(city.*member);
  }
  const int tile = index(field) - index(NumericField::Tile0);
  return tile >= 0 && tile < kTerrainCount ? &city.terrain[tile] : nullptr;
}

}  // namespace ledgerwick::city_fields
