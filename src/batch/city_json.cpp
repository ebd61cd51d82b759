#include "city_json.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ledgerwick {
namespace {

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

void appendJsonString(std::string& out, std::string_view text) {
  const auto plain = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
  };
  if (std::all_of(text.begin(), text.end(), plain)) {  // the usual case: labels
    out += '"';
    out += text;
    out += '"';
    return;
  }
  // Whatever the text holds, the line stays valid UTF-8 JSON: bytes that are
  // not UTF-8 become U+FFFD.
  out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void appendLabelsJson(std::string& out, const ResultLabels& labels) {
  for (int side = 0; side < kSideCount; ++side) {
    out += side == 0 ? "{\"" : ",\"";
    out += kScoreLabelNames[side];
    out += "\":";
    appendArray(out, labels.sides[side].scores);
  }
  for (const ResultLine& line : kResultLines) {
    for (int side = 0; side < kSideCount; ++side) {
      out += ",\"";
      out += line.names[side];
      out += "\":";
      appendJsonString(out, labels.sides[side].*line.text);
    }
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
