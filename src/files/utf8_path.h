// File names as the programs hold them, in UTF-8.  A std::filesystem::path
// made from a plain std::string reads it in the system's code page on
// Windows, whatever the program's own code page is, so names outside that
// code page would be lost; going through char8_t keeps every character,
// and on Linux every byte.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ledgerwick {

inline std::filesystem::path pathFromUtf8(std::string_view name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

inline std::string utf8Of(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}

}  // namespace ledgerwick
