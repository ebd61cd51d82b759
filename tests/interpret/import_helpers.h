// Shared by the saved-game tests: importing a synthetic game whose player
// mask names the human player, so that nobody is asked.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "interpret/human_player_choice.h"
#include "interpret/interpret_saved_game.h"
#include "saved_game_builder.h"

namespace ledgerwick::test {

inline const PlayerChooser kMustNotAsk = [](const SavedGame& game) -> std::optional<int> {
  ADD_FAILURE() << "asked for the player of mask " << int{game.playerMask};
  return std::nullopt;
};

// The city list of a game whose mask names its human player, as opening
// the game makes it.
inline TradeStore importStore(const SavedGame& game) {
  return interpretSavedGame(game, getHumanPlayer(game, kMustNotAsk)).store;
}

inline TradeStore importGame(const SavedGameBuilder& game) { return importStore(readSavedGame(game.bytes())); }

// Every tile of the map becomes `terrain`, seen by the players of `seenBy`.
inline void fillMap(SavedGameBuilder& game, std::uint8_t terrain, std::uint8_t seenBy, std::uint8_t continent = 1) {
  for (SavedTile& tile : game.tiles()) tile = {terrain, continent, seenBy};
}

inline int countedTiles(const City& city) {
  int sum = 0;
  for (std::int16_t count : city.terrain) sum += count;
  return sum;
}

}  // namespace ledgerwick::test
