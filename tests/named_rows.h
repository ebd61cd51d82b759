// Tables of cases as parameterised tests: one test per row, named after the
// row's description, so that ctest lists every row and a failing row names
// itself.
//
//   struct Row { const char* what; int input; int expected; };
//   std::vector<Row> doublingRows() { return {{"zero", 0, 0}, {"minus one", -1, -2}}; }
//
//   class Doubling : public test::TableTest<Row> {};
//   TEST_P(Doubling, Doubles) { EXPECT_EQ(twice(row().input), row().expected); }
//   INSTANTIATE_TEST_SUITE_P(, Doubling, test::namedRows(doublingRows(), &Row::what), test::RowName{});
//
// gives Doubling.Doubles/zero and Doubling.Doubles/minus_one.
#pragma once

#include <cstdio>
#include <functional>
#include <ostream>
#include <ranges>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace ledgerwick::test {

namespace detail {

// ASCII only, whatever the locale.
constexpr bool isLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline std::string joined(const std::vector<std::string>& words) {
  std::string name;
  for (const std::string& word : words) {
    if (!name.empty()) name += '_';
    name += word;
  }
  return name;
}

}  // namespace detail

// A description as a test name (letters, digits and '_' only): letters and
// digits as written; a plus, a minus sign, '=', '*' and '/' as words, since
// the rows of a rule table differ by them; anything else between two words
// is one '_'.
//   "Eq 0: 31.5 rounds to 32"  -> "Eq_0_31_5_rounds_to_32"
//   "-999 halved is -499"      -> "minus_999_halved_is_minus_499"
//   "example: 30 / 6 doubled"  -> "example_30_over_6_doubled"
inline std::string testNameFrom(std::string_view description) {
  std::vector<std::string> words;
  bool inWord = false;
  for (std::size_t i = 0; i < description.size(); ++i) {
    const char c = description[i];
    if (detail::isLetterOrDigit(c)) {
      if (!inWord) words.emplace_back();
      words.back() += c;
      inWord = true;
      continue;
    }
    inWord = false;
    const bool beforeDigit = i + 1 < description.size() && description[i + 1] >= '0' && description[i + 1] <= '9';
    const bool afterWord = i > 0 && detail::isLetterOrDigit(description[i - 1]);
    if (c == '+') {
      words.emplace_back("plus");
    } else if (c == '-' && beforeDigit && !afterWord) {  // a sign, not a hyphen as in "32-bit"
      words.emplace_back("minus");
    } else if (c == '=') {
      words.emplace_back("is");
    } else if (c == '*') {
      words.emplace_back("times");
    } else if (c == '/') {
      words.emplace_back("over");
    }
  }
  return detail::joined(words);
}

// A literal text (a field's text, a file's bytes) as a description that
// keeps it apart from texts much like it: letters and digits as written,
// every other character spelled out.
//   "-2.5" -> "minus 2 point 5",  " 3 " -> "space 3 space",  "" -> "empty"
inline std::string spelledOut(std::string_view text) {
  if (text.empty()) return "empty";
  std::vector<std::string> words;
  bool inWord = false;
  for (const char c : text) {
    if (detail::isLetterOrDigit(c)) {
      if (!inWord) words.emplace_back();
      words.back() += c;
      inWord = true;
      continue;
    }
    inWord = false;
    switch (c) {
      case ' ':
        words.emplace_back("space");
        break;
      case '.':
        words.emplace_back("point");
        break;
      case ',':
        words.emplace_back("comma");
        break;
      case '-':
        words.emplace_back("minus");
        break;
      case '+':
        words.emplace_back("plus");
        break;
      default: {
        char hex[8];
        std::snprintf(hex, sizeof hex, "byte%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
        words.emplace_back(hex);
      }
    }
  }
  return detail::joined(words);
}

// A row of a table with the name of its test.
template <typename Row>
struct NamedRow {
  std::string name;
  Row row;
};

// What gtest shows for GetParam(): the row's name, never a dump of its bytes.
template <typename Row>
void PrintTo(const NamedRow<Row>& named, std::ostream* out) {
  *out << named.name;
}

// The rows of a table for INSTANTIATE_TEST_SUITE_P, each named by
// testNameFrom(describe(row)).  Names are unique: a row whose name an
// earlier row already has gets "_2", "_3", ... after it.
template <typename Rows, typename Describe>
auto namedRows(const Rows& rows, Describe describe) {
  using Row = std::ranges::range_value_t<Rows>;
  std::vector<NamedRow<Row>> named;
  std::set<std::string> taken;
  for (const Row& row : rows) {
    std::string base = testNameFrom(std::string_view(std::invoke(describe, row)));
    if (base.empty()) base = "row";
    std::string name = base;
    for (int n = 2; !taken.insert(name).second; ++n) name = base + "_" + std::to_string(n);
    named.push_back({std::move(name), row});
  }
  return testing::ValuesIn(named);
}

// The name generator for rows from namedRows.
struct RowName {
  template <typename Row>
  std::string operator()(const testing::TestParamInfo<NamedRow<Row>>& info) const {
    return info.param.name;
  }
};

// For a fixture that has a base of its own: the current row as row().
template <typename Row>
class WithRows : public testing::WithParamInterface<NamedRow<Row>> {
 protected:
  static const Row& row() { return WithRows::GetParam().row; }
};

// The fixture of a table: TEST_P bodies read their row as row().
template <typename Row>
class TableTest : public testing::Test, public WithRows<Row> {};

}  // namespace ledgerwick::test
