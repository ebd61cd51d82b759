#include "game_rule_from_fields.h"

#include <string>

#include "calc/field_values.h"
#include "core/ledgerwick_error.h"

namespace ledgerwick {
namespace {

// The largest value of each field that the game's own records can hold, by
// NumericField; every field starts at 0.
constexpr std::array<int, kNumericFieldCount> kGameMaximum = {
    32767,  // City Number: a slot of the city table
    127,    // City Size: a signed byte
    32767, 32767,
    255,                                                        // Number of Techs: a byte
    255,   255,   255, 255, 255, 255, 255, 255, 255, 255, 255,  // terrain counts
    255,   255,                                                 // Roads, River
    32767, 32767,
    255,    // Continent Number: a byte of the tile
    32767,  // Continent Size
};

class GameFields {
 public:
  explicit GameFields(const CityInputs& fields) : values_(readFieldValues(fields)) {}

  int operator[](NumericField field) const {
    const std::int32_t value = values_[field].value();
    const int maximum = kGameMaximum[static_cast<std::size_t>(index(field))];
    if (value < 0 || value > maximum) {
      throw LedgerwickError(std::string(fieldInfo(field).description) + ": " + std::to_string(value) +
                            " lies outside what the game holds (0 to " + std::to_string(maximum) + ")");
    }
    return value;
  }
  const FieldValues& values() const { return values_; }

 private:
  FieldValues values_;
};

}  // namespace

GameRuleInputs gameRuleInputsFromFields(const CityInputs& fields) {
  const GameFields checked(fields);
  GameRuleInputs inputs;
  for (int terrain = 0; terrain < kTerrainCount; ++terrain) {
    inputs.terrain[static_cast<std::size_t>(terrain)] =
        static_cast<std::uint8_t>(checked[tileField(static_cast<TerrainType>(terrain))]);
  }
  inputs.rivers = static_cast<std::uint8_t>(checked[NumericField::River]);
  inputs.roads = static_cast<std::uint8_t>(checked[NumericField::Roads]);
  inputs.x = static_cast<std::uint16_t>(checked[NumericField::CityX]);
  inputs.y = static_cast<std::uint16_t>(checked[NumericField::CityY]);
  inputs.width = static_cast<std::uint16_t>(checked[NumericField::MapWidth]);
  inputs.height = static_cast<std::uint16_t>(checked[NumericField::MapHeight]);
  inputs.size = static_cast<std::int8_t>(checked[NumericField::CitySize]);
  inputs.slot = static_cast<std::int16_t>(checked[NumericField::CityNumber]);
  inputs.continent = static_cast<std::uint8_t>(checked[NumericField::Continent]);
  inputs.continentSize = static_cast<std::int16_t>(checked[NumericField::ContinentSize]);
  inputs.advanceCount = static_cast<std::uint8_t>(checked[NumericField::Techs]);
  // The game's tribe numbers are the civilization list's positions.
  inputs.tribe = static_cast<std::int16_t>(checked.values().civ);
  if (!checked.values().isCiv(Civ::Barbarians)) inputs.advances = checked.values().techs;
  inputs.combustionInGame = checked.values().has(TechFlag::Combustion);
  inputs.buildings = checked.values().improvements;
  return inputs;
}

GameRuleResult estimateGameRule(const CityInputs& fields) {
  GameRuleResult result = gameRule(gameRuleInputsFromFields(fields));
  result.estimate = true;
  return result;
}

}  // namespace ledgerwick
