// The batch calculator: JSON Lines in, one JSON line out per line in.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace ledgerwick {

// Lines are read and answered in blocks.  A block takes no more lines once
// the ones it holds take this many bytes, so memory stays bounded whatever
// the line lengths: at most this much plus the one line that filled it.
inline constexpr std::size_t kBatchBlockBytes = std::size_t{32} << 20;

// Appends the output line for one input line (without the newline) and
// returns whether the line was calculated; a failed line appends
// {"error":"..."}.
bool calculateJsonLine(std::string_view line, std::string& out);

// Every line of in, in order, to out.  Returns whether every line succeeded.
// Throws LedgerwickError when in cannot be read or out cannot be written;
// every line read before a failed read is still answered.
bool runBatchCalculation(std::istream& in, std::ostream& out, std::size_t blockBytes = kBatchBlockBytes);

}  // namespace ledgerwick
