// The city-list file (*.KVT): the map size, the advances of every
// civilization in use and every city of the list, as Windows-1252 text of
// "key:value;" fields in CR LF lines.  Both directions work on bytes; the
// caller opens, saves and chooses files.
#pragma once

#include <string>
#include <string_view>

#include "store/trade_store.h"

namespace ledgerwick {

// The file's bytes for the store.  City names are UTF-8 in the store and
// become Windows-1252 ('?' for a character the code page lacks).
std::string writeCityListFile(const TradeStore& store);

// Why a city list cannot hold this name (UTF-8): the characters that
// separate its fields and lines, and characters Windows-1252 lacks.  Empty
// when the name can be saved and read back as it is.
std::string cityNameProblem(std::string_view name);

// A fresh store holding what the file says, starting from the empty store
// with the map-size choice mapSizeBefore (a MapSize position) and its fixed
// dimensions.  Throws LedgerwickError naming the line and the field when the
// file cannot be read whole, or when nothing in it is a city-list field;
// the caller then keeps its own store.
TradeStore readCityListFile(std::string_view bytes, int mapSizeBefore);

}  // namespace ledgerwick
