// The real saved games of the shared fixtures (../shared/fixtures/savegames),
// read from where they lie, never copied into the project: which games
// there are, what each holds, and the one way a test reads them.  A test
// whose game is absent is skipped, or fails when the build requires the
// games (LEDGERWICK_REQUIRE_SAVEGAMES).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/trade_types.h"

namespace ledgerwick::test {

struct RealGame {
  const char* file;
  int width;
  int height;
  bool flat;                   // the game's own flag
  int humanPlayer;             // as the game names it
  int humanCiv;                // that player's civilization
  int owned;                   // cities the human player owns
  int known;                   // and other players' cities it knows
  std::set<int> freshSlots;    // cities the game recomputed in its latest turn
  std::vector<int> goneSlots;  // slots whose city is gone
};

inline const RealGame kRealGames[] = {
    {"20251012_stubear.sav", 80, 50, false, 5, index(Civ::Americans), 21, 6, {35}, {}},
    {"research_03_americans_met_romans.sav", 80, 50, false, 5, index(Civ::Americans), 1, 1, {1}, {}},
    {"Lu_Auto2.SAV", 100, 80, false, 5, index(Civ::Americans), 15, 18, {14, 15, 30, 31, 46}, {}},
    // The map header's word at M + 6 is 1 here, yet the game wraps this map.
    {"kill_french_8_4_2024.sav", 150, 120, false, 4, index(Civ::Aztecs), 22, 5, {8, 9, 40}, {43}},
    {"Si_Auto2.SAV", 200, 100, false, 5, index(Civ::Persians), 34, 4, {6, 22, 38, 54}, {}},
};

// Later saves of three of the games above, for tests that take any game.
inline const char* const kLaterSaves[] = {
    "research_04_after_americans_met_romans.sav",
    "Lu_Auto.SAV",
    "Si_Auto.SAV",
};

inline void PrintTo(const RealGame& game, std::ostream* out) { *out << game.file; }

// Where the games lie: the build's LEDGERWICK_SAVEGAME_DIR.
std::filesystem::path realGamesFolder();
// Whether an absent game fails the test instead of skipping it.
bool realGamesRequired();

// The game's bytes; nothing when it is absent.
std::optional<std::vector<std::uint8_t>> readRealGame(std::string_view file);

// The same inside a GoogleTest test: when the game is absent the running
// test is marked skipped, or failed where the games are required, and the
// caller returns at once.
std::optional<std::vector<std::uint8_t>> realGame(std::string_view file);

// What `read` makes of a game's bytes (an optional value), made once per
// game for the whole test program.  Nothing when the game is absent, as
// realGame says, or when `read` makes nothing of it, which fails the test.
template <typename Value, typename Read>
const Value* readOnce(const std::string& file, Read read) {
  static std::map<std::string, Value> values;
  if (const auto found = values.find(file); found != values.end()) return &found->second;
  const auto bytes = realGame(file);
  if (!bytes) return nullptr;
  std::optional<Value> value = read(*bytes);
  if (!value) {
    ADD_FAILURE() << "nothing read from " << file;
    return nullptr;
  }
  return &values.emplace(file, std::move(*value)).first->second;
}

}  // namespace ledgerwick::test
