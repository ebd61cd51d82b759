// What a test of text bound for a terminal looks for.
#pragma once

#include <string>
#include <string_view>

namespace ledgerwick::test {

// The bytes of the text that would move a terminal's cursor or ring its
// bell: control characters other than the line ends.
inline std::string controlBytes(std::string_view text) {
  std::string found;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\n' && c != '\r') || byte == 0x7F) found += c;
  }
  return found;
}

}  // namespace ledgerwick::test
