#include "city_json.h"

#include <charconv>
#include <string_view>

#include <nlohmann/json.hpp>

#include "calc/number_text.h"

namespace ledgerwick {
namespace {

using nlohmann::json;

struct ScalarKey {
  const char* key;
  NumericField field;
};

constexpr ScalarKey kScalarKeys[] = {
    {"W", NumericField::MapWidth},        {"H", NumericField::MapHeight},
    {"X", NumericField::CityX},           {"Y", NumericField::CityY},
    {"CitySize", NumericField::CitySize}, {"CityNumber", NumericField::CityNumber},
    {"Continent", NumericField::Continent}, {"ContinentSize", NumericField::ContinentSize},
    {"Techs", NumericField::Techs},       {"River", NumericField::River},
    {"Roads", NumericField::Roads},
};

[[noreturn]] void fail(std::string_view key, std::string_view problem) {
  throw LedgerwickError("\"" + std::string(key) + "\" " + std::string(problem));
}

// A field's text from a JSON value: numbers as their decimal digits, strings as they are.
std::string fieldText(const json& value, std::string_view key) {
  switch (value.type()) {
    case json::value_t::null: return {};
    case json::value_t::string: return value.get<std::string>();
    case json::value_t::number_integer: return std::to_string(value.get<std::int64_t>());
    case json::value_t::number_unsigned: return std::to_string(value.get<std::uint64_t>());
    case json::value_t::number_float: {
      char digits[400];
      const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value.get<double>(),
                                              std::chars_format::fixed);
      if (error != std::errc()) fail(key, "is a number too large to hold");
      return std::string(digits, end);
    }
    default: fail(key, "must be a number or a string");
  }
}

int checkBoxValue(const json& value, std::string_view key) {
  if (value.is_null()) return 0;
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (value.is_number()) return value.get<double>() != 0 ? 1 : 0;
  fail(key, "must hold flags 0 or 1");
}

const json* member(const json& city, const char* key) {
  const auto it = city.find(key);
  return it == city.end() || it->is_null() ? nullptr : &*it;
}

const json* arrayMember(const json& city, const char* key, std::size_t size) {
  const json* array = member(city, key);
  if (array && (!array->is_array() || array->size() != size)) {
    fail(key, "must be an array of " + std::to_string(size) + " entries");
  }
  return array;
}

void appendNumber(std::string& out, std::int32_t value) {
  char digits[12];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

template <std::size_t N>
void appendArray(std::string& out, const std::array<std::int32_t, N>& values) {
  out += '[';
  for (std::size_t i = 0; i < N; ++i) {
    if (i) out += ',';
    appendNumber(out, values[i]);
  }
  out += ']';
}

template <std::size_t N>
void appendArray(std::string& out, const std::array<std::string, N>& values) {
  out += '[';
  for (std::size_t i = 0; i < N; ++i) {
    if (i) out += ',';
    appendJsonString(out, values[i]);
  }
  out += ']';
}

}  // namespace

CityInputs cityInputsFromJson(const json& city) {
  if (!city.is_object()) throw LedgerwickError("a city must be a JSON object");
  CityInputs inputs;
  for (const auto& [key, field] : kScalarKeys) {
    if (const json* value = member(city, key)) inputs[field] = fieldText(*value, key);
  }
  if (const json* terrain = arrayMember(city, "Terrain", kTerrainCount)) {
    for (int t = 0; t < kTerrainCount; ++t) {
      inputs[tileField(static_cast<TerrainType>(t))] = fieldText((*terrain)[t], "Terrain");
    }
  }
  if (const json* advances = arrayMember(city, "Advances", kTechFlagCount)) {
    for (int i = 0; i < kTechFlagCount; ++i) inputs.techs[i] = checkBoxValue((*advances)[i], "Advances");
  }
  if (const json* improvements = arrayMember(city, "Improvements", kImprovementFlagCount)) {
    for (int i = 0; i < kImprovementFlagCount; ++i) {
      inputs.improvements[i] = checkBoxValue((*improvements)[i], "Improvements");
    }
  }
  if (const json* civ = member(city, "Civ")) {
    const auto position = textToWhole(fieldText(*civ, "Civ"));
    if (!position || *position < kNoCiv || *position >= kCivCount) {
      fail("Civ", "must be a civilization position from -1 to 21");
    }
    inputs.civ = *position;
  }
  return inputs;
}

void appendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  out += '"';
}

void appendLabelsJson(std::string& out, const ResultLabels& labels) {
  out += "{\"lblSupCom\":";
  appendArray(out, labels.lblSupCom);
  out += ",\"lblDemCom\":";
  appendArray(out, labels.lblDemCom);
  const std::pair<const char*, const std::string*> texts[] = {
      {",\"lblSupWc\":", &labels.lblSupWc},       {",\"lblDemWC\":", &labels.lblDemWC},
      {",\"lblTop3Sup\":", &labels.lblTop3Sup},   {",\"lblTop3Dem\":", &labels.lblTop3Dem},
      {",\"lblFinalSup\":", &labels.lblFinalSup}, {",\"lblFinalDem\":", &labels.lblFinalDem},
  };
  for (const auto& [key, text] : texts) {
    out += key;
    appendJsonString(out, *text);
  }
  out += '}';
}

void appendResultJson(std::string& out, const TradeResult& result) {
  out += "{\"supply\":";
  appendArray(out, result.scores.supply);
  out += ",\"demand\":";
  appendArray(out, result.scores.demand);
  out += ",\"labels\":";
  appendLabelsJson(out, result.labels);
  out += '}';
}

}  // namespace ledgerwick
