// One way to open a file the user names, for the window, the command line
// and the browser edition alike.  What a file is, its content says: a file
// that begins as the game's saved games do is read as one, anything else as
// a city list.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "files/saved_game/saved_game.h"
#include "interpret/human_player_choice.h"
#include "plan/plan_inputs.h"
#include "store/trade_store.h"

namespace ledgerwick {

struct OpenOptions {
  // Asked for the human player when a saved game does not say which one it is.
  PlayerChooser choosePlayer;
  // The map size a city list that names none keeps (a MapSize position).
  int mapSizeBefore = index(MapSize::Medium);
  // Read the file as a saved game whatever it begins with.
  bool asSavedGame = false;
};

struct OpenedFile {
  std::string title;  // the file's name without its folder
  TradeStore store;   // the city list to show: the list read, or the saved game's cities
  // The saved game's record; nothing for a city list.
  std::shared_ptr<const SavedGame> game;
  // The caravan plan's world of a saved game; nothing for a city list, or
  // for a saved game whose layout or size the plan does not take, and then
  // planProblem says why.
  std::shared_ptr<const PlanWorld> world;
  std::string planProblem;
  // The city to show first, a position in the list: for a saved game the
  // human player's capital, else the player's first city (the import
  // itself selects none); 0 for a city list, which chooses its own.
  int shownCity = 0;

  bool savedGame() const { return game != nullptr; }
};

// Throws LedgerwickError with the reason when the file cannot be read as
// what it is; whatever choosePlayer throws passes through.
OpenedFile openFile(std::span<const std::uint8_t> bytes, std::string title, const OpenOptions& options);

// A file as read, before a saved game is interpreted for its human player:
// openFile is readFileContent then openFileContent.  The browser edition
// keeps what it read while it asks which player is human, and answers from
// the record, the bytes not read again.
struct FileContent {
  std::string title;
  std::shared_ptr<const SavedGame> game;  // the saved game's record; nothing for a city list
  TradeStore store;                       // the city list read
};
FileContent readFileContent(std::span<const std::uint8_t> bytes, std::string title, const OpenOptions& options);
OpenedFile openFileContent(FileContent content, const OpenOptions& options);

}  // namespace ledgerwick
