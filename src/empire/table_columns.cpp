/*
 * Builds the cells and heading tips the tables share: text cells sort by their text, number cells
 * by their value as a double, and an empty text or absent number sorts last.
 */
#include "empire/table_columns.h"

#include <optional>

namespace ledgerwick {

TableCell textCell(std::string text, std::string tip) {
  SortKey key = text.empty() ? SortKey() : SortKey(text);
  return {std::move(text), std::move(key), std::move(tip)};
}

TableCell numberCell(int value) { return {std::to_string(value), static_cast<double>(value)}; }

TableCell numberCell(std::optional<int> value) { return value ? numberCell(*value) : TableCell{}; }

std::string headingTip(const ColumnHeading& heading) {
  constexpr std::string_view kClicks[] = {
      "\n\nClick to sort: from A, again from Z.",
      "\n\nClick to sort: the most first, again for the fewest.",
      "\n\nClick to sort: the fewest first, again for the most.",
  };
  // kClicks is indexed by FirstSort's value, so its hints must stay in the order FromA, Most,
  // Fewest.
  return std::string(heading.tip) + std::string(kClicks[static_cast<int>(heading.first)]);
}

}  // namespace ledgerwick
