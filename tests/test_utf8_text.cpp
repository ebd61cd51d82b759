// Values from outside as messages and names show them: short, readable and
// valid UTF-8 whatever the bytes.
#include <string>

#include <gtest/gtest.h>

#include "calc/utf8_text.h"

namespace ledgerwick {
namespace {

TEST(Utf8Text, QuotedForMessage) {
  const std::string fortyOne = std::string(40, 'a') + "b";
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"abc", "\"abc\""},
      {"", "\"\""},
      {std::string(40, 'a'), '"' + std::string(40, 'a') + '"'},
      {fortyOne, '"' + std::string(40, 'a') + "...\""},
      {std::string(1000000, 'z'), '"' + std::string(40, 'z') + "...\""},
      // Characters, not bytes, are counted: 40 two-byte letters are shown whole.
      {[] { std::string s; for (int i = 0; i < 40; ++i) s += "\xC3\xA9"; return s; }(),
       [] { std::string s = "\""; for (int i = 0; i < 40; ++i) s += "\xC3\xA9"; return s + '"'; }()},
      {std::string("a\0b", 3), "\"a<U+0000>b\""},
      {"tab\there\x7F", "\"tab<U+0009>here<U+007F>\""},
      {"\xC2\x85", "\"<U+0085>\""},                                   // a C1 control
      {"\xFF\xFE", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                   // not UTF-8
      {"\xC3\x28", "\"\xEF\xBF\xBD(\""},                              // a lead byte without its follower
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                   // overlong
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},   // a surrogate
      {"\xF0\x9F\x98\x80!", "\"\xF0\x9F\x98\x80!\""},                 // four bytes
      {"cut \xE2\x82", "\"cut \xEF\xBF\xBD\xEF\xBF\xBD\""},           // ends inside a character
  };
  for (const auto& c : cases) {
    EXPECT_EQ(quotedForMessage(c.text), c.quoted) << c.text.substr(0, 60);
  }
}

TEST(Utf8Text, WithoutControlCharacters) {
  EXPECT_EQ(withoutControlCharacters("Rome"), "Rome");
  EXPECT_EQ(withoutControlCharacters("\x01R\to\x1Fm\x7F" "e\xC2\x81"), "Rome");
  EXPECT_EQ(withoutControlCharacters("\xC3\x89vora \xE2\x82\xAC"), "\xC3\x89vora \xE2\x82\xAC");
  EXPECT_EQ(withoutControlCharacters("a\xFF"), "a\xEF\xBF\xBD");
  EXPECT_EQ(withoutControlCharacters("\x02\x03"), "");
}

}  // namespace
}  // namespace ledgerwick
