/*
 * Converts between Windows-1252 bytes and UTF-8. characterOf and byteOf map a byte to its code
 * point and back, and only bytes 80-9F go through kHighControls. nextCharacter decodes UTF-8 one
 * character at a time for both utf8ToCp1252 and firstCharacterNotInCp1252. Because they share it,
 * the character the check reports is the same one the conversion turns into '?'.
 */
#include "cp1252.h"

#include <array>
#include <cstdint>
#include <optional>

#include "core/utf8_text.h"

namespace ledgerwick {
namespace {

// Bytes 80-9F; the others stand for the Unicode character of their number.
constexpr std::array<char32_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t characterOf(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char32_t{byte};
}

std::optional<char> byteOf(char32_t c) {
  // A code point from 80 to 9F is found only if the table holds it. Otherwise the 32 entries are
  // searched in turn.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

// The next character of UTF-8 text at i, advancing i; nothing valid gives U+FFFD.
char32_t nextCharacter(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  // The number of continuation bytes that follow: 3 from F0, 2 from E0, 1 from C0. A lead from 80
  // to BF is a stray continuation byte and gives -1.
  int length = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (length < 0 || lead > 0xF4) return 0xFFFD;
  // 0x3F >> length keeps the lead's payload bits: lead 0xE2 has length 2, mask 0x0F, and starts c
  // at 2.
  char32_t c = lead & (0x3F >> length);
  for (; length > 0; --length) {
    // On a broken or cut-off sequence i stays at the offending byte, so the next call starts
    // decoding from it.
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  return c;
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
  std::string text;
  // Each byte gives at least one UTF-8 byte.
  text.reserve(bytes.size());
  for (const char byte : bytes) appendUtf8(text, characterOf(static_cast<unsigned char>(byte)));
  return text;
}

std::string utf8ToCp1252(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) bytes += byteOf(nextCharacter(text, i)).value_or('?');
  return bytes;
}

std::optional<std::string_view> firstCharacterNotInCp1252(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    // start to i spans exactly the one to four bytes the decoder consumed for this character.
    if (!byteOf(nextCharacter(text, i))) return text.substr(start, i - start);
  }
  return std::nullopt;
}

}  // namespace ledgerwick
