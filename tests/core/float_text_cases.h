// What reading a decimal as a double and writing a double as fixed text
// must give, shared by the tests of the program's functions and of the
// fallback for standard libraries without floating-point charconv.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace ledgerwick {

struct DecimalCase {
  std::string text;
  std::optional<double> value;
};

// The largest double, digit for digit.
inline const std::string kLargestDouble =
    "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863276687817154"
    "04589535143824642343213268894641827684675467035375169860499105765512820762454900903893289440758685084551"
    "33942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368";

inline std::vector<DecimalCase> decimalCases() {
  const std::string zeros400(400, '0');
  return {
      {"0", 0.0},
      {"-0", -0.0},
      {"2.5", 2.5},
      {".5", 0.5},
      {"5.", 5.0},
      {"-12.25", -12.25},
      {"0.1", 0.1},
      {"00000000000000000000003.0000000000000000000000", 3.0},
      {"3.14159265358979323846264338327950288", 3.141592653589793},
      // Halfway between two doubles: to the even one.
      {"9007199254740993", 9007199254740992.0},
      {"9007199254740995", 9007199254740996.0},
      // Just past halfway, which only the digits far on tell.
      {"9007199254740993." + zeros400 + "1", 9007199254740994.0},
      {kLargestDouble, std::numeric_limits<double>::max()},
      {"0." + std::string(323, '0') + "5", std::numeric_limits<double>::denorm_min()},
      // Beyond the doubles, or not zero yet nearer to zero than the smallest.
      {"1" + std::string(309, '0'), std::nullopt},
      {"-1" + std::string(309, '0'), std::nullopt},
      {"0." + zeros400 + "1", std::nullopt},
      // Not plain decimals.
      {"", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"-.", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1e5", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1-2", std::nullopt},
      {"--1", std::nullopt},
      {"1,5", std::nullopt},
  };
}

struct FixedCase {
  double value;
  std::string text;
};

inline std::vector<FixedCase> fixedCases() {
  return {
      {0.0, "0"},
      {-0.0, "-0"},
      {0.1, "0.1"},
      {-1.5, "-1.5"},
      {123.456, "123.456"},
      {0.30000000000000004, "0.30000000000000004"},
      {1e-7, "0.0000001"},
      {4503599627370495.5, "4503599627370495.5"},
      // Whole numbers are written out, digit for digit.
      {42.0, "42"},
      {1e21, "1000000000000000000000"},
      {1e23, "99999999999999991611392"},
      {-1e23, "-99999999999999991611392"},
      {std::numeric_limits<double>::max(), kLargestDouble},
      // 2^-24: the nearest 16-digit decimal reads back as a lower double,
      // the one above it reads back as this one.
      {5.960464477539063e-08, "0.00000005960464477539063"},
      {std::numeric_limits<double>::denorm_min(), "0." + std::string(323, '0') + "5"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
  };
}

using DoubleFromDecimal = std::optional<double> (*)(std::string_view);
using FixedText = std::string (*)(double);

inline void expectDecimalCases(DoubleFromDecimal doubleFromDecimal) {
  for (const DecimalCase& c : decimalCases()) {
    SCOPED_TRACE("\"" + c.text.substr(0, 60) + "\"");
    const std::optional<double> value = doubleFromDecimal(c.text);
    EXPECT_EQ(value, c.value);
    if (value && c.value) {
      EXPECT_EQ(std::signbit(*value), std::signbit(*c.value));
    }
  }
}

inline void expectFixedCases(FixedText fixedText) {
  for (const FixedCase& c : fixedCases()) EXPECT_EQ(fixedText(c.value), c.text);
}

// Every finite double, whatever its size, reads back from its fixed text.
inline void expectRoundTrips(DoubleFromDecimal doubleFromDecimal, FixedText fixedText) {
  std::mt19937_64 random(12);
  for (int i = 0; i < 2000; ++i) {
    // memcpy rather than std::bit_cast, which emscripten's libc++ lacks.
    const std::uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    const std::string text = fixedText(value);
    EXPECT_EQ(doubleFromDecimal(text), value) << text;
  }
}

}  // namespace ledgerwick
