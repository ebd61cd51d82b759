/*
 * Reads and writes doubles through from_chars and to_chars, or passes both calls to
 * float_text_fallback when LEDGERWICK_FLOAT_TEXT_FALLBACK is defined.
 */
#include "float_text.h"

#ifdef LEDGERWICK_FLOAT_TEXT_FALLBACK
#include "float_text_fallback.h"
#else
#include <charconv>
#endif

namespace ledgerwick {

#ifdef LEDGERWICK_FLOAT_TEXT_FALLBACK

std::optional<double> doubleFromDecimal(std::string_view decimal) {
  return float_text_fallback::doubleFromDecimal(decimal);
}

std::string fixedText(double value) { return float_text_fallback::fixedText(value); }

#else

std::optional<double> doubleFromDecimal(std::string_view decimal) {
  // Only digits, '-' and '.' pass, so exponents, "inf", "nan" and spaces are rejected before
  // parsing.
  if (decimal.find_first_not_of("-.0123456789") != std::string_view::npos) return std::nullopt;
  double value = 0;
  const char* end = decimal.data() + decimal.size();
  const auto result = std::from_chars(decimal.data(), end, value, std::chars_format::fixed);
  // A partial read such as "1.2.3", which stops after "1.2", leaves ptr short of the end and
  // yields nothing.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

std::string fixedText(double value) {
  char digits[400];  // the largest double and the smallest both fit
  const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed).ptr;
  return std::string(digits, end);
}

#endif

}  // namespace ledgerwick
