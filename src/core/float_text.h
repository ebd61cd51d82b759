// Doubles read from decimal text and written back as text.  The standard
// library's floating-point std::from_chars and std::to_chars do both
// exactly; where a standard library has neither (emscripten's libc++), the
// same results come from float_text_fallback.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ledgerwick {

// The double nearest to a plain decimal: digits with at most one point and
// an optional leading '-' ("-12.5", ".5", "5.").  Nothing when the decimal
// lies beyond the largest double, or is not zero yet nearer to zero than
// the smallest, or is not a plain decimal.
std::optional<double> doubleFromDecimal(std::string_view decimal);

// The value in fixed notation with the fewest digits that read back as the
// same double ("0.1", "1000000000000000000000", "-0"); "inf", "-inf" and
// "nan" for those.
std::string fixedText(double value);

}  // namespace ledgerwick
