// Reading a whole file that the user named.  The file is opened first and
// everything is checked on the open handle: a path swapped for another file
// between a check and the read cannot slip past, a FIFO or a device never
// blocks or streams without end, and at most `largest` + 1 bytes are read
// whatever size the file claims.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace ledgerwick {

// Far beyond any city list or saved game.
inline constexpr std::size_t kLargestFile = std::size_t{64} << 20;

// The file's bytes.  Throws LedgerwickError naming the file and the reason
// when it cannot be opened or read, is not a regular file (a folder, a
// device, a pipe) or holds more than `largest` bytes.
std::string readRegularFile(const std::filesystem::path& path, std::size_t largest = kLargestFile);

}  // namespace ledgerwick
