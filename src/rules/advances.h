// The advances of the game's standard rules by the game's advance number:
// a civilization record holds one bit per advance.  A game with rules of
// its own may name and number them otherwise: those rules hold a different
// count of advances.
#pragma once

#include <array>
#include <string_view>

#include "core/trade_types.h"

namespace ledgerwick::advance {

// Indexed by advance number, alphabetical, with the "The" names filed under their second word.
// Future Technology comes last at 88.
inline constexpr std::array<std::string_view, 89> kNames = {"Advanced Flight",
                                                            "Alphabet",
                                                            "Amphibious Warfare",
                                                            "Astronomy",
                                                            "Atomic Theory",
                                                            "Automobile",
                                                            "Banking",
                                                            "Bridge Building",
                                                            "Bronze Working",
                                                            "Ceremonial Burial",
                                                            "Chemistry",
                                                            "Chivalry",
                                                            "Code of Laws",
                                                            "Combined Arms",
                                                            "Combustion",
                                                            "Communism",
                                                            "Computers",
                                                            "Conscription",
                                                            "Construction",
                                                            "The Corporation",
                                                            "Currency",
                                                            "Democracy",
                                                            "Economics",
                                                            "Electricity",
                                                            "Electronics",
                                                            "Engineering",
                                                            "Environmentalism",
                                                            "Espionage",
                                                            "Explosives",
                                                            "Feudalism",
                                                            "Flight",
                                                            "Fundamentalism",
                                                            "Fusion Power",
                                                            "Genetic Engineering",
                                                            "Guerrilla Warfare",
                                                            "Gunpowder",
                                                            "Horseback Riding",
                                                            "Industrialization",
                                                            "Invention",
                                                            "Iron Working",
                                                            "Labor Union",
                                                            "Laser",
                                                            "Leadership",
                                                            "Literacy",
                                                            "Machine Tools",
                                                            "Magnetism",
                                                            "Map Making",
                                                            "Masonry",
                                                            "Mass Production",
                                                            "Mathematics",
                                                            "Medicine",
                                                            "Metallurgy",
                                                            "Miniaturization",
                                                            "Mobile Warfare",
                                                            "Monarchy",
                                                            "Monotheism",
                                                            "Mysticism",
                                                            "Navigation",
                                                            "Nuclear Fission",
                                                            "Nuclear Power",
                                                            "Philosophy",
                                                            "Physics",
                                                            "Plastics",
                                                            "Polytheism",
                                                            "Pottery",
                                                            "Radio",
                                                            "Railroad",
                                                            "Recycling",
                                                            "Refining",
                                                            "Refrigeration",
                                                            "The Republic",
                                                            "Robotics",
                                                            "Rocketry",
                                                            "Sanitation",
                                                            "Seafaring",
                                                            "Space Flight",
                                                            "Stealth",
                                                            "Steam Engine",
                                                            "Steel",
                                                            "Superconductor",
                                                            "Tactics",
                                                            "Theology",
                                                            "Theory of Gravity",
                                                            "Trade",
                                                            "University",
                                                            "Warrior Code",
                                                            "The Wheel",
                                                            "Writing",
                                                            "Future Technology"};

// How many advances the standard rules hold.
inline constexpr int kStandardCount = static_cast<int>(kNames.size());

// The standard rules list the advances alphabetically: The Corporation is
// 19, between Construction and Currency.
inline constexpr int kAutomobile = 5;
// kNames[10] is "Chemistry". kByFlag lists it fourth, after kComputers, so TechFlag order is not
// advance-number order.
inline constexpr int kChemistry = 10;
// kNames[14] is "Combustion", between Combined Arms and Communism.
inline constexpr int kCombustion = 14;
// kNames[16] is "Computers".
inline constexpr int kComputers = 16;
// kNames[19]; kByFlag does not list it.
inline constexpr int kTheCorporation = 19;
// kNames[22] is "Economics".
inline constexpr int kEconomics = 22;
// kNames[23] is "Electricity", just before Electronics at 24.
inline constexpr int kElectricity = 23;
// kNames[30] is "Flight"; kByFlag does not list it.
inline constexpr int kFlight = 30;
// kNames[37] is "Industrialization".
inline constexpr int kIndustrialization = 37;
// kNames[38] is "Invention"; kByFlag does not list it.
inline constexpr int kInvention = 38;
// kNames[39] is "Iron Working".
inline constexpr int kIronWorking = 39;
// kNames[45] is "Magnetism"; kByFlag does not list it.
inline constexpr int kMagnetism = 45;
// kNames[48] is "Mass Production".
inline constexpr int kMassProduction = 48;
// kNames[57] is "Navigation"; kByFlag does not list it.
inline constexpr int kNavigation = 57;
// kNames[58] is "Nuclear Fission".
inline constexpr int kNuclearFission = 58;
// kNames[59] is "Nuclear Power"; kByFlag does not list it.
inline constexpr int kNuclearPower = 59;
inline constexpr int kPottery = 65;
inline constexpr int kRailroad = 67;
inline constexpr int kRefrigeration = 70;

// The advances the trade rule looks at, indexed by TechFlag.
inline constexpr std::array<int, kTechFlagCount> kByFlag = {
    kAutomobile,        kCombustion,  kComputers,      kChemistry,      kEconomics, kElectricity,
    kIndustrialization, kIronWorking, kMassProduction, kNuclearFission, kPottery,   kRefrigeration,
};

}  // namespace ledgerwick::advance
