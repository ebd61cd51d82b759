// Short names for the inputs, so that each rule reads like its formula.
// Private to the rule sources.
#pragma once

#include "field_values.h"
#include "geometry.h"

namespace ledgerwick::rule_inputs {

inline Int32 desert(const FieldValues& v) { return v[TerrainType::Desert]; }
inline Int32 plains(const FieldValues& v) { return v[TerrainType::Plains]; }
inline Int32 grassland(const FieldValues& v) { return v[TerrainType::Grassland]; }
inline Int32 forest(const FieldValues& v) { return v[TerrainType::Forest]; }
inline Int32 hills(const FieldValues& v) { return v[TerrainType::Hills]; }
inline Int32 mountains(const FieldValues& v) { return v[TerrainType::Mountains]; }
inline Int32 tundra(const FieldValues& v) { return v[TerrainType::Tundra]; }
inline Int32 glacier(const FieldValues& v) { return v[TerrainType::Glacier]; }
inline Int32 swamp(const FieldValues& v) { return v[TerrainType::Swamp]; }
inline Int32 jungle(const FieldValues& v) { return v[TerrainType::Jungle]; }
inline Int32 ocean(const FieldValues& v) { return v[TerrainType::Ocean]; }
inline Int32 river(const FieldValues& v) { return v[NumericField::River]; }
inline Int32 roads(const FieldValues& v) { return v[NumericField::Roads]; }
inline Int32 citySize(const FieldValues& v) { return v[NumericField::CitySize]; }
inline Int32 cityNumber(const FieldValues& v) { return v[NumericField::CityNumber]; }
inline Int32 continent(const FieldValues& v) { return v[NumericField::Continent]; }
inline Int32 continentSize(const FieldValues& v) { return v[NumericField::ContinentSize]; }
inline Int32 techs(const FieldValues& v) { return v[NumericField::Techs]; }
inline Int32 x(const FieldValues& v) { return v[NumericField::CityX]; }
inline Int32 y(const FieldValues& v) { return v[NumericField::CityY]; }
inline Int32 h(const FieldValues& v) { return v[NumericField::MapHeight]; }

// 2 Mountains + Forest + 5 Tundra + 5 Glacier: the cold, rough land that
// both Cloth and Hides demand weighs.
inline Int32 roughLand(const FieldValues& v) { return 2 * mountains(v) + forest(v) + 5 * tundra(v) + 5 * glacier(v); }

// Chemistry, Economics, Computers, the Persians, Bank and Cathedral, in this
// order: the demand steps of whichever of Gems, Gold and Silver the city's
// position picks.
Int32 preciousDemandSteps(const FieldValues& v, Int32 d);

inline bool between(Int32 value, int low, int high) { return value >= low && value <= high; }

}  // namespace ledgerwick::rule_inputs
