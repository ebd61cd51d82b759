/*
 * Escapes text for CSV cells and guards spreadsheet text against formula evaluation.
 */
#include "csv_cell.h"

namespace ledgerwick {
namespace {

constexpr std::string_view kFormulaStarts = "=+-@\t\r";
constexpr char kTextMark = '\'';

}  // namespace

std::string csvCell(std::string_view text) {
  // Leading "'" forces quotes so a marked cell's mark reads as part of the text.
  const bool quoted =
      text.find_first_of(",\"\r\n") != std::string_view::npos || (!text.empty() && text.front() == kTextMark);
  if (!quoted) return std::string(text);
  std::string cell = "\"";
  for (const char c : text) {
    // Each quote is doubled: a"b becomes "a""b".
    if (c == '"') cell += '"';
    cell += c;
  }
  return cell + '"';
}

std::string spreadsheetText(std::string_view text) {
  if (text.empty() || kFormulaStarts.find(text.front()) == std::string_view::npos) return std::string(text);
  return kTextMark + std::string(text);
}

}  // namespace ledgerwick
