// The keys of the city-list file, written once for the writer and the
// reader.  The terrain keys are kTerrainCaptions (trade_types.h).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "store/city.h"

namespace ledgerwick::city_list {

inline constexpr std::string_view kVersionKey = "Ver";
inline constexpr std::string_view kVersionLine = "Ver:1.0";
inline constexpr std::string_view kMapSizeKey = "MapSize";
inline constexpr std::string_view kWidthKey = "XSize";
inline constexpr std::string_view kHeightKey = "YSize";
inline constexpr std::string_view kCivKey = "Civ";
inline constexpr std::string_view kTechCountKey = "Tech#";
inline constexpr std::string_view kTechsKey = "Techs";
inline constexpr std::string_view kCityNameKey = "CityName";
inline constexpr std::string_view kCityCivKey = "Civ#";
inline constexpr std::string_view kContinentSizeKey = "ContSize";
inline constexpr std::string_view kImprovementsKey = "Impr";

// A city number held in the record itself.
struct CityNumberKey {
  std::string_view key;
  std::int16_t City::*field;
};

// Written in this order between "Civ#" and "ContSize".
inline constexpr std::array<CityNumberKey, 5> kCityNumberKeys = {{
    {"City#", &City::cityNumber},
    {"CitySize", &City::size},
    {"X", &City::x},
    {"Y", &City::y},
    {"Cont", &City::continent},
}};

// Written after the terrain counts, in this order, only when above 0.
inline constexpr std::array<CityNumberKey, 2> kCityCountKeys = {{
    {"River", &City::river},
    {"Roads", &City::roads},
}};

}  // namespace ledgerwick::city_list
