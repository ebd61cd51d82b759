/*
 * Turns value texts from the city-list file into 16-bit numbers, trimming blanks first.
 * readFileNumber takes "&H" hexadecimal through hexValue or decimal through textToWhole and
 * rejects anything outside the 16-bit range. readMapDimension clamps instead of rejecting, and
 * falls back on isDecimal for decimals too long for textToWhole.
 */
#include "file_numbers.h"

#include <algorithm>
#include <limits>

#include "core/number_text.h"

namespace ledgerwick {
namespace {

constexpr std::int32_t kMapDimensionMax = 32767;

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Up to four digits are a 16-bit two's-complement value (&HFFFF is -1),
// five to eight a 32-bit one.
std::optional<std::int32_t> hexValue(std::string_view digits) {
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t bits = 0;
  for (const char c : digits) {
    const int digit = hexDigit(c);
    if (digit < 0) return std::nullopt;
    // At most eight digits are allowed, so the 32 bits never overflow.
    bits = bits << 4 | static_cast<std::uint32_t>(digit);
  }
  // "FFFF" gives bits 0xFFFF, read as 16 bits that is -1; "0FFFF" has five digits and stays 65535,
  // which readFileNumber then rejects.
  if (digits.size() <= 4) return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits));
  return static_cast<std::int32_t>(bits);
}

bool isHexPrefix(std::string_view text) {
  return text.size() >= 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h');
}

// A signed decimal, possibly with a fraction, whatever its size.
bool isDecimal(std::string_view text) {
  text = trimSpaces(text);
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  // At least one digit is needed, so "-" or "." alone is not a decimal.
  return text.find_first_not_of("0123456789.") == std::string_view::npos &&
         std::count(text.begin(), text.end(), '.') <= 1 && text.find_first_of("0123456789") != std::string_view::npos;
}

}  // namespace

std::optional<std::int16_t> readFileNumber(std::string_view text) {
  const std::string_view trimmed = trimSpaces(text);
  // The digits after "&H" are not trimmed again, so "&H 1F" fails on the blank.
  const std::optional<std::int32_t> value = isHexPrefix(trimmed) ? hexValue(trimmed.substr(2)) : textToWhole(trimmed);
  if (!value || *value < std::numeric_limits<std::int16_t>::min() ||
      *value > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(*value);
}

std::optional<std::int16_t> readMapDimension(std::string_view text) {
  if (trimSpaces(text).empty()) return std::int16_t{0};
  if (const auto value = textToWhole(text)) {
    // -5 becomes 0 and 40000 becomes 32767.
    return static_cast<std::int16_t>(std::clamp(*value, std::int32_t{0}, kMapDimensionMax));
  }
  // Too many digits for 32 bits: the field still shows its limit.
  if (isDecimal(text)) {
    // isDecimal has proved the trimmed text non-empty, so front() is safe; "-99999999999" gives 0
    // and "99999999999" or "+99999999999" gives 32767.
    return static_cast<std::int16_t>(trimSpaces(text).front() == '-' ? 0 : kMapDimensionMax);
  }
  return std::nullopt;
}

}  // namespace ledgerwick
