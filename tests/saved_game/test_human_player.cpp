// The human player from the player mask, the colour dialog's entries, and
// the big-endian 32-bit reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/ledgerwick_error.h"
#include "files/saved_game/byte_reader.h"
#include "files/saved_game/human_player.h"
#include "named_rows.h"

namespace ledgerwick {
namespace {

// A sentinel that no mask value from 0 to 255 can equal, so the test can tell a chooser that was
// never called from one that was called with any mask.
constexpr int kNotAsked = -100;

struct MaskCase {
  std::uint8_t mask;
  std::optional<int> answer;  // what the user picks when asked
  int expected;
  bool asked;
};

// A mask with exactly one bit set names the player without asking. Any other mask asks the
// chooser: a pick wins, and a closed dialog gives the lowest set bit, for example 0x81 gives 0 and
// 0xC0 gives 6, or player 7 when the mask is 0x00.
const MaskCase kMasks[] = {
    {0x08, std::nullopt, 3, false},
    {0x01, std::nullopt, 0, false},
    {0x80, std::nullopt, 7, false},
    {0x06, 2, 2, true},            // a choice wins
    {0x06, std::nullopt, 1, true}, // closed: the lowest set bit
    {0x00, std::nullopt, 7, true}, // closed with nothing to choose: player 7
    {0x00, 4, 4, true},
    {0x81, std::nullopt, 0, true},
    {0xC0, std::nullopt, 6, true}, // bit 7 only when bits 0-6 are clear
};

// "mask 06, picks 2" or "mask 06, closed" when the user is asked, "mask 08"
// when not.
std::string maskName(const MaskCase& c) {
  // Eight bytes are enough for two hex digits and the terminating null.
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02X", unsigned{c.mask});
  std::string name = std::string("mask ") + hex;
  // Only asked rows get a suffix, which keeps the two 0x06 rows apart in their test names.
  if (c.asked) name += c.answer ? ", picks " + std::to_string(*c.answer) : std::string(", closed");
  return name;
}

class HumanPlayerMask : public test::TableTest<MaskCase> {};

TEST_P(HumanPlayerMask, AsksOnlyWhenTheMaskDoesNotNameOnePlayer) {
  const MaskCase& c = row();
  int askedWith = kNotAsked;
  // The chooser records the mask it was handed and returns the row's answer, so one call checks
  // both the result and whether the user was asked.
  const int player = getHumanPlayer(c.mask, [&](std::uint8_t mask) {
    askedWith = mask;
    return c.answer;
  });
  EXPECT_EQ(player, c.expected) << "mask " << int{c.mask};
  EXPECT_EQ(askedWith, c.asked ? int{c.mask} : kNotAsked) << "mask " << int{c.mask};
}

INSTANTIATE_TEST_SUITE_P(, HumanPlayerMask, test::namedRows(kMasks, maskName), test::RowName{});

TEST(HumanPlayer, AnAnswerOutsideThePlayersFails) {
  // These two values lie just outside players 0 to 7.
  for (int answer : {-1, 8}) {
    EXPECT_THROW(getHumanPlayer(0x06, [&](std::uint8_t) { return std::optional<int>(answer); }), LedgerwickError);
  }
}

TEST(HumanPlayer, DialogListsTheColoursOfTheMaskInBitOrder) {
  auto colours = [](std::uint8_t mask) {
    std::vector<std::string_view> names;
    // playersOfMask lists the set bits from lowest to highest, and each player indexes its colour
    // name: 0x06 gives players 1 and 2, White and Green.
    for (int player : playersOfMask(mask)) names.push_back(kPlayerColourNames[static_cast<std::size_t>(player)]);
    return names;
  };
  EXPECT_EQ(colours(0x06), (std::vector<std::string_view>{"White", "Green"}));
  EXPECT_EQ(colours(0x88), (std::vector<std::string_view>{"Dark Blue", "Purple"}));
  EXPECT_EQ(colours(0x61), (std::vector<std::string_view>{"Red", "Light Blue", "Orange"}));
  EXPECT_TRUE(playersOfMask(0x00).empty());
  EXPECT_EQ(playersOfMask(0xFF), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(ByteReader, BigEndianLongReadsHighByteFirstAndChecksTheBuffer) {
  // Read high byte first, offset 0 is 0x00000102 = 258, and offset 4 is 0xFFFFFFFE, which is -2 as
  // a signed value.
  const std::vector<std::uint8_t> bytes = {0x00, 0x00, 0x01, 0x02, 0xFF, 0xFF, 0xFF, 0xFE};
  const ByteReader reader(bytes);
  EXPECT_EQ(reader.bigEndianLong(0, "test"), 258);
  EXPECT_EQ(reader.bigEndianLong(4, "test"), -2);
  EXPECT_EQ(reader.bigEndianLong(2, "test"), 0x0102FFFF);
  // Offset 5 would need bytes 5 to 8 of an 8-byte buffer, offset 8 starts past the end, and -1
  // starts before it.
  EXPECT_THROW(reader.bigEndianLong(5, "test"), LedgerwickError);
  EXPECT_THROW(reader.bigEndianLong(8, "test"), LedgerwickError);
  EXPECT_THROW(reader.bigEndianLong(-1, "test"), LedgerwickError);
}

}  // namespace
}  // namespace ledgerwick
