// From scores to the goods of the results and their texts: sides, the top
// three, the wildcards and the final lists, with hand-made scores.
#include <vector>

#include <gtest/gtest.h>

#include "calc/ranking.h"
#include "city_builder.h"
#include "named_rows.h"

namespace ledgerwick {
namespace {

using C = Commodity;

// Every commodity on the supply side below 0, so none ranks unless a test
// gives it a score.
Scores unranked() {
  // The demand side is filled with -1 as well: each commodity then has equal scores, goes to the
  // supply side, and stays out of both top threes because a negative supply never ranks.
  Scores s;
  s.supply.fill(-1);
  s.demand.fill(-1);
  return s;
}

// Both helpers change the scores in place, so a fill lambda can set several commodities one call
// after another.
void supplyOf(Scores& s, Commodity c, int score) { s.supply[index(c)] = score; }
void demandOf(Scores& s, Commodity c, int score) { s.demand[index(c)] = score; }

// Every line of results shows its caption and then its goods.
void expectLabelsShowGoods(const ResultGoods& goods, const ResultLabels& labels) {
  // Each entry of kResultLines points at one text member of a side's labels, so this loop checks
  // every caption-and-goods line of both sides without naming them one by one.
  for (const Side side : {Side::Supply, Side::Demand}) {
    for (const ResultLine& line : kResultLines) {
      EXPECT_EQ(labels[side].*line.text, std::string(line.caption) + ": " + goodsText(line, goods[side]))
          << line.caption;
    }
  }
}

// x 3, y 4 and 31 techs: supply wildcard Spice, demand wildcard Wool.
ResultLabels rank(const Scores& s, City city = {.x = 3, .y = 4, .techCount = 31}) {
  // The goods are ranked from the scores and the map values of the city, which choose the
  // wildcards. The labels are then made from those same goods, so every test that goes through
  // here also checks that each label agrees with the goods.
  const ResultGoods goods = rankGoods(s, makeValues(city));
  const ResultLabels labels = labelResults(s, goods);
  expectLabelsShowGoods(goods, labels);
  return labels;
}

TEST(Ranking, ScoreLabels) {
  Scores s = unranked();
  supplyOf(s, C::Hides, 12);
  demandOf(s, C::Hides, 0);
  // A score of -999 is shown as written, not dropped or replaced.
  supplyOf(s, C::Uranium, -999);
  demandOf(s, C::Uranium, -999);
  const ResultLabels labels = rank(s);
  EXPECT_EQ(labels[Side::Supply].scores[index(C::Hides)], "Hides: 12");
  EXPECT_EQ(labels[Side::Demand].scores[index(C::Hides)], "Hides: 0");
  EXPECT_EQ(labels[Side::Supply].scores[index(C::Uranium)], "Uranium: -999");
  // Wool's demand keeps the -1 of unranked(), which shows that an unset score is still labelled.
  EXPECT_EQ(labels[Side::Demand].scores[index(C::Wool)], "Wool: -1");
}

// Unranked scores with some filled in.
template <typename Fill>
Scores scores(Fill fill) {
  // Starting from unranked() means that only the scores the lambda sets can ever reach a top
  // three.
  Scores s = unranked();
  fill(s);
  return s;
}

struct TopThreeCase {
  const char* what;
  Scores scores;
  const char* top3Sup;
  const char* top3Dem;
};

std::vector<TopThreeCase> topThreeRows() {
  return {
      {"nothing ranks: three empty names each", unranked(), "Top 3: , , ", "Top 3: , , "},
      {"equal supply and demand go to supply", scores([](Scores& s) {
         supplyOf(s, C::Cloth, 7);
         demandOf(s, C::Cloth, 7);
       }),
       "Top 3: Cloth, , ", "Top 3: , , "},
      {"equal scores: the higher index first", scores([](Scores& s) {
         // Hides comes before Wool in the commodity order, so on a tie Wool, the later one, takes
         // the higher place.
         supplyOf(s, C::Hides, 5);
         supplyOf(s, C::Wool, 5);
       }),
       "Top 3: Wool, Hides, ", "Top 3: , , "},
      {"a supply of 0 ranks", scores([](Scores& s) { supplyOf(s, C::Salt, 0); }), "Top 3: Salt, , ", "Top 3: , , "},
      {"negative supply never ranks; demand -5 does", scores([](Scores& s) {
         // Salt's supply of -3 beats its demand of -4, so Salt goes to supply and is kept out as
         // negative. Coal's demand of -5 beats its supply of -10, so Coal goes to demand and ranks
         // there.
         supplyOf(s, C::Salt, -3);
         demandOf(s, C::Salt, -4);
         supplyOf(s, C::Coal, -10);
         demandOf(s, C::Coal, -5);
       }),
       "Top 3: , , ", "Top 3: Coal, , "},
      {"demand -999 still ranks above the empty places", scores([](Scores& s) {
         // Gems goes to demand because -999 is above -1000, and any demand score fills a place.
         supplyOf(s, C::Gems, -1000);
         demandOf(s, C::Gems, -999);
       }),
       "Top 3: , , ", "Top 3: Gems, , "},
      {"each place in turn: 5, 9, 7, 3, 6 gives 9, 7, 6", scores([](Scores& s) {
         // Traced: Hides 5 is first, Wool 9 moves it down, Beads 7 takes second, Cloth 3 misses,
         // and Salt 6 pushes Hides out of third.
         supplyOf(s, C::Hides, 5);
         supplyOf(s, C::Wool, 9);
         supplyOf(s, C::Beads, 7);
         supplyOf(s, C::Cloth, 3);
         supplyOf(s, C::Salt, 6);
       }),
       "Top 3: Wool, Beads, Salt", "Top 3: , , "},
      {"a later equal score pushes down the second place", scores([](Scores& s) {
         supplyOf(s, C::Wool, 9);
         supplyOf(s, C::Beads, 7);
         supplyOf(s, C::Salt, 7);
       }),
       "Top 3: Wool, Salt, Beads", "Top 3: , , "},
      {"a later equal score takes the third place", scores([](Scores& s) {
         supplyOf(s, C::Wool, 9);
         supplyOf(s, C::Beads, 7);
         supplyOf(s, C::Salt, 5);
         supplyOf(s, C::Dye, 5);
       }),
       "Top 3: Wool, Beads, Dye", "Top 3: , , "},
      {"each commodity on one side only", scores([](Scores& s) {
         // Gold's demand of 60 is above its supply of 50, so it ranks only on demand; Wine's
         // supply of 9 is above its demand of 1, so it ranks only on supply.
         supplyOf(s, C::Gold, 50);
         demandOf(s, C::Gold, 60);
         supplyOf(s, C::Wine, 9);
         demandOf(s, C::Wine, 1);
       }),
       "Top 3: Wine, , ", "Top 3: Gold, , "},
  };
}

class TopThree : public test::TableTest<TopThreeCase> {};

TEST_P(TopThree, RanksEachSide) {
  const ResultLabels labels = rank(row().scores);
  EXPECT_EQ(labels[Side::Supply].top3, row().top3Sup);
  EXPECT_EQ(labels[Side::Demand].top3, row().top3Dem);
}

INSTANTIATE_TEST_SUITE_P(, TopThree, test::namedRows(topThreeRows(), &TopThreeCase::what), test::RowName{});

TEST(Ranking, WildcardTable) {
  struct Case {
    int x, y, techs;
    const char* supplyWild;
    const char* demandWild;
  };
  const Case cases[] = {
      {0, 0, 0, "WildCard: Hides", "WildCard: Hides"},
      {3, 4, 31, "WildCard: Spice", "WildCard: Wool"},
      {10, 20, 31, "WildCard: Salt", "WildCard: Salt"},
      // From 32 techs on, only Coal to Gold can be wild.
      {10, 20, 32, "WildCard: Coal", "WildCard: Silk"},
      {0, 0, 32, "WildCard: Coal", "WildCard: Coal"},
      {1, 1, 40, "WildCard: Dye", "WildCard: Gold"},
  };
  for (const Case& c : cases) {
    // The trace names the row's coordinates and tech count, so a failing row can be found.
    SCOPED_TRACE(testing::Message() << "x " << c.x << ", y " << c.y << ", " << c.techs << " techs");
    const ResultLabels labels = rank(unranked(), {.x = c.x, .y = c.y, .techCount = c.techs});
    EXPECT_EQ(labels[Side::Supply].wildcard, c.supplyWild);
    EXPECT_EQ(labels[Side::Demand].wildcard, c.demandWild);
  }
}

// The second place of each final list goes to the side's wildcard, else to
// the fallback the advances give, unless the candidate already holds one of
// the six places; empty places count as Hides.
struct FinalListCase {
  const char* what;
  Scores scores;
  City city;
  const char* top3Sup;
  const char* finalSup;
  const char* finalDem;
};

std::vector<FinalListCase> finalListRows() {
  // Every demand here is 0 or more, above the supply of -1, so every commodity goes to the demand
  // side and all three supply places stay empty.
  auto allOnDemand = [](Scores& s) {
    for (int c = 0; c < kCommodityCount; ++c) s.demand[c] = c;  // Uranium, Oil, Gold rank
  };
  auto wineGoldSilk = [](Scores& s) {
    // These rank as Wine 9, Gold 8, Silk 7; the final lists then put a wildcard in Gold's second
    // place.
    supplyOf(s, C::Wine, 9);
    supplyOf(s, C::Silk, 7);
    supplyOf(s, C::Gold, 8);
  };
  using TF = TechFlag;
  // x 10, y 0, few techs: supply wildcard Salt, demand wildcard Beads.
  // x 0, y 2, few techs: supply wildcard Hides, demand wildcard Silver.
  // x 0, y 0, few techs: both Hides.
  return {
      {"wildcards take the second places",
       scores(wineGoldSilk),
       {.x = 10},
       "Top 3: Wine, Gold, Silk",
       "Final: Wine, Salt, Silk",
       "Final: , Beads, "},
      {"only one ranked: the wildcard still goes second",
       scores([](Scores& s) { supplyOf(s, C::Gold, 8); }),
       {.x = 10},
       "Top 3: Gold, , ",
       "Final: Gold, Salt, ",
       "Final: , Beads, "},
      {"all on the demand side: empty supply places are Hides, so Hides is dropped",
       scores(allOnDemand),
       {.y = 2},
       "Top 3: , , ",
       "Final: , , ",
       "Final: Uranium, Silver, Gold"},
      {"Hides is merged once the supply places are filled",
       scores([&](Scores& s) {
         // A supply of 50 beats these goods' demand scores of 1, 2 and 3, so the supply places are
         // no longer empty and Hides, the supply wildcard, can take Beads' second place.
         allOnDemand(s);
         for (C c : {C::Wool, C::Beads, C::Cloth}) supplyOf(s, c, 50);
       }),
       {.y = 2},
       "Top 3: Cloth, Beads, Wool",
       "Final: Cloth, Hides, Wool",
       "Final: Uranium, Silver, Gold"},
      {"equal wildcards: the supply one is dropped",
       unranked(),
       {.x = 10, .y = 20, .techCount = 31},
       "Top 3: , , ",
       "Final: , , ",
       "Final: , Salt, "},
      {"a wildcard ranked on the other side is not merged",
       scores([](Scores& s) { demandOf(s, C::Spice, 5); }),
       {.x = 3, .y = 4, .techCount = 31},
       "Top 3: , , ",
       "Final: , , ",
       "Final: Spice, Wool, "},
      {"industrialization: Oil replaces a dropped wildcard",
       scores([](Scores& s) {
         // Both wildcards, Spice and Wool, rank on demand, so both are dropped and Oil fills the
         // second place on each side.
         demandOf(s, C::Spice, 5);
         demandOf(s, C::Wool, 4);
       }),
       {.x = 3, .y = 4, .techCount = 31, .advances = {TF::Industrialization}},
       "Top 3: , , ",
       "Final: , Oil, ",
       "Final: Spice, Oil, "},
      {"no Oil when Oil is ranked",
       scores([](Scores& s) {
         // Oil already holds a place, so there is no fallback. Supply keeps its empty second place
         // because Spice ranks on demand, and demand takes its own wildcard, Wool.
         demandOf(s, C::Spice, 5);
         supplyOf(s, C::Oil, 3);
       }),
       {.x = 3, .y = 4, .techCount = 31, .advances = {TF::Industrialization}},
       "Top 3: Oil, , ",
       "Final: Oil, , ",
       "Final: Spice, Wool, "},
      {"nuclear fission alone: Uranium for demand, nothing for supply",
       unranked(),
       {.advances = {TF::NuclearFission}},
       "Top 3: , , ",
       "Final: , , ",
       "Final: , Uranium, "},
      {"both advances: Oil for supply, Uranium for demand",
       unranked(),
       {.advances = {TF::Industrialization, TF::NuclearFission}},
       "Top 3: , , ",
       "Final: , Oil, ",
       "Final: , Uranium, "},
      {"a live wildcard wins over the fallback",
       unranked(),
       {.x = 3, .y = 4, .techCount = 31, .advances = {TF::Industrialization}},
       "Top 3: , , ",
       "Final: , Spice, ",
       "Final: , Wool, "},
  };
}

class FinalLists : public test::TableTest<FinalListCase> {};

TEST_P(FinalLists, SecondPlaces) {
  const ResultLabels labels = rank(row().scores, row().city);
  // The supply top three is checked too, as it is part of the six places that decide whether a
  // wildcard is dropped.
  EXPECT_EQ(labels[Side::Supply].top3, row().top3Sup);
  EXPECT_EQ(labels[Side::Supply].final, row().finalSup);
  EXPECT_EQ(labels[Side::Demand].final, row().finalDem);
}

INSTANTIATE_TEST_SUITE_P(, FinalLists, test::namedRows(finalListRows(), &FinalListCase::what), test::RowName{});

TEST(Ranking, WildcardLabelsShowDroppedWildcards) {
  // At x 0, y 0 both wildcards are Hides and are dropped from the final lists, but the wildcard
  // labels still name them.
  const ResultLabels labels = rank(unranked(), {.x = 0, .y = 0});
  EXPECT_EQ(labels[Side::Supply].final, "Final: , , ");
  EXPECT_EQ(labels[Side::Demand].final, "Final: , , ");
  EXPECT_EQ(labels[Side::Supply].wildcard, "WildCard: Hides");
  EXPECT_EQ(labels[Side::Demand].wildcard, "WildCard: Hides");
}

// A place nothing fills is no good at all, and shows an empty name; it is
// Hides only where the final lists are put together.
TEST(Ranking, EmptyPlacesHoldNoGood) {
  using G = GoodsList;
  Scores s = unranked();
  for (int c = 0; c < kCommodityCount; ++c) s.demand[c] = c;  // Uranium, Oil, Gold rank on demand
  supplyOf(s, C::Wine, 20);
  // Wine's supply of 20 beats its demand of 7, so Wine is the only good on the supply side; the
  // other supply places stay empty.
  const ResultGoods goods = rankGoods(s, makeValues({.y = 2}));  // wildcards Hides and Silver
  EXPECT_EQ(goods[Side::Supply].wildcard, C::Hides);
  EXPECT_EQ(goods[Side::Supply].top3, (G{C::Wine, std::nullopt, std::nullopt}));
  // Supply's second place stays empty because its wildcard, Hides, counts as already placed in the
  // empty places.
  EXPECT_EQ(goods[Side::Supply].final, (G{C::Wine, std::nullopt, std::nullopt}));
  EXPECT_EQ(goods[Side::Demand].wildcard, C::Silver);
  EXPECT_EQ(goods[Side::Demand].top3, (G{C::Uranium, C::Oil, C::Gold}));
  // Silver, the demand wildcard, takes Oil's second place because it holds none of the six places.
  EXPECT_EQ(goods[Side::Demand].final, (G{C::Uranium, C::Silver, C::Gold}));
  EXPECT_EQ(goodsListText(goods[Side::Supply].final), "Wine, , ");
  // A default list has three empty places, and each one is written as an empty name.
  EXPECT_EQ(goodsListText({}), ", , ");
}

// A wildcard must index the commodity list; coordinates west or north of
// the map would not.
TEST(Ranking, NegativeCoordinatesFail) {
  // Negative coordinates fail before any label is made.
  EXPECT_THROW(rank(unranked(), {.x = -1, .y = 0}), LedgerwickError);
  EXPECT_THROW(rank(unranked(), {.x = 0, .y = -1}), LedgerwickError);
}

}  // namespace
}  // namespace ledgerwick
