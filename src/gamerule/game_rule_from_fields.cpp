#include "game_rule_from_fields.h"

#include <string>

#include "calc/field_values.h"
#include "calc/ledgerwick_error.h"

namespace ledgerwick {
namespace {

// The largest value of each field that the game's own records can hold, by
// NumericField; every field starts at 0.
constexpr std::array<int, kNumericFieldCount> kGameMaximum = {
    32767,  // City Number: a slot of the city table
    127,    // City Size: a signed byte
    32767, 32767,
    255,    // Number of Techs: a byte
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,  // terrain counts
    255, 255,                                               // Roads, River
    32767, 32767,
    255,    // Continent Number: a byte of the tile
    32767,  // Continent Size
};

class GameFields {
 public:
  explicit GameFields(const CityInputs& fields) : values_(readFieldValues(fields)) {}

  int operator[](NumericField f) const {
    const std::int32_t value = values_[f].value();
    const int maximum = kGameMaximum[static_cast<std::size_t>(index(f))];
    if (value < 0 || value > maximum) {
      throw LedgerwickError(std::string(fieldInfo(f).description) + ": " + std::to_string(value) +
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
  const GameFields f(fields);
  GameRuleInputs in;
  for (int t = 0; t < kTerrainCount; ++t) {
    in.terrain[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(f[tileField(static_cast<TerrainType>(t))]);
  }
  in.rivers = static_cast<std::uint8_t>(f[NumericField::River]);
  in.roads = static_cast<std::uint8_t>(f[NumericField::Roads]);
  in.x = static_cast<std::uint16_t>(f[NumericField::CityX]);
  in.y = static_cast<std::uint16_t>(f[NumericField::CityY]);
  in.width = static_cast<std::uint16_t>(f[NumericField::MapWidth]);
  in.height = static_cast<std::uint16_t>(f[NumericField::MapHeight]);
  in.size = static_cast<std::int8_t>(f[NumericField::CitySize]);
  in.slot = static_cast<std::int16_t>(f[NumericField::CityNumber]);
  in.continent = static_cast<std::uint8_t>(f[NumericField::Continent]);
  in.continentSize = static_cast<std::int16_t>(f[NumericField::ContinentSize]);
  in.advanceCount = static_cast<std::uint8_t>(f[NumericField::Techs]);
  // The game's tribe numbers are the civilization list's positions.
  in.tribe = static_cast<std::int16_t>(f.values().civ);
  if (!f.values().isCiv(Civ::Barbarians)) in.advances = f.values().techs;
  in.combustionInGame = f.values().has(TechFlag::Combustion);
  in.buildings = f.values().improvements;
  return in;
}

GameRuleResult estimateGameRule(const CityInputs& fields) {
  GameRuleResult result = gameRule(gameRuleInputsFromFields(fields));
  result.estimate = true;
  return result;
}

}  // namespace ledgerwick
