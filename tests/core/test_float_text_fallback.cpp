// The stand-in for floating-point std::from_chars and std::to_chars, built
// here beside the standard library's own: it must give what they give.
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/float_text_fallback.h"
#include "float_text_cases.h"

namespace ledgerwick {
namespace {

namespace fallback = float_text_fallback;

std::string toChars(double value) {
  char digits[400];
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed).ptr);
}

std::optional<double> fromChars(const std::string& text) {
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

TEST(FloatTextFallback, DecimalsReadAsTheNearestDouble) { expectDecimalCases(fallback::doubleFromDecimal); }

TEST(FloatTextFallback, FixedTextIsTheShortestThatReadsBack) { expectFixedCases(fallback::fixedText); }

TEST(FloatTextFallback, EveryDoubleReadsBackFromItsText) {
  expectRoundTrips(fallback::doubleFromDecimal, fallback::fixedText);
}

TEST(FloatTextFallback, WritesWhatToCharsWrites) {
  std::vector<double> values;
  // Every power of two: the doubles below one lie closer than those above,
  // which is where a shortest text is easiest to get wrong.
  for (int exponent = -1074; exponent < 1024; ++exponent) values.push_back(std::ldexp(1.0, exponent));
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int> smallExponent(-40, 60);
  for (int i = 0; i < 20000; ++i) {
    values.push_back(std::bit_cast<double>(random()));  // any size at all
    // Sizes a city's fields hold, and short decimals such as 0.3 or 12.75.
    values.push_back(std::ldexp(static_cast<double>(random() >> 11), smallExponent(random) - 53));
    values.push_back(static_cast<double>(random() % 100000) / 100);
  }
  values.push_back(std::numeric_limits<double>::quiet_NaN());
  for (const double value : values) {
    for (const double signedValue : {value, -value}) {
      EXPECT_EQ(fallback::fixedText(signedValue), toChars(signedValue)) << std::hexfloat << signedValue;
    }
  }
}

TEST(FloatTextFallback, ReadsWhatFromCharsReads) {
  std::vector<std::string> decimals;
  // Around the smallest normal double, where results turn subnormal.
  decimals.push_back("0." + std::string(307, '0') + "22250738585072011");
  decimals.push_back("0." + std::string(307, '0') + "22250738585072009");
  decimals.push_back("0." + std::string(323, '0') + "24703282292062327");  // just under half the smallest
  decimals.push_back("0." + std::string(323, '0') + "24703282292062328");
  std::mt19937_64 random(9);
  const auto digits = [&](std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += static_cast<char>('0' + random() % 10);
    return text;
  };
  for (int i = 0; i < 20000; ++i) {
    std::string text = random() % 2 ? "-" : "";
    text += digits(random() % 25);
    if (random() % 4) text += "." + digits(random() % 25);
    if (random() % 8 == 0) text = "0." + std::string(random() % 330, '0') + digits(1 + random() % 20);
    decimals.push_back(text);
  }
  for (const std::string& text : decimals) {
    const std::optional<double> expected = fromChars(text);
    const std::optional<double> read = fallback::doubleFromDecimal(text);
    EXPECT_EQ(read, expected) << text;
    if (read && expected) {
      EXPECT_EQ(std::signbit(*read), std::signbit(*expected)) << text;
    }
  }
}

}  // namespace
}  // namespace ledgerwick
