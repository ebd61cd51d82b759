#include "city_json.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include <nlohmann/json.hpp>

#include "batch/label_keys.h"

namespace ledgerwick {
namespace {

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

// One result, put together in a buffer that any result fits and then
// appended to the output at once: much cheaper than growing the output
// piece by piece.
class ResultText {
 public:
  ResultText& operator+=(char c) {
    *end_++ = c;
    return *this;
  }
  ResultText& operator+=(std::string_view text) {
    end_ = std::copy(text.begin(), text.end(), end_);
    return *this;
  }
  void appendNumber(std::int32_t value) { end_ = std::to_chars(end_, std::end(text_), value).ptr; }
  std::string_view view() const { return {text_, static_cast<std::size_t>(end_ - text_)}; }

 private:
  // The names with their quotes and punctuation, 32 scores of at most 11
  // characters and 38 labels, each score and label with its comma.
  static constexpr std::size_t kNamesBytes = [] {
    std::size_t bytes = std::string_view(R"({"supply":[],"demand":[],"labels":{}})").size();
    for (const std::string_view key : kScoreLabelKeys) bytes += key.size() + 6;  // ,"key":[]
    for (const auto& keys : kResultLineKeys) {
      for (const std::string_view key : keys) bytes += key.size() + 4;  // ,"key":
    }
    return bytes;
  }();
  static constexpr std::size_t kLabelCount = kSideCount * (kCommodityCount + std::size(kResultLines));
  static constexpr std::size_t kCapacity =
      kNamesBytes + kSideCount * kCommodityCount * 12 + kLabelCount * (LabelText::kCapacity + 3);

  char text_[kCapacity];
  char* end_ = text_;
};

void appendText(ResultText& out, const LabelText& text) {
  out += '"';
  out += text.view();
  out += '"';
}

void appendText(std::string& out, const std::string& text) { appendJsonString(out, text); }

void appendScores(ResultText& out, const ScoreArray& scores) {
  out += '[';
  for (int c = 0; c < kCommodityCount; ++c) {
    if (c) out += ',';
    out.appendNumber(scores[c]);
  }
  out += ']';
}

// The "labels" object, its texts from scoreText(side, commodity) and
// lineText(line, side): stored labels or labels made as they are written.
template <typename Out, typename ScoreText, typename LineText>
void appendLabels(Out& out, ScoreText scoreText, LineText lineText) {
  for (int side = 0; side < kSideCount; ++side) {
    out += side == 0 ? "{\"" : ",\"";
    out += kScoreLabelKeys[side];
    out += "\":[";
    for (int c = 0; c < kCommodityCount; ++c) {
      if (c) out += ',';
      appendText(out, scoreText(side, c));
    }
    out += ']';
  }
  for (std::size_t i = 0; i < std::size(kResultLines); ++i) {
    for (int side = 0; side < kSideCount; ++side) {
      out += ",\"";
      out += kResultLineKeys[i][static_cast<std::size_t>(side)];
      out += "\":";
      appendText(out, lineText(kResultLines[i], side));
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
  ResultText text;
  text += "{\"supply\":";
  appendScores(text, scores.supply);
  text += ",\"demand\":";
  appendScores(text, scores.demand);
  text += ",\"labels\":";
  appendLabels(
      text,
      [&](int side, int c) {
        return scoreLabelText(static_cast<Commodity>(c), (side == 0 ? scores.supply : scores.demand)[c]);
      },
      [&](const ResultLine& line, int side) { return resultLineText(line, result.goods.sides[side]); });
  text += '}';
  out += text.view();
}

}  // namespace ledgerwick
