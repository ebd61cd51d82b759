// The numeric fields that belong to the shown city, in the order the window
// clears and shows them, with the record member each is kept in.  Private
// to the form.
#pragma once

#include <cstdint>
#include <utility>

#include "calc/city_inputs.h"
#include "calc/records.h"

namespace ledgerwick::city_fields {

// The eleven terrain counts (numTile 0..10) follow these.
inline constexpr std::pair<NumericField, std::int16_t CityRecord::*> kScalarFields[] = {
    {NumericField::CityNumber, &CityRecord::cityNumber},
    {NumericField::CitySize, &CityRecord::citySize},
    {NumericField::Continent, &CityRecord::continent},
    {NumericField::River, &CityRecord::river},
    {NumericField::Roads, &CityRecord::roads},
    {NumericField::CityX, &CityRecord::x},
    {NumericField::CityY, &CityRecord::y},
};

// Where a field's value is kept in a city's record; nothing for a field
// that is not the city's.
inline std::int16_t* slotOf(CityRecord& record, NumericField field) {
  for (const auto& [slotField, member] : kScalarFields) {
    if (slotField == field) return &(record.*member);
  }
  const int tile = index(field) - index(NumericField::Tile0);
  return tile >= 0 && tile < kTerrainCount ? &record.terrain[tile] : nullptr;
}

}  // namespace ledgerwick::city_fields
