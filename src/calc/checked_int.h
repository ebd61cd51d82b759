// Signed 32-bit arithmetic in which every sum, difference and product is
// checked: a result outside the range throws instead of wrapping.  The rules
// are written with it so that their formulas read as plain arithmetic.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/ledgerwick_error.h"

namespace ledgerwick {

[[noreturn]] void throwOverflow(const char* what);

class Int32 {
 public:
  constexpr Int32(std::int32_t v = 0) : v_(v) {}  // NOLINT: converts like a built-in
  constexpr std::int32_t value() const { return v_; }

  friend constexpr Int32 operator+(Int32 a, Int32 b) { return fit(std::int64_t{a.v_} + b.v_); }
  friend constexpr Int32 operator-(Int32 a, Int32 b) { return fit(std::int64_t{a.v_} - b.v_); }
  friend constexpr Int32 operator*(Int32 a, Int32 b) { return fit(std::int64_t{a.v_} * b.v_); }
  constexpr Int32 operator-() const { return fit(-std::int64_t{v_}); }
  // Division truncates toward zero, the remainder takes the sign of the
  // dividend; the rules only ever divide by positive constants.
  friend constexpr Int32 operator/(Int32 a, int n) { return Int32(a.v_ / n); }
  friend constexpr Int32 operator%(Int32 a, int n) { return Int32(a.v_ % n); }
  friend constexpr bool operator==(const Int32&, const Int32&) = default;
  friend constexpr auto operator<=>(const Int32&, const Int32&) = default;

 private:
  static constexpr Int32 fit(std::int64_t r) {
    if (r < INT32_MIN || r > INT32_MAX) throwOverflow("32-bit overflow");
    return Int32(static_cast<std::int32_t>(r));
  }
  std::int32_t v_;
};

constexpr Int32 absolute(Int32 v) { return v < 0 ? -v : v; }
constexpr Int32 halve(Int32 v) { return v / 2; }
constexpr Int32 quarter(Int32 v) { return v / 4; }
constexpr Int32 twice(Int32 v) { return v * 2; }

// Nearest whole number, ties to even, of a double-precision value.
inline Int32 roundHalfEven(double v) {
  const double r = std::nearbyint(v);  // default rounding mode: to nearest, ties to even
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) throwOverflow("rounded value outside 32 bits");
  return Int32(static_cast<std::int32_t>(r));
}

inline Int32 times1_5(Int32 v) { return roundHalfEven(v.value() * 1.5); }
inline Int32 times0_75(Int32 v) { return roundHalfEven(v.value() * 0.75); }

// A value that must fit a 16-bit signed number.
constexpr Int32 as16(Int32 v) {
  if (v < -32768 || v > 32767) throwOverflow("16-bit overflow");
  return v;
}

}  // namespace ledgerwick
