// The JSON shape of a city and of its results, shared by the batch
// calculator and the reports.
//
// A city is an object whose keys are all optional (a missing key or null is
// a blank field):  W, H, X, Y, CitySize, CityNumber, Continent,
// ContinentSize, Techs, River, Roads (a number or a string holding the
// field's text), Terrain (11 counts, terrain order), Advances (12 flags),
// Improvements (13 flags) and Civ (list position, -1 for none).
#pragma once

#include <string>

#include "calc/calculate_trade.h"

namespace ledgerwick {

// The city described by one JSON object.  Throws LedgerwickError when the
// text is not JSON or a value is of the wrong kind.
CityInputs parseCityJson(std::string_view text);

// Appends {"supply":[...],"demand":[...],"labels":{...}} to out, the labels
// made as they are written.
void appendResultJson(std::string& out, const RankedTrade& result);

// Appends the "labels" object alone.
void appendLabelsJson(std::string& out, const ResultLabels& labels);

// Appends text as a JSON string literal, quotes included.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace ledgerwick
