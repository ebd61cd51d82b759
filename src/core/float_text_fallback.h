// doubleFromDecimal and fixedText for a standard library without
// floating-point std::from_chars and std::to_chars, through streams in the
// classic locale (never the user's, whose decimal point may be a comma).
// Built only where it is needed, and by its test everywhere.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ledgerwick::float_text_fallback {

std::optional<double> doubleFromDecimal(std::string_view decimal);
std::string fixedText(double value);

}  // namespace ledgerwick::float_text_fallback
