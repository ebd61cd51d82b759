// The sixteen commodity rules.  Each computes one commodity's supply and
// demand from the field values; calculateTrade runs them in alphabetical
// order, which matters: scoreDye reads the Cloth supply scoreCloth left.
#pragma once

#include "field_values.h"
#include "scores.h"

namespace ledgerwick {

void scoreBeads(const FieldValues& v, Scores& scores);
void scoreCloth(const FieldValues& v, Scores& scores);
void scoreCoal(const FieldValues& v, Scores& scores);
void scoreCopper(const FieldValues& v, Scores& scores);
void scoreDye(const FieldValues& v, Scores& scores);
void scoreGems(const FieldValues& v, Scores& scores);
void scoreGold(const FieldValues& v, Scores& scores);
void scoreHides(const FieldValues& v, Scores& scores);
void scoreOil(const FieldValues& v, Scores& scores);
void scoreSalt(const FieldValues& v, Scores& scores);
void scoreSilk(const FieldValues& v, Scores& scores);
void scoreSilver(const FieldValues& v, Scores& scores);
void scoreSpice(const FieldValues& v, Scores& scores);
void scoreUranium(const FieldValues& v, Scores& scores);
void scoreWine(const FieldValues& v, Scores& scores);
void scoreWool(const FieldValues& v, Scores& scores);

struct Rule {
  const char* commodity;
  void (*run)(const FieldValues&, Scores&);
};

// The order in which a calculation runs them.
inline constexpr Rule kRulesInOrder[] = {
    {"Beads", scoreBeads}, {"Cloth", scoreCloth},     {"Coal", scoreCoal}, {"Copper", scoreCopper},
    {"Dye", scoreDye},     {"Gems", scoreGems},       {"Gold", scoreGold}, {"Hides", scoreHides},
    {"Oil", scoreOil},     {"Salt", scoreSalt},       {"Silk", scoreSilk}, {"Silver", scoreSilver},
    {"Spice", scoreSpice}, {"Uranium", scoreUranium}, {"Wine", scoreWine}, {"Wool", scoreWool},
};

}  // namespace ledgerwick
