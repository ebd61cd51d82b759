/*
 * Reads numbers typed as text, allowing spaces around them and a leading sign. Whole numbers are
 * rounded from a decimal; doubles go through splitDecimal's check and then doubleFromDecimal.
 */
#include "number_text.h"

#include <algorithm>

#include "float_text.h"

namespace ledgerwick {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of a plain decimal: sign, the digits before and after the point.
struct DecimalParts {
  bool negative = false;
  std::string_view whole;
  std::string_view fraction;
};

// Accepts optional spaces, a sign, digits and an optional point with digits. "5.", ".5" and "-3"
// pass; "", "+", "." and "1e3" do not.
std::optional<DecimalParts> splitDecimal(std::string_view text) {
  text = trimSpaces(text);
  DecimalParts parts;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    parts.negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::size_t i = 0;
  while (i < text.size() && isDigit(text[i])) ++i;
  parts.whole = text.substr(0, i);
  if (i < text.size() && text[i] == '.') {
    std::size_t start = ++i;
    while (i < text.size() && isDigit(text[i])) ++i;
    parts.fraction = text.substr(start, i - start);
  }
  if (i != text.size() || (parts.whole.empty() && parts.fraction.empty())) return std::nullopt;
  return parts;
}

}  // namespace

std::string_view trimSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::optional<std::int32_t> textToWhole(std::string_view text) {
  // Fast path for what the fields nearly always hold: a few plain digits.
  if (!text.empty() && text.size() <= 9 && std::all_of(text.begin(), text.end(), isDigit)) {
    std::int32_t value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    return value;
  }
  const auto parts = splitDecimal(text);
  if (!parts) return std::nullopt;

  std::string_view whole = parts->whole;
  while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
  // Leading zeros are stripped first; ten digits still fit in 64 bits and are range-checked below.
  if (whole.size() > 10) return std::nullopt;  // far beyond 32 bits
  std::int64_t magnitude = 0;
  for (char c : whole) magnitude = magnitude * 10 + (c - '0');

  // Round the fraction exactly, half to even, on the decimal digits.
  const std::string_view fraction = parts->fraction;
  if (!fraction.empty()) {
    // Whether any digit after the first is not zero, which decides an exact half.
    const bool restNonZero = fraction.find_first_not_of('0', 1) != std::string_view::npos;
    const char first = fraction.front();
    // Half to even on the magnitude: 2.5 gives 2, 3.5 gives 4, 2.51 gives 3, and -2.5 gives -2.
    const bool roundUp = first > '5' || (first == '5' && (restNonZero || magnitude % 2 == 1));
    if (roundUp) ++magnitude;
  }
  const std::int64_t value = parts->negative ? -magnitude : magnitude;
  // Checked after the sign is applied, so "-2147483648" is accepted.
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<double> textToDouble(std::string_view text) {
  if (!splitDecimal(text)) return std::nullopt;
  text = trimSpaces(text);
  // splitDecimal rejected empty text, so front() has a character; the '+' goes because
  // doubleFromDecimal accepts only '-'.
  if (text.front() == '+') text.remove_prefix(1);  // a plain decimal has no '+'
  return doubleFromDecimal(text);
}

}  // namespace ledgerwick
