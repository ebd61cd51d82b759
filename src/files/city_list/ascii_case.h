// Case-blind comparison of the file's keys and names.  Every key, caption
// and civilization name is ASCII, so folding ASCII letters is enough.
#pragma once

#include <algorithm>
#include <string_view>

namespace ledgerwick {

constexpr char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiUpper(x) == asciiUpper(y); });
}

}  // namespace ledgerwick
