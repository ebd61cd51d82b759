// Writes the store as the city-list file.  Fields a reader would take as
// zero or clear are left out, except the eight numbers every city carries.
#include <charconv>
#include <cstdint>

#include "city_list_file.h"
#include "city_list_keys.h"
#include "files/cp1252.h"

namespace ledgerwick {
namespace {

using namespace city_list;

constexpr std::string_view kFieldEnd = ";\r\n";
constexpr std::string_view kLineEnd = "\r\n";

class FieldWriter {
 public:
  explicit FieldWriter(std::string& out) : out_(out) {}

  void text(std::string_view key, std::string_view value, std::string_view end = kFieldEnd) {
    out_ += key;
    out_ += ':';
    out_ += value;
    out_ += end;
  }

  void number(std::string_view key, int value, std::string_view end = kFieldEnd) {
    char digits[12];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text(key, std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)), end);
  }

  // The captions of the set flags joined by ","; nothing when none is set.
  template <typename Captions, typename Flags>
  void flags(std::string_view key, const Captions& captions, const Flags& flags) {
    std::string joined;
    for (std::size_t i = 0; i < flags.size(); ++i) {
      if (!flags[i]) continue;
      if (!joined.empty()) joined += ',';
      joined += captions[i];
    }
    if (!joined.empty()) text(key, joined);
  }

 private:
  std::string& out_;
};

void writeMapSize(FieldWriter& out, const TradeStore& store) {
  out.text(kMapSizeKey, kMapSizes.at(store.mapSizePosition).caption);
  // The next field goes on the same line, so that the files read by older
  // lists' readers come out byte for byte the same.
  if (store.mapSizePosition == index(MapSize::Custom)) {
    out.number(kWidthKey, store.mapWidth, ";");
    out.number(kHeightKey, store.mapHeight, ";");
  }
}

// Only positions 0 to 20: the Barbarians, last in the list, are never
// written, so that existing files and their readers stay as they are.
void writeCivilizations(FieldWriter& out, const TradeStore& store) {
  for (int civ = 0; civ < index(Civ::Barbarians); ++civ) {
    const CivAdvances& advances = store.civAdvances[civ];
    if (!advances.inUse) continue;
    out.text(kCivKey, kCivNames[civ]);
    out.number(kTechCountKey, advances.techCount);
    out.flags(kTechsKey, kTechCaptions, advances.techs);
  }
}

void writeCity(FieldWriter& out, const TradeStore& store, const City& city) {
  out.text(kCityNameKey, utf8ToCp1252(city.name));
  out.number(kCityCivKey, city.civ, kLineEnd);
  for (const auto& [key, field] : kCityNumberKeys) out.number(key, city.*field);
  // A continent the store has no size for gets none, so the file stays readable.
  if (city.continent >= 0 && city.continent < kContinentCount) {
    out.number(kContinentSizeKey, store.continentSizes[city.continent]);
  }
  for (int t = 0; t < kTerrainCount; ++t) {
    if (city.terrain[t] > 0) out.number(kTerrainCaptions[t], city.terrain[t]);
  }
  for (const auto& [key, field] : kCityCountKeys) {
    if (city.*field > 0) out.number(key, city.*field);
  }
  out.flags(kImprovementsKey, kImprovementCaptions, city.improvements);
}

}  // namespace

std::string writeCityListFile(const TradeStore& store) {
  std::string bytes;
  bytes.reserve(512 + 192 * store.cities.size());
  FieldWriter out(bytes);
  bytes += kVersionLine;
  bytes += kLineEnd;
  writeMapSize(out, store);
  writeCivilizations(out, store);
  for (const City& city : store.cities) writeCity(out, store, city);
  return bytes;
}

}  // namespace ledgerwick
