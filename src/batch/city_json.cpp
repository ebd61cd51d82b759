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

constexpr bool plainInJson(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
}

constexpr bool plainInJson(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return plainInJson(c); });
}

// A label made from the scores and goods holds only commodity names,
// captions, digits, signs and ", " or ": ", so it goes between the quotes
// as it is.
static_assert(std::all_of(kCommodityNames.begin(), kCommodityNames.end(),
                          [](std::string_view name) { return plainInJson(name); }) &&
              std::all_of(std::begin(kResultLines), std::end(kResultLines),
                          [](const ResultLine& line) { return plainInJson(line.caption); }));

void appendText(std::string& out, const LabelText& text) {
  out += '"';
  out += text.view();
  out += '"';
}

void appendText(std::string& out, const std::string& text) { appendJsonString(out, text); }

// The "labels" object, its texts from scoreText(side, commodity) and
// lineText(line, side): stored labels or labels made as they are written.
template <typename ScoreText, typename LineText>
void appendLabels(std::string& out, ScoreText scoreText, LineText lineText) {
  for (int side = 0; side < kSideCount; ++side) {
    out += side == 0 ? "{\"" : ",\"";
    out += kScoreLabelNames[side];
    out += "\":[";
    for (int c = 0; c < kCommodityCount; ++c) {
      if (c) out += ',';
      appendText(out, scoreText(side, c));
    }
    out += ']';
  }
  for (const ResultLine& line : kResultLines) {
    for (int side = 0; side < kSideCount; ++side) {
      out += ",\"";
      out += line.names[side];
      out += "\":";
      appendText(out, lineText(line, side));
    }
  }
  out += '}';
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
  if (plainInJson(text)) {  // the usual case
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
  appendLabels(
      out, [&](int side, int c) -> const std::string& { return labels.sides[side].scores[c]; },
      [&](const ResultLine& line, int side) -> const std::string& { return labels.sides[side].*line.text; });
}

void appendResultJson(std::string& out, const RankedTrade& result) {
  const Scores& scores = result.scores;
  out += "{\"supply\":";
  appendArray(out, scores.supply);
  out += ",\"demand\":";
  appendArray(out, scores.demand);
  out += ",\"labels\":";
  appendLabels(
      out,
      [&](int side, int c) {
        return scoreLabelText(static_cast<Commodity>(c), (side == 0 ? scores.supply : scores.demand)[c]);
      },
      [&](const ResultLine& line, int side) { return resultLineText(line, result.goods.sides[side]); });
  out += '}';
}

}  // namespace ledgerwick
