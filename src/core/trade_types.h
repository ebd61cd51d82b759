// The vocabulary of the whole program: what goods, terrain kinds, advances,
// improvements, civilizations and map sizes are called and how they are
// indexed.  Every table here is written once and shared by the calculation,
// the window, the file formats and the command-line tool.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ledgerwick {

// Index of the score arrays and of the result labels.
enum class Commodity : int {
  Hides,
  Wool,
  Beads,
  Cloth,
  Salt,
  Coal,
  Copper,
  Dye,
  Wine,
  Silk,
  Silver,
  Spice,
  Gems,
  Gold,
  Oil,
  Uranium,
};
inline constexpr int kCommodityCount = 16;

// A good in a city's supply or demand list.  The game shows it blocked,
// "(Silk)", when a route or a caravan already carries it, and keeps it as
// the good's number negated: so Hides, 0, never shows blocked.
struct ListedGood {
  Commodity good = Commodity::Hides;
  bool blocked = false;

  bool operator==(const ListedGood&) const = default;
};

// What a trade route or a trade unit carries: a good, or nothing for food.
using Cargo = std::optional<Commodity>;
inline constexpr Cargo kFoodSupplies = std::nullopt;

// The game's own terrain numbering; the index of numTile(k).
enum class TerrainType : int {
  Desert,
  Plains,
  Grassland,
  Forest,
  Hills,
  Mountains,
  Tundra,
  Glacier,
  Swamp,
  Jungle,
  Ocean,
};
inline constexpr int kTerrainCount = 11;

// The advances the rules look at; the index of chkTech(i).
enum class TechFlag : int {
  Automobile,
  Combustion,
  Computers,
  Chemistry,
  Economics,
  Electricity,
  Industrialization,
  IronWorking,
  MassProduction,
  NuclearFission,
  Pottery,
  Refrigeration,
};
inline constexpr int kTechFlagCount = 12;

// The improvements the rules look at; the index of chkImp(i).
enum class ImprovementFlag : int {
  Aqueduct,
  Bank,
  Cathedral,
  Factory,
  HydroPlant,
  MarketPlace,
  MassTransit,
  NuclearPlant,
  PowerPlant,
  RecyclingCenter,
  SDI,
  SolarPlant,
  Superhighway,
};
inline constexpr int kImprovementFlagCount = 13;

// Position in the civilization list; -1 is "nothing selected".
enum class Civ : int {
  Romans,
  Babylonians,
  Germans,
  Egyptians,
  Americans,
  Greeks,
  Indians,
  Russians,
  Zulus,
  French,
  Aztecs,
  Chinese,
  English,
  Mongols,
  Celts,
  Japanese,
  Vikings,
  Spanish,
  Persians,
  Carthaginians,
  Sioux,
  Barbarians,
};
inline constexpr int kCivCount = 22;
inline constexpr int kNoCiv = -1;

enum class MapSize : int { Small, Medium, Large, Custom };
inline constexpr int kMapSizeCount = 4;

template <typename Enum>
constexpr int index(Enum e) {
  return static_cast<int>(e);
}

// One score per good, indexed by Commodity.
using ScoreArray = std::array<std::int32_t, kCommodityCount>;

inline constexpr std::array<std::string_view, kCommodityCount> kCommodityNames = {
    "Hides", "Wool", "Beads",  "Cloth", "Salt", "Coal", "Copper", "Dye",
    "Wine",  "Silk", "Silver", "Spice", "Gems", "Gold", "Oil",    "Uranium"};

inline constexpr std::array<std::string_view, kTerrainCount> kTerrainNames = {
    "Desert", "Plains", "Grassland", "Forest", "Hills", "Mountains", "Tundra", "Glacier", "Swamp", "Jungle", "Ocean"};

// The terrain captions as the window lists them, alphabetically: caption i
// is not the name of TerrainType i.  The city-list file keys the count of
// TerrainType t by kTerrainCaptions[t], so saved files depend on this order.
inline constexpr std::array<std::string_view, kTerrainCount> kTerrainCaptions = {
    "Desert", "Forest", "Glacier", "Grass", "Hills", "Jungle", "Mountain", "Ocean", "Plains", "Swamp", "Tundra"};

inline constexpr std::array<std::string_view, kTechFlagCount> kTechCaptions = {
    "Automobile",        "Combustion",   "Computers",     "Chemistry",       "Economics", "Electricity",
    "Industrialization", "Iron Working", "Mass Product.", "Nuclear Fission", "Pottery",   "Refrigeration"};

inline constexpr std::array<std::string_view, kImprovementFlagCount> kImprovementCaptions = {
    "Aqueduct",      "Bank",        "Cathedral",        "Factory", "Hydro Plant", "MarketPlace", "Mass Transit",
    "Nuclear Plant", "Power Plant", "Recycling Center", "SDI",     "Solar Plant", "Superhighway"};

inline constexpr std::array<std::string_view, kCivCount> kCivNames = {
    "Romans",  "Babylonians", "Germans",  "Egyptians",     "Americans", "Greeks",    "Indians", "Russians",
    "Zulus",   "French",      "Aztecs",   "Chinese",       "English",   "Mongols",   "Celts",   "Japanese",
    "Vikings", "Spanish",     "Persians", "Carthaginians", "Sioux",     "Barbarians"};

struct MapDimensions {
  std::string_view caption;
  int width;  // 0 for Custom: the user enters it
  int height;
};

inline constexpr std::array<MapDimensions, kMapSizeCount> kMapSizes = {
    {{"Small", 80, 50}, {"Medium", 100, 80}, {"Large", 150, 120}, {"Custom", 0, 0}}};

}  // namespace ledgerwick
