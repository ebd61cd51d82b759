// Cells of the CSV the programs write, for spreadsheets.
#pragma once

#include <string>
#include <string_view>

namespace ledgerwick {

// The text as a CSV cell: in double quotes (doubled inside) when it holds a
// comma, a quote or a line break, or starts with the "'" of spreadsheetText.
std::string csvCell(std::string_view text);

// A text cell as a spreadsheet keeps it: one starting with "=", "+", "-",
// "@", a tab or a carriage return would be run as a formula, so it gets a
// leading "'".  Only for text such as names: a number stays as it is.
std::string spreadsheetText(std::string_view text);

}  // namespace ledgerwick
