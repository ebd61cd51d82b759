/*
 * Compares UTF-8 names case-insensitively, one decoded code point at a time, and trims whole
 * characters from a name's end.
 */
#include "core/name_matching.h"

namespace ledgerwick {
namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The next character, lower-cased where it is an ASCII or Latin-1 capital.
char32_t nextFolded(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  char32_t c = lead;
  if (lead >= 0xC0) {
    // A lead byte from 0xF0 takes 3 continuation bytes, from 0xE0 2, otherwise 1; the mask keeps
    // the lead's payload bits, e.g. 0x1F for a two-byte lead.
    const int continuation = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    c = lead & (0x3F >> continuation);
    // Stops at the first byte that is not a continuation, so a cut-short sequence still advances.
    for (int k = 0; k < continuation && i < text.size() && isContinuationByte(text[i]); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
  }
  // A–Z and U+00C0–U+00DE except U+00D7 are capitals, each 0x20 below its lower case: U+00C9 folds
  // to U+00E9.
  const bool capital = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
  return capital ? c + 0x20 : c;
}

}  // namespace

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (nextFolded(a, i) != nextFolded(b, j)) return false;
  }
  // Both names must be used up, so a prefix never matches the longer name.
  return i == a.size() && j == b.size();
}

std::optional<std::string_view> withoutLastCharacters(std::string_view text, std::size_t n) {
  std::size_t end = text.size();
  for (; n > 0; --n) {
    if (end == 0) return std::nullopt;
    // Steps back over continuation bytes so one whole character goes: "café" with n = 1 gives
    // "caf".
    do --end;
    while (end > 0 && isContinuationByte(text[end]));
  }
  return text.substr(0, end);
}

}  // namespace ledgerwick
