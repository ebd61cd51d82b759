// Cuts the city-list text into its fields: a field ends at ";" or at the
// end of a line.  CR LF, LF and a lone CR all end a line, so files edited by
// hand on any system read alike.
#pragma once

#include <string_view>

namespace ledgerwick {

// Calls onField(lineNumber, field) for every non-empty field in order;
// lines count from 1.
template <typename OnField>
void forEachField(std::string_view text, OnField&& onField) {
  int line = 1;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const char c = i < text.size() ? text[i] : '\n';
    if (c != ';' && c != '\r' && c != '\n') continue;
    if (i > start) onField(line, text.substr(start, i - start));
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (c != ';') ++line;
    start = i + 1;
  }
}

}  // namespace ledgerwick
