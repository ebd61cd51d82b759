// Reading a field's text as a number: the text is a decimal number with
// optional surrounding spaces, an optional sign and an optional fraction.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ledgerwick {

// The whole number the text stands for, a fraction rounded half to even;
// nothing when the text is no number or lies outside the 32-bit range.
std::optional<std::int32_t> textToWhole(std::string_view text);

// The text read as a double-precision number; nothing when it is no number.
std::optional<double> textToDouble(std::string_view text);

// The text with leading and trailing spaces removed.
std::string_view trimSpaces(std::string_view text);

}  // namespace ledgerwick
