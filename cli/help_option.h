// The help option every command of ledgerwick-cli takes.
#pragma once

#include <string_view>

namespace ledgerwick {

inline bool isHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

// Whether any argument after the command's name asks for help.
inline bool asksForHelp(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (isHelp(argv[i])) return true;
  }
  return false;
}

}  // namespace ledgerwick
