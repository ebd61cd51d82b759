// Reads values out of a saved game in place.  Every position is checked
// against the buffer before it is read, so a short or malformed file ends in
// LedgerwickError instead of a read outside the buffer.  Positions are 64-bit
// so that sums of untrusted lengths cannot wrap before they are checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace ledgerwick {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::int64_t size() const { return static_cast<std::int64_t>(bytes_.size()); }

  // Throws "the saved game is too short for its <what>" unless the bytes
  // [position, position + length) lie inside the buffer.
  void require(std::int64_t position, std::int64_t length, std::string_view what) const;

  std::uint8_t byte(std::int64_t position, std::string_view what) const {
    require(position, 1, what);
    return bytes_[static_cast<std::size_t>(position)];
  }

  // The game's 16-bit fields: signed, low byte first.
  std::int16_t word(std::int64_t position, std::string_view what) const;

  // A signed 32-bit field stored low byte first, as the treasury is.
  std::int32_t longWord(std::int64_t position, std::string_view what) const;

  // A 32-bit value stored high byte first.
  std::int32_t bigEndianLong(std::int64_t position, std::string_view what) const;

  std::span<const std::uint8_t> bytes(std::int64_t position, std::int64_t length, std::string_view what) const {
    require(position, length, what);
    return bytes_.subspan(static_cast<std::size_t>(position), static_cast<std::size_t>(length));
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

}  // namespace ledgerwick
