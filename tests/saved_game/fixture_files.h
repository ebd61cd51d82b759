// The real saved games of the shared fixtures, read from where they lie
// (never copied into the project).  Tests skip when they are absent.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace ledgerwick::test {

// Empty when the file is absent.
inline std::vector<std::uint8_t> readFixture(const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(LEDGERWICK_SAVEGAME_DIR) / name;
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace ledgerwick::test
