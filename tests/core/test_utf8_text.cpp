// Values from outside as messages and names show them: short, readable and
// valid UTF-8 whatever the bytes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/utf8_text.h"
#include "named_rows.h"

namespace ledgerwick {
namespace {

// One row: what labels the case, and quoted is the whole expected message text, quote marks
// included.
struct QuoteCase {
  const char* what;
  std::string text;
  std::string quoted;
};

std::vector<QuoteCase> quoteRows() {
  // One letter past the limit of 40, so the cut is seen to keep exactly 40 letters and add the
  // dots.
  const std::string fortyOne = std::string(40, 'a') + "b";
  return {
      {"short text", "abc", "\"abc\""},
      {"empty text", "", "\"\""},
      {"40 letters whole", std::string(40, 'a'), '"' + std::string(40, 'a') + '"'},
      {"41 letters cut after 40", fortyOne, '"' + std::string(40, 'a') + "...\""},
      {"a million letters cut after 40", std::string(1000000, 'z'), '"' + std::string(40, 'z') + "...\""},
      // Characters, not bytes, are counted: 40 two-byte letters are shown whole.
      {"40 two-byte letters whole",
       [] {
         // 80 bytes but 40 characters, so it is not cut.
         std::string s;
         for (int i = 0; i < 40; ++i) s += "\xC3\xA9";
         return s;
       }(),
       [] {
         std::string s = "\"";
         for (int i = 0; i < 40; ++i) s += "\xC3\xA9";
         return s + '"';
       }()},
      {"a NUL", std::string("a\0b", 3), "\"a<U+0000>b\""},
      {"tab and delete", "tab\there\x7F", "\"tab<U+0009>here<U+007F>\""},
      {"a C1 control", "\xC2\x85", "\"<U+0085>\""},
      {"not UTF-8", "\xFF\xFE", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"a lead byte without its follower", "\xC3\x28", "\"\xEF\xBF\xBD(\""},
      {"overlong", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"a surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"four bytes", "\xF0\x9F\x98\x80!", "\"\xF0\x9F\x98\x80!\""},
      {"ends inside a character", "cut \xE2\x82", "\"cut \xEF\xBF\xBD\xEF\xBF\xBD\""},
  };
}

class QuotedForMessage : public test::TableTest<QuoteCase> {};

// Only the first 60 bytes of the input go into a failure message, so the million-letter row cannot
// flood the output.
TEST_P(QuotedForMessage, Quotes) { EXPECT_EQ(quotedForMessage(row().text), row().quoted) << row().text.substr(0, 60); }

// Each row of quoteRows becomes its own test, named from its what field.
INSTANTIATE_TEST_SUITE_P(, QuotedForMessage, test::namedRows(quoteRows(), &QuoteCase::what), test::RowName{});

// A name in a table or a CSV cell is shown whole, its characters as a
// message quotes them.
TEST(Utf8Text, WithControlCharactersShown) {
  EXPECT_EQ(withControlCharactersShown("Rome"), "Rome");
  // Escape, bell and backspace become visible <U+XXXX> text, while the printable bytes around them
  // stay as they were.
  EXPECT_EQ(withControlCharactersShown("\x1B[2J\x07Ro\bme"), "<U+001B>[2J<U+0007>Ro<U+0008>me");
  EXPECT_EQ(withControlCharactersShown(std::string("a\0b\x7F\xC2\x85", 6)), "a<U+0000>b<U+007F><U+0085>");
  // Invalid bytes, including a lead byte cut off at the end, each become the replacement character
  // here too.
  EXPECT_EQ(withControlCharactersShown("\xC3\x89vora \xFF\xC3"), "\xC3\x89vora \xEF\xBF\xBD\xEF\xBF\xBD");
  const std::string longName = std::string(100, 'x') + "\x1B";
  // Unlike quotedForMessage, nothing is cut: all 100 letters stay, and the control at the end is
  // still shown.
  EXPECT_EQ(withControlCharactersShown(longName), std::string(100, 'x') + "<U+001B>");
}

TEST(Utf8Text, WithoutControlCharacters) {
  EXPECT_EQ(withoutControlCharacters("Rome"), "Rome");
  // C0 controls, tab, delete and the two-byte C1 control are all dropped, leaving only the
  // letters.
  EXPECT_EQ(withoutControlCharacters("\x01R\to\x1Fm\x7F"
                                     "e\xC2\x81"),
            "Rome");
  EXPECT_EQ(withoutControlCharacters("\xC3\x89vora \xE2\x82\xAC"), "\xC3\x89vora \xE2\x82\xAC");
  // An invalid byte is replaced, not dropped, even though controls are dropped.
  EXPECT_EQ(withoutControlCharacters("a\xFF"), "a\xEF\xBF\xBD");
  // Text made only of controls comes back empty.
  EXPECT_EQ(withoutControlCharacters("\x02\x03"), "");
}

}  // namespace
}  // namespace ledgerwick
