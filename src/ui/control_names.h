// The names and captions of the window's controls that the core does not
// already know: the spinner and caption beside each numeric field, the
// terrain captions' screen order and the improvements set in bold.
#pragma once

#include <array>
#include <iterator>
#include <string_view>

#include "calc/city_inputs.h"
#include "calc/ranking.h"
#include "core/trade_types.h"

namespace ledgerwick::ui {

struct SpinFieldNames {
  std::string_view field;        // the text field itself
  std::string_view spinner;      // the vertical scroll bar at the field's right
  std::string_view captionName;  // the label after the spinner
  std::string_view caption;      // empty for the terrain fields: see kTerrainOnScreen
};

// Indexed by NumericField.
inline constexpr std::array<SpinFieldNames, kNumericFieldCount> kSpinFieldNames = {{
    {"numCity", "vsbCity", "lblCity", "City Number"},
    {"numCitySize", "vsbCitySize", "lblCont(3)", "City Size"},
    {"numHor(0)", "vsbHor(0)", "lblLoc(1)", "Horizontal"},
    {"numVer(0)", "vsbVer(0)", "lblLoc(2)", "Vertical"},
    {"numTechs", "vsbTechs", "lblCont(5)", "Number"},
    {"numTile(0)", "vsbTile(0)", "", ""},
    {"numTile(1)", "vsbTile(1)", "", ""},
    {"numTile(2)", "vsbTile(2)", "", ""},
    {"numTile(3)", "vsbTile(3)", "", ""},
    {"numTile(4)", "vsbTile(4)", "", ""},
    {"numTile(5)", "vsbTile(5)", "", ""},
    {"numTile(6)", "vsbTile(6)", "", ""},
    {"numTile(7)", "vsbTile(7)", "", ""},
    {"numTile(8)", "vsbTile(8)", "", ""},
    {"numTile(9)", "vsbTile(9)", "", ""},
    {"numTile(10)", "vsbTile(10)", "", ""},
    {"numRoads", "vsbRoad", "lblRoad", "Roads"},
    {"numRiver", "vsbRiver", "lblRiver", "River"},
    {"numHor(1)", "vsbHor(1)", "lblLoc(0)", "Horizontal"},
    {"numVer(1)", "vsbVer(1)", "lblLoc(3)", "Vertical"},
    {"numCont", "vsbCont", "lblCont(1)", "Continent Number"},
    {"numContSize", "vsbContSize", "lblCont(7)", "Continent Size"},
}};

// The result labels: each side's sixteen scores (lblSupCom(0) to (15)),
// then each line of results as kResultLines lists them, by side.
inline constexpr std::array<std::string_view, kSideCount> kScoreLabelNames = {"lblSupCom", "lblDemCom"};
inline constexpr std::array<std::array<std::string_view, kSideCount>, std::size(kResultLines)> kResultLineLabelNames = {
    {
        {"lblSupWc", "lblDemWC"},
        {"lblTop3Sup", "lblTop3Dem"},
        {"lblFinalSup", "lblFinalDem"},
    }};

// The terrain captions run alphabetically down the screen, so lblTile(i)
// (caption kTerrainCaptions[i]) sits beside the field of kTerrainOnScreen[i].
inline constexpr std::array<TerrainType, kTerrainCount> kTerrainOnScreen = {
    TerrainType::Desert, TerrainType::Forest, TerrainType::Glacier,   TerrainType::Grassland,
    TerrainType::Hills,  TerrainType::Jungle, TerrainType::Mountains, TerrainType::Ocean,
    TerrainType::Plains, TerrainType::Swamp,  TerrainType::Tundra};
inline constexpr int kTerrainInFirstColumn = 5;  // Desert to Hills; Jungle to Tundra beside them

inline constexpr std::array<ImprovementFlag, 6> kBoldImprovements = {
    ImprovementFlag::Aqueduct,    ImprovementFlag::Bank,        ImprovementFlag::Cathedral,
    ImprovementFlag::MarketPlace, ImprovementFlag::MassTransit, ImprovementFlag::Superhighway};

// The score labels are listed alphabetically, eight beside eight.
inline constexpr std::array<Commodity, kCommodityCount> kCommoditiesOnScreen = {
    Commodity::Beads, Commodity::Cloth,   Commodity::Coal, Commodity::Copper, Commodity::Dye,  Commodity::Gems,
    Commodity::Gold,  Commodity::Hides,   Commodity::Oil,  Commodity::Salt,   Commodity::Silk, Commodity::Silver,
    Commodity::Spice, Commodity::Uranium, Commodity::Wine, Commodity::Wool};

}  // namespace ledgerwick::ui
