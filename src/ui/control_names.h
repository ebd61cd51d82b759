// The names and captions of the window's controls that the core does not
// already know: the spinner and caption beside each numeric field, the
// terrain captions' screen order and the improvements set in bold.
#pragma once

#include <array>
#include <string_view>

#include "calc/city_inputs.h"
#include "core/trade_types.h"

namespace ledgerwick::ui {

struct SpinFieldNames {
  std::string_view spinner;      // the vertical scroll bar at the field's right
  std::string_view captionName;  // the label after the spinner
  std::string_view caption;      // empty for the terrain fields: see kTerrainOnScreen
};

// Indexed by NumericField.
inline constexpr std::array<SpinFieldNames, kNumericFieldCount> kSpinFieldNames = {{
    {"vsbCity", "lblCity", "City Number"},
    {"vsbCitySize", "lblCont(3)", "City Size"},
    {"vsbHor(0)", "lblLoc(1)", "Horizontal"},
    {"vsbVer(0)", "lblLoc(2)", "Vertical"},
    {"vsbTechs", "lblCont(5)", "Number"},
    {"vsbTile(0)", "", ""}, {"vsbTile(1)", "", ""}, {"vsbTile(2)", "", ""},
    {"vsbTile(3)", "", ""}, {"vsbTile(4)", "", ""}, {"vsbTile(5)", "", ""},
    {"vsbTile(6)", "", ""}, {"vsbTile(7)", "", ""}, {"vsbTile(8)", "", ""},
    {"vsbTile(9)", "", ""}, {"vsbTile(10)", "", ""},
    {"vsbRoad", "lblRoad", "Roads"},
    {"vsbRiver", "lblRiver", "River"},
    {"vsbHor(1)", "lblLoc(0)", "Horizontal"},
    {"vsbVer(1)", "lblLoc(3)", "Vertical"},
    {"vsbCont", "lblCont(1)", "Continent Number"},
    {"vsbContSize", "lblCont(7)", "Continent Size"},
}};

// The terrain captions run alphabetically down the screen, so lblTile(i)
// (caption kTerrainCaptions[i]) sits beside the field of kTerrainOnScreen[i].
inline constexpr std::array<TerrainType, kTerrainCount> kTerrainOnScreen = {
    TerrainType::Desert, TerrainType::Forest,    TerrainType::Glacier, TerrainType::Grassland,
    TerrainType::Hills,  TerrainType::Jungle,    TerrainType::Mountains, TerrainType::Ocean,
    TerrainType::Plains, TerrainType::Swamp,     TerrainType::Tundra};
inline constexpr int kTerrainInFirstColumn = 5;  // Desert to Hills; Jungle to Tundra beside them

inline constexpr std::array<ImprovementFlag, 6> kBoldImprovements = {
    ImprovementFlag::Aqueduct,    ImprovementFlag::Bank,        ImprovementFlag::Cathedral,
    ImprovementFlag::MarketPlace, ImprovementFlag::MassTransit, ImprovementFlag::Superhighway};

// The score labels are listed alphabetically, eight beside eight.
inline constexpr std::array<Commodity, kCommodityCount> kCommoditiesOnScreen = {
    Commodity::Beads, Commodity::Cloth,   Commodity::Coal,  Commodity::Copper,
    Commodity::Dye,   Commodity::Gems,    Commodity::Gold,  Commodity::Hides,
    Commodity::Oil,   Commodity::Salt,    Commodity::Silk,  Commodity::Silver,
    Commodity::Spice, Commodity::Uranium, Commodity::Wine,  Commodity::Wool};

}  // namespace ledgerwick::ui
