// CityInputs: exactly what one calculation reads, i.e. the texts of the 22
// numeric fields, the check-box values and the civilization position.  The
// calculation is a pure function of this value.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/trade_types.h"

namespace ledgerwick {

// The numeric fields, in the window's control order.
enum class NumericField : int {
  CityNumber,
  CitySize,
  CityX,
  CityY,
  Techs,
  Tile0,
  Tile1,
  Tile2,
  Tile3,
  Tile4,
  Tile5,
  Tile6,
  Tile7,
  Tile8,
  Tile9,
  Tile10,
  Roads,
  River,
  MapWidth,
  MapHeight,
  Continent,
  ContinentSize,
};
inline constexpr int kNumericFieldCount = 22;

constexpr NumericField tileField(TerrainType t) {
  return static_cast<NumericField>(index(NumericField::Tile0) + index(t));
}

struct NumericFieldInfo {
  std::string_view description;  // how messages name the field
  int maximum;                   // the spinner's range is 0..maximum
};

inline constexpr std::array<NumericFieldInfo, kNumericFieldCount> kNumericFields = {{
    {"City Number", 255},
    {"City Size", 255},
    {"City Horizontal (X)", 32767},
    {"City Vertical (Y)", 32767},
    {"Number of Techs", 361},
    {"Desert tiles", 33},
    {"Plains tiles", 33},
    {"Grassland tiles", 33},
    {"Forest tiles", 33},
    {"Hills tiles", 33},
    {"Mountains tiles", 33},
    {"Tundra tiles", 33},
    {"Glacier tiles", 33},
    {"Swamp tiles", 33},
    {"Jungle tiles", 33},
    {"Ocean tiles", 33},
    {"Roads", 21},
    {"River", 21},
    {"Map Horizontal (width)", 32767},
    {"Map Vertical (height)", 32767},
    {"Continent Number", 255},
    {"Continent Size", 32767},
}};

constexpr const NumericFieldInfo& fieldInfo(NumericField f) { return kNumericFields[index(f)]; }

struct CityInputs {
  std::array<std::string, kNumericFieldCount> text;  // indexed by NumericField
  std::array<int, kTechFlagCount> techs{};           // check-box values, set when non-zero
  std::array<int, kImprovementFlagCount> improvements{};
  int civ = kNoCiv;  // civilization list position

  std::string& operator[](NumericField f) { return text[index(f)]; }
  const std::string& operator[](NumericField f) const { return text[index(f)]; }
  bool has(TechFlag t) const { return techs[index(t)] != 0; }
  bool has(ImprovementFlag i) const { return improvements[index(i)] != 0; }
  bool operator==(const CityInputs&) const = default;
};

// A field whose text is empty apart from spaces reads "0" afterwards; any
// other text, spaces and all, stays as it is.  Returns whether a text changed.
bool fillBlankNumbers(CityInputs& inputs);

}  // namespace ledgerwick
