/*
 * Bounds checks and byte-order decoding for ByteReader. Every read goes through require, directly
 * or through bytes(), before any memory is touched.
 */
#include "byte_reader.h"

#include <string>

#include "core/ledgerwick_error.h"

namespace ledgerwick {

void ByteReader::require(std::int64_t position, std::int64_t length, std::string_view what) const {
  if (position < 0 || length < 0) {
    throw LedgerwickError("the saved game places its " + std::string(what) + " before the start of the file");
  }
  // Written as length > size - position so that position + length is never formed. Checking
  // position <= size first keeps that difference non-negative.
  if (position > size() || length > size() - position) {
    throw LedgerwickError("the saved game is too short for its " + std::string(what));
  }
}

std::int16_t ByteReader::word(std::int64_t position, std::string_view what) const {
  const auto b = bytes(position, 2, what);
  // Bytes FF 7F give 32767 and 00 80 give -32768.
  return static_cast<std::int16_t>(b[0] | (b[1] << 8));
}

std::int32_t ByteReader::longWord(std::int64_t position, std::string_view what) const {
  const auto b = bytes(position, 4, what);
  const std::uint32_t value =
      std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[3]} << 24);
  // The cast reads bit 31 as the sign: FF FF FF FF gives -1.
  return static_cast<std::int32_t>(value);
}

std::int32_t ByteReader::bigEndianLong(std::int64_t position, std::string_view what) const {
  const auto b = bytes(position, 4, what);
  const std::uint32_t value =
      (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | std::uint32_t{b[3]};
  return static_cast<std::int32_t>(value);
}

}  // namespace ledgerwick
