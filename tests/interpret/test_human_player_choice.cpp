// The human player from the player mask, else from the user's answer.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "core/ledgerwick_error.h"
#include "interpret/human_player_choice.h"
#include "named_rows.h"

namespace ledgerwick {
namespace {

constexpr int kNotAsked = -100;

SavedGame gameOfMask(std::uint8_t mask) {
  SavedGame game;
  game.playerMask = mask;
  return game;
}

struct MaskCase {
  std::uint8_t mask;
  std::optional<int> answer;  // what the user picks when asked
  int expected;
  bool asked;
};

const MaskCase kMasks[] = {
    {0x08, std::nullopt, 3, false},
    {0x01, std::nullopt, 0, false},
    {0x80, std::nullopt, 7, false},
    {0x06, 2, 2, true},             // a choice wins
    {0x06, std::nullopt, 1, true},  // closed: the lowest set bit
    {0x00, std::nullopt, 7, true},  // closed with nothing to choose: player 7
    {0x00, 4, 4, true},
    {0x81, std::nullopt, 0, true},
    {0xC0, std::nullopt, 6, true},  // bit 7 only when bits 0-6 are clear
};

// "mask 06, picks 2" or "mask 06, closed" when the user is asked, "mask 08"
// when not.
std::string maskName(const MaskCase& c) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02X", unsigned{c.mask});
  std::string name = std::string("mask ") + hex;
  if (c.asked) name += c.answer ? ", picks " + std::to_string(*c.answer) : std::string(", closed");
  return name;
}

class HumanPlayerMask : public test::TableTest<MaskCase> {};

TEST_P(HumanPlayerMask, AsksOnlyWhenTheMaskDoesNotNameOnePlayer) {
  const MaskCase& c = row();
  int askedWith = kNotAsked;
  const int player = getHumanPlayer(gameOfMask(c.mask), [&](const SavedGame& game) {
    askedWith = game.playerMask;
    return c.answer;
  });
  EXPECT_EQ(player, c.expected) << "mask " << int{c.mask};
  EXPECT_EQ(askedWith, c.asked ? int{c.mask} : kNotAsked) << "mask " << int{c.mask};
}

INSTANTIATE_TEST_SUITE_P(, HumanPlayerMask, test::namedRows(kMasks, maskName), test::RowName{});

TEST(HumanPlayer, AnAnswerOutsideThePlayersFails) {
  for (int answer : {-1, 8}) {
    EXPECT_THROW(getHumanPlayer(gameOfMask(0x06), [&](const SavedGame&) { return std::optional<int>(answer); }),
                 LedgerwickError);
  }
}

}  // namespace
}  // namespace ledgerwick
