#include "real_games.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace ledgerwick::test {

std::filesystem::path realGamesFolder() { return LEDGERWICK_SAVEGAME_DIR; }

bool realGamesRequired() {
#ifdef LEDGERWICK_REQUIRE_SAVEGAMES
  return true;
#else
  return false;
#endif
}

std::optional<std::vector<std::uint8_t>> readRealGame(std::string_view file) {
  std::ifstream in(realGamesFolder() / file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::vector<std::uint8_t>> realGame(std::string_view file) {
  std::optional<std::vector<std::uint8_t>> bytes = readRealGame(file);
  if (bytes) return bytes;
  const std::string absent = "no saved game " + std::string(file) + " in " + realGamesFolder().string();
  // Both stop the test where they are recorded: a fixture's test body
  // does not run after either in its SetUp.
  if (realGamesRequired()) {
    [&] { GTEST_FAIL() << absent << " (the build requires the real saved games)"; }();
  } else {
    [&] { GTEST_SKIP() << absent; }();
  }
  return std::nullopt;
}

}  // namespace ledgerwick::test
