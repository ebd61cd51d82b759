// The two ways the city-list reader turns a value text into a number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ledgerwick {

// A number field of the file: a 16-bit whole number, written in decimal
// (blanks around it allowed, a fraction rounded half to even) or as "&H"
// hexadecimal.  Nothing for any other text or a value beyond 16 bits.
std::optional<std::int16_t> readFileNumber(std::string_view text);

// What the map width and height fields make of a text: a decimal number of
// any size is brought into 0..32767, a blank text is 0; nothing otherwise.
std::optional<std::int16_t> readMapDimension(std::string_view text);

}  // namespace ledgerwick
