// A city record holds one bit per improvement and a civilization record one
// bit per advance, by the game's numbers (src/rules): bit n % 8 of byte n / 8.
#pragma once

#include <cstdint>
#include <span>

namespace ledgerwick {

// Whether game number n is set in a bit field (which holds at least n / 8 + 1 bytes).
constexpr bool hasGameBit(std::span<const std::uint8_t> bits, int n) {
  return (bits[static_cast<std::size_t>(n / 8)] >> (n % 8)) & 1;
}

}  // namespace ledgerwick
