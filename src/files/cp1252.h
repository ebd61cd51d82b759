// Windows-1252, the game's single-byte code page, to and from UTF-8.  City
// names are single bytes in the game's files and UTF-8 everywhere inside
// the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ledgerwick {

// Every byte becomes a character; the five bytes the code page leaves
// undefined become the control characters of the same number.
std::string cp1252ToUtf8(std::string_view bytes);

// A character the code page cannot hold becomes '?'; invalid UTF-8 bytes too.
std::string utf8ToCp1252(std::string_view text);

// The bytes of the first character of UTF-8 text that the code page cannot
// hold (or of the first invalid sequence), or nothing when all of it fits.
std::optional<std::string_view> firstCharacterNotInCp1252(std::string_view text);

}  // namespace ledgerwick
