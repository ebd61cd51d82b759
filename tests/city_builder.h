// Cities for tests, written with designated initializers so that a case
// names only what it needs:
//   makeValues({.y = 21, .citySize = 5, .terrain = {.ocean = 3}})
// Everything not named is 0 or unset, on an 80 by 50 map.
#pragma once

#include <vector>

#include "calc/city_inputs.h"
#include "calc/field_values.h"
#include "calc/scores.h"

namespace ledgerwick {

struct Terrain {
  int desert = 0;
  int plains = 0;
  int grassland = 0;
  int forest = 0;
  int hills = 0;
  int mountains = 0;
  int tundra = 0;
  int glacier = 0;
  int swamp = 0;
  int jungle = 0;
  int ocean = 0;
};

struct City {
  int width = 80;
  int height = 50;
  int x = 0;
  int y = 0;
  int citySize = 0;
  int cityNumber = 0;
  int continent = 0;
  int continentSize = 0;
  int techCount = 0;
  int river = 0;
  int roads = 0;
  Terrain terrain{};
  std::vector<TechFlag> advances{};
  std::vector<ImprovementFlag> improvements{};
  int civ = kNoCiv;
};

CityInputs makeInputs(const City& city);
FieldValues makeValues(const City& city);

// A mid-sized city in the middle of a small map, used by many tables:
// Desert 2, Plains 3, Grassland 4, Forest 2, Hills 1, Mountains 1, Swamp 1,
// Jungle 2, Ocean 5; River 3, Roads 2, continent 1 of size 120, size 8,
// number 6, 30 techs, at 40,25 on 80 by 50, Romans; Combustion,
// Industrialization, Iron Working and Pottery known; no improvement.
City exampleCity();

// The example city with one change applied, for table rows.
template <typename Change>
City example(Change change) {
  City city = exampleCity();
  change(city);
  return city;
}

// Runs one rule alone on a fresh score table.
using RuleFunction = void (*)(const FieldValues&, Scores&);
Scores runRule(RuleFunction rule, const City& city);

}  // namespace ledgerwick
