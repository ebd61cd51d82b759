#include "float_text_fallback.h"

#include <cmath>
#include <ios>
#include <limits>
#include <locale>
#include <sstream>

namespace ledgerwick::float_text_fallback {
namespace {

constexpr int kMostSignificantDigits = std::numeric_limits<double>::max_digits10;

bool isPlainDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  const auto point = text.find('.');
  const std::string_view digits = point == std::string_view::npos ? text : text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  const auto allDigits = [](std::string_view part) {
    return part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return allDigits(digits) && allDigits(fraction) && digits.size() + fraction.size() > 0;
}

// The stream's own reading, correctly rounded.  Streams disagree on what
// they call out of range (one fails on a subnormal result, one reads an
// overflow as the largest double), so the range is judged by the caller.
double streamedDouble(std::string_view text, bool& failed) {
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  double value = 0;
  in >> value;
  failed = in.fail();
  return value;
}

// A double written with the given number of significant digits, correctly
// rounded: its digits without the point and its decimal exponent.
struct Scientific {
  std::string digits;
  int exponent = 0;
};

Scientific scientific(double magnitude, int significantDigits) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::scientific;
  out.precision(significantDigits - 1);
  out << magnitude;
  const std::string text = out.str();  // "d.ddde+XX"
  const auto e = text.find('e');
  Scientific result;
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') result.digits += text[i];
  }
  result.exponent = std::stoi(text.substr(e + 1));
  return result;
}

// The decimal one unit above in the last digit, carrying into a new digit.
Scientific nextUp(Scientific s) {
  std::size_t i = s.digits.size();
  while (i > 0 && s.digits[i - 1] == '9') s.digits[--i] = '0';
  if (i == 0) {
    s.digits.insert(s.digits.begin(), '1');
    s.digits.pop_back();
    ++s.exponent;
  } else {
    ++s.digits[i - 1];
  }
  return s;
}

double valueOf(const Scientific& s) {
  bool failed = false;
  return streamedDouble(s.digits.substr(0, 1) + "." + s.digits.substr(1) + "e" + std::to_string(s.exponent), failed);
}

// The fewest significant digits that read back as the magnitude, the
// nearest such decimal when there are two.  The correctly rounded decimal
// of each length is the nearest; at a power of two the doubles below lie
// closer than those above, so a nearest decimal below may miss while the
// one above still reads back.
Scientific shortest(double magnitude) {
  for (int digits = 1;; ++digits) {
    const Scientific nearest = scientific(magnitude, digits);
    const double nearestValue = valueOf(nearest);
    if (nearestValue == magnitude || digits == kMostSignificantDigits) return nearest;
    if (nearestValue < magnitude) {
      const Scientific above = nextUp(nearest);
      if (valueOf(above) == magnitude) return above;
    }
  }
}

// A whole double is its own decimal; a fixed text of it has as many
// characters as any other that reads back, and is the nearest.
std::string wholeNumberText(double value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::fixed;
  out.precision(0);
  out << value;
  return out.str();
}

}  // namespace

std::optional<double> doubleFromDecimal(std::string_view decimal) {
  if (!isPlainDecimal(decimal)) return std::nullopt;
  bool failed = false;
  const double value = streamedDouble(decimal, failed);
  const double largest = std::numeric_limits<double>::max();
  if (failed && (std::isinf(value) || std::fabs(value) == largest)) return std::nullopt;  // overflow
  const bool decimalIsZero = decimal.find_first_of("123456789") == std::string_view::npos;
  if (value == 0 && !decimalIsZero) return std::nullopt;  // underflow
  return value;
}

std::string fixedText(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == std::trunc(value)) return wholeNumberText(value);

  const Scientific s = shortest(std::fabs(value));
  std::string text = value < 0 ? "-" : "";
  const std::string_view digits = std::string_view(s.digits).substr(0, s.digits.find_last_not_of('0') + 1);
  if (s.exponent < 0) {
    text += "0.";
    text.append(static_cast<std::size_t>(-s.exponent - 1), '0');
    text += digits;
  } else {
    // Not whole, so some digit lies after the point.
    const auto whole = static_cast<std::size_t>(s.exponent) + 1;
    text += digits.substr(0, whole);
    text += '.';
    text += digits.substr(whole);
  }
  return text;
}

}  // namespace ledgerwick::float_text_fallback
