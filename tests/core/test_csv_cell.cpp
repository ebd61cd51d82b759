// CSV cells as a spreadsheet reads them: quoted where they need it, and no
// name taken for a formula.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/csv_cell.h"
#include "named_rows.h"

namespace ledgerwick {
namespace {

// One row of the table: what labels the case, and cell is the exact CSV text expected for name.
struct NameCellCase {
  const char* what;
  std::string name;
  std::string cell;  // csvCell(spreadsheetText(name))
};

// A cell is quoted only when it needs it, with inner quotes doubled; a name starting with =, +, -,
// @, a tab or a carriage return gets an apostrophe in front and is then quoted, but characters
// later in the name change nothing.
std::vector<NameCellCase> nameCellRows() {
  return {
      {"a plain name", "Rome", "Rome"},
      {"an empty name", "", ""},
      {"a comma and quotes", "Odd, \"quoted\"", "\"Odd, \"\"quoted\"\"\""},
      {"equals", "=1+1", "\"'=1+1\""},
      {"plus", "+1", "\"'+1\""},
      {"minus", "-5", "\"'-5\""},
      {"at", "@SUM(A1:A9)", "\"'@SUM(A1:A9)\""},
      {"a tab first", "\t=1", "\"'\t=1\""},
      {"a carriage return first", "\r=1", "\"'\r=1\""},
      {"a formula with quotes", "=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
      {"formula characters later", "Rome=1-2", "Rome=1-2"},
      {"a quote of its own first, quoted as the mark is", "'s-Hertogenbosch", "\"'s-Hertogenbosch\""},
  };
}

class NameCell : public test::TableTest<NameCellCase> {};

TEST_P(NameCell, StaysText) { EXPECT_EQ(csvCell(spreadsheetText(row().name)), row().cell); }

// namedRows takes the what field to name each generated case.
INSTANTIATE_TEST_SUITE_P(, NameCell, test::namedRows(nameCellRows(), &NameCellCase::what), test::RowName{});

}  // namespace
}  // namespace ledgerwick
