// The game's rule for a city as the window holds it (typed by hand or
// loaded from a city list).  The fields lack part of what the game reads,
// so the result is an estimate:
// - the terrain counts, River and Roads stand in for the game's census of
//   the true map (they cover only the tiles the player has seen);
// - Continent Size stands in for the game's continent table;
// - City Number is taken as the city's slot in the game's city table;
// - the owner's Combustion stands in for "some civilization knows
//   Combustion";
// - the Cathedral box stands for a Cathedral or Michelangelo's Chapel, and
//   the Hydro Plant box for the building (a list may have set it for
//   Hoover Dam);
// - routes and caravans are unknown, so no entry shows blocked;
// - a Barbarians city knows no advances, as the game treats them.
#pragma once

#include "calc/city_inputs.h"
#include "gamerule/game_rule.h"

namespace ledgerwick {

// Blank fields count as 0.  Throws LedgerwickError naming the field when a
// text is no number or its value lies outside what the game can hold (a
// city size above 127, more than 255 advances, ...).
GameRuleInputs gameRuleInputsFromFields(const CityInputs& fields);

// gameRule over those inputs, marked as an estimate.
GameRuleResult estimateGameRule(const CityInputs& fields);

}  // namespace ledgerwick
