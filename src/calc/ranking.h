// From the sixteen supply and demand scores to the goods of the results
// (rankGoods: the wildcards, the top three and the final lists), and from
// scores and goods to the texts of the result labels (labelResults).
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "field_values.h"
#include "scores.h"

namespace ledgerwick {

enum class Side { Supply, Demand };
inline constexpr int kSideCount = 2;

// A place of a top three or a final list: a commodity, or nothing when
// fewer than three goods rank on that side.  An empty place shows an empty
// name; where the final lists are put together it counts as Hides.
using ListPlace = std::optional<Commodity>;
using GoodsList = std::array<ListPlace, 3>;

// The goods of one side's results.
struct SideGoods {
  Commodity wildcard = Commodity::Hides;
  GoodsList top3{};
  GoodsList final{};  // the top three with the wildcard or a fallback second

  bool operator==(const SideGoods&) const = default;
};

struct ResultGoods {
  std::array<SideGoods, kSideCount> sides;  // indexed by Side

  SideGoods& operator[](Side side) { return sides[static_cast<std::size_t>(index(side))]; }
  const SideGoods& operator[](Side side) const { return sides[static_cast<std::size_t>(index(side))]; }
  bool operator==(const ResultGoods&) const = default;
};

// One label's text, put together in a small buffer of its own: a
// calculation makes 38 of them, and the batch calculator writes them out
// without keeping them.  An empty place of a list shows an empty name.
class LabelText {
 public:
  LabelText& operator<<(std::string_view text) {
    size_ = static_cast<std::size_t>(std::copy(text.begin(), text.end(), text_ + size_) - text_);
    return *this;
  }
  LabelText& operator<<(std::int32_t number) {
    size_ = static_cast<std::size_t>(std::to_chars(text_ + size_, std::end(text_), number).ptr - text_);
    return *this;
  }
  LabelText& operator<<(Commodity commodity) {
    return *this << kCommodityNames[static_cast<std::size_t>(index(commodity))];
  }
  LabelText& operator<<(ListPlace place) { return place ? *this << *place : *this; }
  LabelText& operator<<(const GoodsList& list) { return *this << list[0] << ", " << list[1] << ", " << list[2]; }

  std::string_view view() const { return {text_, size_}; }
  std::string str() const { return std::string(view()); }

  // "Final: Uranium, Uranium, Uranium" is the longest.
  static constexpr std::size_t kCapacity = 64;

 private:
  char text_[kCapacity];
  std::size_t size_ = 0;
};

// What a line of results shows after its caption's ": ": "Salt" for a
// wildcard, "Wine, , Silk" for a list.
LabelText& appendWildcard(LabelText& text, const SideGoods& goods);
LabelText& appendTop3(LabelText& text, const SideGoods& goods);
LabelText& appendFinal(LabelText& text, const SideGoods& goods);
std::string goodsListText(const GoodsList& list);

// The result texts of one side.
struct SideLabels {
  std::array<std::string, kCommodityCount> scores;  // "Hides: 12"
  std::string wildcard;                             // "WildCard: Salt"
  std::string top3;                                 // "Top 3: Wine, Gold, Silk"
  std::string final;                                // "Final: Wine, Salt, Silk"

  bool operator==(const SideLabels&) const = default;
};

struct ResultLabels {
  std::array<SideLabels, kSideCount> sides;  // indexed by Side

  SideLabels& operator[](Side side) { return sides[static_cast<std::size_t>(index(side))]; }
  const SideLabels& operator[](Side side) const { return sides[static_cast<std::size_t>(index(side))]; }
  bool operator==(const ResultLabels&) const = default;
};

// The lines of results below the scores, in the order a calculation writes
// them.  A new line of results is added here (and given its names in the
// window and its keys in the batch calculator's JSON).
struct ResultLine {
  std::string_view caption;  // what its text begins with, before ": "
  std::string SideLabels::*text;
  LabelText& (*appendGoods)(LabelText&, const SideGoods&);  // what its text shows after ": "
};
inline constexpr ResultLine kResultLines[] = {
    {"WildCard", &SideLabels::wildcard, &appendWildcard},
    {"Top 3", &SideLabels::top3, &appendTop3},
    {"Final", &SideLabels::final, &appendFinal},
};

// The goods a line of results shows on one side: "Wine, Gold, Silk".
std::string goodsText(const ResultLine& line, const SideGoods& goods);

// The text of a score label, "Hides: 12", and of a line of results,
// "Top 3: Wine, Gold, Silk".
inline LabelText scoreLabelText(Commodity commodity, std::int32_t score) {
  LabelText text;
  text << commodity << ": " << score;
  return text;
}

inline LabelText resultLineText(const ResultLine& line, const SideGoods& goods) {
  LabelText text;
  line.appendGoods(text << line.caption << ": ", goods);
  return text;
}

// Techs, X and Y pick the wildcards; Industrialization and Nuclear Fission
// the fallbacks of the final lists.  Throws LedgerwickError when X or Y
// makes a wildcard that is no commodity.
ResultGoods rankGoods(const Scores& scores, const FieldValues& v);

// The label texts of the scores and of the goods ranked from them.
ResultLabels labelResults(const Scores& scores, const ResultGoods& goods);

}  // namespace ledgerwick
