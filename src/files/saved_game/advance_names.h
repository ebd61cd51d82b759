// The advances of the game's standard rules, by the game's advance number.
// A game with rules of its own may name and number them otherwise: those
// rules hold a different count of advances.
#pragma once

#include <array>
#include <string_view>

namespace ledgerwick {

inline constexpr std::array<std::string_view, 89> kStandardAdvanceNames = {
    "Advanced Flight", "Alphabet", "Amphibious Warfare", "Astronomy", "Atomic Theory", "Automobile", "Banking",
    "Bridge Building", "Bronze Working", "Ceremonial Burial", "Chemistry", "Chivalry", "Code of Laws",
    "Combined Arms", "Combustion", "Communism", "Computers", "Conscription", "Construction", "The Corporation",
    "Currency", "Democracy", "Economics", "Electricity", "Electronics", "Engineering", "Environmentalism",
    "Espionage", "Explosives", "Feudalism", "Flight", "Fundamentalism", "Fusion Power", "Genetic Engineering",
    "Guerrilla Warfare", "Gunpowder", "Horseback Riding", "Industrialization", "Invention", "Iron Working",
    "Labor Union", "Laser", "Leadership", "Literacy", "Machine Tools", "Magnetism", "Map Making", "Masonry",
    "Mass Production", "Mathematics", "Medicine", "Metallurgy", "Miniaturization", "Mobile Warfare", "Monarchy",
    "Monotheism", "Mysticism", "Navigation", "Nuclear Fission", "Nuclear Power", "Philosophy", "Physics",
    "Plastics", "Polytheism", "Pottery", "Radio", "Railroad", "Recycling", "Refining", "Refrigeration",
    "The Republic", "Robotics", "Rocketry", "Sanitation", "Seafaring", "Space Flight", "Stealth", "Steam Engine",
    "Steel", "Superconductor", "Tactics", "Theology", "Theory of Gravity", "Trade", "University", "Warrior Code",
    "The Wheel", "Writing", "Future Technology"};

// How many advances the standard rules hold.
inline constexpr int kStandardRulesAdvances = static_cast<int>(kStandardAdvanceNames.size());

}  // namespace ledgerwick
