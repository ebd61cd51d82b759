// UTF-8 text as the program shows it to the user.  Values in messages come
// from outside (a JSON line, a file) and may hold anything: a message must
// stay readable, short and valid UTF-8 whatever they hold, and a NUL must
// never end it early.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ledgerwick {

// A message quotes at most this many characters of a value.
inline constexpr std::size_t kQuotedCharacters = 40;

// Appends the character as UTF-8.
void appendUtf8(std::string& out, char32_t c);

// The value in double quotes as a message shows it: its first 40
// characters, then "..." when there are more; control characters (NUL
// included) written as <U+XXXX>, bytes that are not UTF-8 as U+FFFD.
std::string quotedForMessage(std::string_view text);

// The whole text as a table or a CSV cell shows a name: control characters
// written as <U+XXXX>, bytes that are not UTF-8 as U+FFFD, so that a name
// from a file never moves a terminal's cursor or clears its screen.
std::string withControlCharactersShown(std::string_view text);

// The text without control characters (U+0000-001F, U+007F-009F); bytes
// that are not UTF-8 become U+FFFD.
std::string withoutControlCharacters(std::string_view text);

}  // namespace ledgerwick
