// Reads the city-list file field by field into a fresh store.  Map-size and
// civilization fields act as the window's own choices would; city fields go
// into the city named last.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>

#include "ascii_case.h"
#include "core/ledgerwick_error.h"
#include "core/utf8_text.h"
#include "city_list_file.h"
#include "city_list_keys.h"
#include "field_splitter.h"
#include "file_numbers.h"
#include "files/cp1252.h"

namespace ledgerwick {
namespace {

using namespace city_list;

// One "key:value" piece.  The value is the text between the first and the
// second ":"; the key is taken as it stands, blanks and all.
struct Field {
  int line;
  std::string_view key;
  std::string_view value;
  bool hasValue;
};

Field splitField(int line, std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return {line, text, {}, false};
  const std::string_view rest = text.substr(colon + 1);
  return {line, text.substr(0, colon), rest.substr(0, rest.find(':')), true};
}

// A value as a message shows it.  One byte more than is shown tells the
// quoting that the value goes on.
std::string quoted(std::string_view value) {
  return quotedForMessage(cp1252ToUtf8(value.substr(0, kQuotedCharacters + 1)));
}

[[noreturn]] void fail(const Field& field, const std::string& problem) {
  throw LedgerwickError("Line " + std::to_string(field.line) + ", field " + std::string(field.key) + ": " + problem +
                        ".");
}

std::int16_t number(const Field& field) {
  if (const auto value = readFileNumber(field.value)) return *value;
  fail(field, quoted(field.value) + " is not a whole number from -32768 to 32767");
}

std::int16_t mapDimension(const Field& field) {
  if (const auto value = readMapDimension(field.value)) return *value;
  fail(field, quoted(field.value) + " is not a number");
}

struct ReadState {
  TradeStore store;
  // Loading clears the map fields; these say which ones the file has filled.
  bool mapSizeRead = false;
  bool widthRead = false;
  bool heightRead = false;

  bool hasCity() const { return !store.cities.empty(); }
  City& city() { return store.cities.back(); }
  CivAdvances& civ() { return store.civAdvances[store.currentCiv]; }
};

void selectMapSize(TradeStore& store, int position) {
  const MapDimensions& size = kMapSizes.at(position);
  store.mapSizePosition = position;
  if (position != index(MapSize::Custom)) {  // Custom keeps the dimensions it finds
    store.mapWidth = static_cast<std::int16_t>(size.width);
    store.mapHeight = static_cast<std::int16_t>(size.height);
  }
}

// The first entry whose key equals the given one, ignoring case.
template <typename Table, typename KeyOf>
auto findByKey(const Table& table, std::string_view key, KeyOf keyOf) {
  return std::find_if(table.begin(), table.end(),
                      [&](const auto& entry) { return equalsIgnoringCase(keyOf(entry), key); });
}

constexpr auto captionItself = [](std::string_view caption) { return caption; };

// Sets the flag of every caption named in the comma-separated list; other
// names are ignored and no flag is cleared.
template <typename Captions, typename Flags>
void setNamedFlags(const Captions& captions, std::string_view names, Flags& flags) {
  for (std::size_t start = 0;;) {
    const auto comma = names.find(',', start);
    const auto match = findByKey(captions, names.substr(start, comma - start), captionItself);
    if (match != captions.end()) flags[match - captions.begin()] = true;
    if (comma == std::string_view::npos) return;
    start = comma + 1;
  }
}

void readMapSize(ReadState& state, const Field& field) {
  state.mapSizeRead = true;
  const auto match = findByKey(kMapSizes, field.value, [](const MapDimensions& size) { return size.caption; });
  selectMapSize(state.store,
                match == kMapSizes.end() ? index(MapSize::Custom) : static_cast<int>(match - kMapSizes.begin()));
}

void readWidth(ReadState& state, const Field& field) {
  state.store.mapWidth = mapDimension(field);
  state.widthRead = true;
}

void readHeight(ReadState& state, const Field& field) {
  state.store.mapHeight = mapDimension(field);
  state.heightRead = true;
}

// A file that never names its map size keeps the choice made before, with
// that choice's fixed dimensions wherever the file gives none.
void keepMapSizeBefore(ReadState& state, int mapSizeBefore) {
  if (state.mapSizeRead) return;
  const int width = state.store.mapWidth;
  const int height = state.store.mapHeight;
  selectMapSize(state.store, mapSizeBefore);
  if (state.widthRead) state.store.mapWidth = static_cast<std::int16_t>(width);
  if (state.heightRead) state.store.mapHeight = static_cast<std::int16_t>(height);
}

// Walks the civilization list from the top until the named one, choosing
// each in turn; every one passed is marked in use, even one already chosen,
// so that nothing read for it is lost on the next save.  A name not in the
// list ends on the Barbarians.
void readCiv(ReadState& state, const Field& field) {
  for (int civ = 0; civ < kCivCount; ++civ) {
    state.store.currentCiv = civ;
    state.store.civAdvances[civ].inUse = true;
    if (state.hasCity()) state.city().civ = static_cast<std::int16_t>(civ);
    if (equalsIgnoringCase(kCivNames[civ], field.value)) return;
  }
}

void readTechCount(ReadState& state, const Field& field) { state.civ().techCount = number(field); }

void readTechs(ReadState& state, const Field& field) { setNamedFlags(kTechCaptions, field.value, state.civ().techs); }

void readCityName(ReadState& state, const Field& field) {
  if (state.store.full()) fail(field, "the list holds no more than 256 cities");
  state.store.cities.push_back(City{.name = cp1252ToUtf8(field.value)});
  state.store.currentCity = state.store.cityCount() - 1;
}

void readCityCiv(ReadState& state, const Field& field) {
  const std::int16_t civ = number(field);
  if (civ < 0 || civ >= kCivCount) {
    fail(field, std::to_string(civ) + " is no civilization of the list (0 to 21)");
  }
  state.city().civ = civ;
}

void readContinentSize(ReadState& state, const Field& field) {
  const std::int16_t size = number(field);
  const int continent = state.city().continent;
  if (continent < 0 || continent >= kContinentCount) {
    fail(field, "the city's continent " + std::to_string(continent) + " is outside 0 to 255");
  }
  state.store.continentSizes[continent] = size;
}

void readImprovements(ReadState& state, const Field& field) {
  setNamedFlags(kImprovementCaptions, field.value, state.city().improvements);
}

struct Rule {
  std::string_view key;
  bool cityField;  // needs a city read before it
  void (*apply)(ReadState&, const Field&);
};

// The city's plain numbers and terrain counts are looked up in the key
// tables the writer uses.
constexpr std::array<Rule, 10> kRules = {{
    {kMapSizeKey, false, readMapSize},
    {kWidthKey, false, readWidth},
    {kHeightKey, false, readHeight},
    {kCivKey, false, readCiv},
    {kTechCountKey, false, readTechCount},
    {kTechsKey, false, readTechs},
    {kCityNameKey, false, readCityName},
    {kCityCivKey, true, readCityCiv},
    {kContinentSizeKey, true, readContinentSize},
    {kImprovementsKey, true, readImprovements},
}};

void require(const ReadState& state, const Field& field, bool cityField) {
  if (!field.hasValue) fail(field, "no value (the field has no \":\")");
  if (cityField && !state.hasCity()) fail(field, "a city field before the first CityName");
}

// Unknown keys, the empty key and "Ver" do nothing.  Says whether the key
// is one a city list has ("Ver" included).
bool parseField(ReadState& state, const Field& field) {
  const auto keyOfEntry = [](const auto& entry) { return entry.key; };
  if (const auto rule = findByKey(kRules, field.key, keyOfEntry); rule != kRules.end()) {
    require(state, field, rule->cityField);
    rule->apply(state, field);
    return true;
  }
  for (const auto& table :
       {std::span<const CityNumberKey>(kCityNumberKeys), std::span<const CityNumberKey>(kCityCountKeys)}) {
    if (const auto entry = findByKey(table, field.key, keyOfEntry); entry != table.end()) {
      require(state, field, true);
      state.city().*(entry->field) = number(field);
      return true;
    }
  }
  if (const auto terrain = findByKey(kTerrainCaptions, field.key, captionItself); terrain != kTerrainCaptions.end()) {
    require(state, field, true);
    state.city().terrain[terrain - kTerrainCaptions.begin()] = number(field);
    return true;
  }
  return equalsIgnoringCase(field.key, kVersionKey);
}

// Text has no control characters but the line ends and tabs; a picture or
// a program has plenty, NUL above all.
bool looksLikeText(std::string_view bytes) {
  return std::none_of(bytes.begin(), bytes.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && c != '\n' && c != '\r' && c != '\t';
  });
}

}  // namespace

TradeStore readCityListFile(std::string_view bytes, int mapSizeBefore) {
  // Editors that save UTF-8 put a byte-order mark first; it is no part of the
  // first key.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  ReadState state{TradeStore{}};
  state.store.mapSizePosition = mapSizeBefore;  // the map fields are cleared to 0
  state.store.currentCity = -1;                 // no city yet
  // Every file that does not begin as a saved game comes here, so the
  // message says it is neither.
  const auto notACityList = [] {
    return LedgerwickError(
        "not a saved game or a city list: nothing in it is a field of a city list "
        "(such as \"MapSize:Medium;\" or \"CityName:Rome;\")");
  };
  bool anyCityListField = false;
  try {
    forEachField(
        bytes, [&](int line, std::string_view text) { anyCityListField |= parseField(state, splitField(line, text)); });
  } catch (const LedgerwickError&) {
    // A picture or other binary file may hold a key by chance; its field
    // error would only puzzle the player.
    if (!anyCityListField && !looksLikeText(bytes)) throw notACityList();
    throw;
  }
  // Random bytes, an empty file or text of another kind must not pass for
  // an empty list: loading it would throw the player's list away.
  if (!anyCityListField) throw notACityList();
  keepMapSizeBefore(state, mapSizeBefore);
  state.store.currentCity = std::max(state.store.currentCity, 0);
  return std::move(state.store);
}

}  // namespace ledgerwick
