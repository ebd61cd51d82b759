// The colour dialog's entries from the player mask, and the big-endian
// 32-bit reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ledgerwick_error.h"
#include "files/saved_game/byte_reader.h"
#include "files/saved_game/human_player.h"

namespace ledgerwick {
namespace {

// Each set bit of the mask adds one colour, from the lowest bit up: 0x06 is bits 1 and 2, 0x88
// bits 3 and 7, and 0x61 bits 0, 5 and 6.
TEST(HumanPlayer, DialogListsTheColoursOfTheMaskInBitOrder) {
  auto colours = [](std::uint8_t mask) {
    std::vector<std::string_view> names;
    for (int player : playersOfMask(mask)) names.push_back(kPlayerColourNames[static_cast<std::size_t>(player)]);
    return names;
  };
  EXPECT_EQ(colours(0x06), (std::vector<std::string_view>{"White", "Green"}));
  EXPECT_EQ(colours(0x88), (std::vector<std::string_view>{"Dark Blue", "Purple"}));
  EXPECT_EQ(colours(0x61), (std::vector<std::string_view>{"Red", "Light Blue", "Orange"}));
  EXPECT_TRUE(playersOfMask(0x00).empty());
  EXPECT_EQ(playersOfMask(0xFF), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// The four bytes at an offset are read high byte first and as signed: 00 00 01 02 gives 258 and FF
// FF FF FE gives -2. Offset 5 needs bytes 5 to 8 of an 8-byte buffer, so it fails like offsets 8
// and -1.
TEST(ByteReader, BigEndianLongReadsHighByteFirstAndChecksTheBuffer) {
  const std::vector<std::uint8_t> bytes = {0x00, 0x00, 0x01, 0x02, 0xFF, 0xFF, 0xFF, 0xFE};
  const ByteReader reader(bytes);
  EXPECT_EQ(reader.bigEndianLong(0, "test"), 258);
  EXPECT_EQ(reader.bigEndianLong(4, "test"), -2);
  EXPECT_EQ(reader.bigEndianLong(2, "test"), 0x0102FFFF);
  EXPECT_THROW(reader.bigEndianLong(5, "test"), LedgerwickError);
  EXPECT_THROW(reader.bigEndianLong(8, "test"), LedgerwickError);
  EXPECT_THROW(reader.bigEndianLong(-1, "test"), LedgerwickError);
}

}  // namespace
}  // namespace ledgerwick
