// What every face of a table shares about one column and one cell: the
// window's models, the browser edition (through the session's JSON) and
// the tests read the same titles, tips, texts and sort keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ledgerwick {

// Where a cell goes when its column is sorted: by a number, by a text, or
// after every other cell in either order (nothing to rank by).
using SortKey = std::variant<std::monostate, double, std::string>;

struct TableCell {
  std::string text;
  SortKey sortKey;
  std::string tip;        // what pointing at the cell tells; empty for nothing
  bool estimate = false;  // the text rests on an estimate
};

// A cell sorted by its text; an empty one sorts last.
TableCell textCell(std::string text, std::string tip = {});
// A cell of a number, sorted as one.
TableCell numberCell(int value);
// A number where there is one; an empty cell sorted last where there is none.
TableCell numberCell(std::optional<int> value);

// The order of a column's first click: figures the most first, turns the
// fewest first, words from A.
enum class FirstSort { FromA, Most, Fewest };

struct ColumnHeading {
  std::string_view key;  // stands for the column in the session's JSON and the page's styles
  std::string_view title{};
  std::string_view tip{};
  FirstSort first = FirstSort::FromA;
  bool numeric = false;  // right-aligned, sorted as numbers
  bool card = false;     // one of the few a phone's card shows
};

// The column's tip followed by what a click on it does.
std::string headingTip(const ColumnHeading& heading);
// Whether the first click sorts from the highest down.
inline bool descendingFirst(const ColumnHeading& heading) { return heading.first == FirstSort::Most; }

}  // namespace ledgerwick
