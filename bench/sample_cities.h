// A small, varied set of cities for the benchmarks.
#pragma once

#include <string>
#include <vector>

#include "calc/city_inputs.h"

namespace ledgerwick::bench {

// A mid-game city with several advances and improvements set.
inline CityInputs sampleCity() {
  // Each field gets its value as text, the form the calculation reads it in, not as a number.
  CityInputs in;
  const std::pair<NumericField, const char*> texts[] = {
      {NumericField::MapWidth, "80"}, {NumericField::MapHeight, "50"},      {NumericField::CityX, "40"},
      {NumericField::CityY, "25"},    {NumericField::CitySize, "8"},        {NumericField::CityNumber, "6"},
      {NumericField::Continent, "1"}, {NumericField::ContinentSize, "120"}, {NumericField::Techs, "30"},
      {NumericField::River, "3"},     {NumericField::Roads, "2"},
  };
  // Structured bindings split each pair, so one loop sets all eleven numeric fields in the order
  // the table lists them.
  for (const auto& [field, text] : texts) in[field] = text;
  // One count per terrain type, indexed by the type's underlying value, so entry t goes to
  // tileField(TerrainType(t)).
  const char* terrain[kTerrainCount] = {"2", "3", "4", "2", "1", "1", "0", "0", "1", "2", "5"};
  for (int t = 0; t < kTerrainCount; ++t) in[tileField(static_cast<TerrainType>(t))] = terrain[t];
  // Twelve advance flags and thirteen improvement flags, 1 meaning set; the same values appear in
  // every line of sampleJsonLines.
  in.techs = {0, 1, 0, 1, 0, 1, 1, 1, 0, 0, 1, 0};
  in.improvements = {1, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0};
  in.civ = 18;
  return in;
}

// n JSON lines, varied in position, size and advances.
inline std::string sampleJsonLines(int n) {
  // n of zero or less gives an empty string.
  std::string lines;
  for (int i = 0; i < n; ++i) {
    // Each field cycles with its own modulus so that lines differ: i = 105 gives X 5, Y 25,
    // CitySize 25, CityNumber 105, Continent 9, ContinentSize 105, Techs 15 and Civ 17. River,
    // roads, terrain and the flag lists stay fixed. Each line ends in a newline, as JSON Lines
    // needs.
    lines += R"({"W":100,"H":80,"X":)" + std::to_string(i % 100) + R"(,"Y":)" + std::to_string(i % 80) +
             R"(,"CitySize":)" + std::to_string(i % 40) + R"(,"CityNumber":)" + std::to_string(i % 256) +
             R"(,"Continent":)" + std::to_string(i % 12) + R"(,"ContinentSize":)" + std::to_string(i % 500) +
             R"(,"Techs":)" + std::to_string(i % 90) +
             R"(,"River":3,"Roads":2,"Terrain":[2,3,4,2,1,1,0,0,1,2,5],)"
             R"("Advances":[0,1,0,1,0,1,1,1,0,0,1,0],)"
             R"("Improvements":[1,1,0,1,0,1,0,0,1,0,0,0,0],"Civ":)" +
             std::to_string(i % 22) + "}\n";
  }
  return lines;
}

}  // namespace ledgerwick::bench
