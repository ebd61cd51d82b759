// Comparing city names the way players expect: ignoring case.
#pragma once

#include <optional>
#include <string_view>

namespace ledgerwick {

// Whether two UTF-8 names are equal ignoring the case of ASCII and Latin-1
// letters (the letters Windows-1252 city names are made of).
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

// The text without its last n characters (UTF-8), or nothing when it has
// fewer.
std::optional<std::string_view> withoutLastCharacters(std::string_view text, std::size_t n);

}  // namespace ledgerwick
