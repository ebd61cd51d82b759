// The batch calculator: JSON Lines in, one JSON line out per line in.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace ledgerwick {

// Appends the output line for one input line (without the newline) and
// returns whether the line was calculated; a failed line appends
// {"error":"..."}.
bool calculateJsonLine(std::string_view line, std::string& out);

// Every line of in, in order, to out.  Returns whether every line succeeded.
bool runBatchCalculation(std::istream& in, std::ostream& out);

}  // namespace ledgerwick
