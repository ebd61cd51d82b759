// The numbers one calculation works with, read once from the field texts of
// a CityInputs value.  A text that is no number stops the calculation with
// an error naming the field.
#pragma once

#include <array>

#include "checked_int.h"
#include "city_inputs.h"

namespace ledgerwick {

struct FieldValues {
  std::array<Int32, kNumericFieldCount> whole;  // indexed by NumericField
  double oceanAsDouble = 0;                     // Beads and Coal read these two fields as
  double jungleAsDouble = 0;                    // floating-point numbers
  std::array<bool, kTechFlagCount> techs{};
  std::array<bool, kImprovementFlagCount> improvements{};
  int civ = kNoCiv;

  Int32 operator[](NumericField f) const { return whole[index(f)]; }
  Int32 operator[](TerrainType t) const { return whole[index(tileField(t))]; }
  bool has(TechFlag t) const { return techs[index(t)]; }
  bool has(ImprovementFlag i) const { return improvements[index(i)]; }
  bool isCiv(Civ c) const { return civ == index(c); }
};

// Blank texts count as 0, as fillBlankNumbers would have made them.
FieldValues readFieldValues(const CityInputs& inputs);

}  // namespace ledgerwick
