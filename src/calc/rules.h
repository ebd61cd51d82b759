// The sixteen commodity rules.  Each computes one commodity's supply and
// demand from the field values; CalculateTrade runs them in alphabetical
// order, which matters: ScoreDye reads the Cloth supply ScoreCloth left.
#pragma once

#include "field_values.h"
#include "scores.h"

namespace ledgerwick {

void ScoreBeads(const FieldValues& v, Scores& scores);
void ScoreCloth(const FieldValues& v, Scores& scores);
void ScoreCoal(const FieldValues& v, Scores& scores);
void ScoreCopper(const FieldValues& v, Scores& scores);
void ScoreDye(const FieldValues& v, Scores& scores);
void ScoreGems(const FieldValues& v, Scores& scores);
void ScoreGold(const FieldValues& v, Scores& scores);
void ScoreHides(const FieldValues& v, Scores& scores);
void ScoreOil(const FieldValues& v, Scores& scores);
void ScoreSalt(const FieldValues& v, Scores& scores);
void ScoreSilk(const FieldValues& v, Scores& scores);
void ScoreSilver(const FieldValues& v, Scores& scores);
void ScoreSpice(const FieldValues& v, Scores& scores);
void ScoreUranium(const FieldValues& v, Scores& scores);
void ScoreWine(const FieldValues& v, Scores& scores);
void ScoreWool(const FieldValues& v, Scores& scores);

struct Rule {
  const char* commodity;
  void (*run)(const FieldValues&, Scores&);
};

// The order in which a calculation runs them.
inline constexpr Rule kRulesInOrder[] = {
    {"Beads", ScoreBeads},     {"Cloth", ScoreCloth},   {"Coal", ScoreCoal},
    {"Copper", ScoreCopper},   {"Dye", ScoreDye},       {"Gems", ScoreGems},
    {"Gold", ScoreGold},       {"Hides", ScoreHides},   {"Oil", ScoreOil},
    {"Salt", ScoreSalt},       {"Silk", ScoreSilk},     {"Silver", ScoreSilver},
    {"Spice", ScoreSpice},     {"Uranium", ScoreUranium}, {"Wine", ScoreWine},
    {"Wool", ScoreWool},
};

}  // namespace ledgerwick
