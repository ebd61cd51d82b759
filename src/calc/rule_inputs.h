// Short names for the inputs, so that each rule reads like its formula.
// Private to the rule sources.
#pragma once

#include "field_values.h"
#include "geometry.h"

namespace ledgerwick::rule_inputs {

inline Int32 Desert(const FieldValues& v) { return v[TerrainType::Desert]; }
inline Int32 Plains(const FieldValues& v) { return v[TerrainType::Plains]; }
inline Int32 Grassland(const FieldValues& v) { return v[TerrainType::Grassland]; }
inline Int32 Forest(const FieldValues& v) { return v[TerrainType::Forest]; }
inline Int32 Hills(const FieldValues& v) { return v[TerrainType::Hills]; }
inline Int32 Mountains(const FieldValues& v) { return v[TerrainType::Mountains]; }
inline Int32 Tundra(const FieldValues& v) { return v[TerrainType::Tundra]; }
inline Int32 Glacier(const FieldValues& v) { return v[TerrainType::Glacier]; }
inline Int32 Swamp(const FieldValues& v) { return v[TerrainType::Swamp]; }
inline Int32 Jungle(const FieldValues& v) { return v[TerrainType::Jungle]; }
inline Int32 Ocean(const FieldValues& v) { return v[TerrainType::Ocean]; }
inline Int32 River(const FieldValues& v) { return v[NumericField::River]; }
inline Int32 Roads(const FieldValues& v) { return v[NumericField::Roads]; }
inline Int32 CitySize(const FieldValues& v) { return v[NumericField::CitySize]; }
inline Int32 CityNumber(const FieldValues& v) { return v[NumericField::CityNumber]; }
inline Int32 Continent(const FieldValues& v) { return v[NumericField::Continent]; }
inline Int32 ContinentSize(const FieldValues& v) { return v[NumericField::ContinentSize]; }
inline Int32 Techs(const FieldValues& v) { return v[NumericField::Techs]; }
inline Int32 X(const FieldValues& v) { return v[NumericField::CityX]; }
inline Int32 Y(const FieldValues& v) { return v[NumericField::CityY]; }
inline Int32 H(const FieldValues& v) { return v[NumericField::MapHeight]; }

// 2 Mountains + Forest + 5 Tundra + 5 Glacier: the cold, rough land that
// both Cloth and Hides demand weighs.
inline Int32 RoughLand(const FieldValues& v) {
  return 2 * Mountains(v) + Forest(v) + 5 * Tundra(v) + 5 * Glacier(v);
}

// Chemistry, Economics, Computers, the Persians, Bank and Cathedral, in this
// order: the demand steps of whichever of Gems, Gold and Silver the city's
// position picks.
Int32 preciousDemandSteps(const FieldValues& v, Int32 d);

inline bool between(Int32 value, int low, int high) { return value >= low && value <= high; }

}  // namespace ledgerwick::rule_inputs
