// The help option every command of ledgerwick-cli takes.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

namespace ledgerwick {

inline bool isHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

// Whether any argument asks for help.
inline bool asksForHelp(std::span<char* const> arguments) {
  return std::any_of(arguments.begin(), arguments.end(), [](const char* arg) { return isHelp(arg); });
}

}  // namespace ledgerwick
