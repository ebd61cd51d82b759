/*
 * Builds the calculator's inputs from the compact test City. Each number becomes decimal text in
 * its field, each terrain count goes to its tile field, and each listed advance or improvement
 * sets its flag. makeValues then passes those inputs through readFieldValues, so rule tests only
 * see values after that function has read the text. runRule applies one rule to the result on a
 * new score table.
 */
#include "city_builder.h"

#include <string>

namespace ledgerwick {

CityInputs makeInputs(const City& city) {
  CityInputs inputs;
  // CityInputs holds text, so each value is stored as a decimal string for readFieldValues to
  // parse back.
  auto set = [&](NumericField f, int value) { inputs[f] = std::to_string(value); };
  set(NumericField::MapWidth, city.width);
  set(NumericField::MapHeight, city.height);
  set(NumericField::CityX, city.x);
  set(NumericField::CityY, city.y);
  set(NumericField::CitySize, city.citySize);
  set(NumericField::CityNumber, city.cityNumber);
  set(NumericField::Continent, city.continent);
  set(NumericField::ContinentSize, city.continentSize);
  set(NumericField::Techs, city.techCount);
  set(NumericField::River, city.river);
  set(NumericField::Roads, city.roads);
  const Terrain& t = city.terrain;
  // These must stay in TerrainType order, because index k is cast to TerrainType k to find its
  // tile field.
  const int counts[kTerrainCount] = {t.desert, t.plains,  t.grassland, t.forest, t.hills, t.mountains,
                                     t.tundra, t.glacier, t.swamp,     t.jungle, t.ocean};
  for (int k = 0; k < kTerrainCount; ++k) set(tileField(static_cast<TerrainType>(k)), counts[k]);
  // Only listed flags are set; a flag listed twice is simply set to 1 again.
  for (TechFlag tech : city.advances) inputs.techs[index(tech)] = 1;
  for (ImprovementFlag improvement : city.improvements) inputs.improvements[index(improvement)] = 1;
  inputs.civ = city.civ;
  return inputs;
}

FieldValues makeValues(const City& city) { return readFieldValues(makeInputs(city)); }

City exampleCity() {
  return City{
      .width = 80,
      .height = 50,
      .x = 40,
      .y = 25,
      .citySize = 8,
      .cityNumber = 6,
      .continent = 1,
      .continentSize = 120,
      .techCount = 30,
      .river = 3,
      .roads = 2,
      .terrain = {.desert = 2,
                  .plains = 3,
                  .grassland = 4,
                  .forest = 2,
                  .hills = 1,
                  .mountains = 1,
                  .swamp = 1,
                  .jungle = 2,
                  .ocean = 5},
      .advances = {TechFlag::Combustion, TechFlag::Industrialization, TechFlag::IronWorking, TechFlag::Pottery},
      .civ = index(Civ::Romans),
  };
}

// Each call makes a new Scores, so the rule sees no other rule's output. Dye reads Cloth supply
// from the table, so it is tested by hand instead.
Scores runRule(RuleFunction rule, const City& city) {
  Scores scores;
  rule(makeValues(city), scores);
  return scores;
}

}  // namespace ledgerwick
