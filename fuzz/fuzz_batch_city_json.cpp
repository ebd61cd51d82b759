// One line for the batch calculator: any bytes must give a result or an
// {"error":...} line, never a crash, and that line must be valid UTF-8 JSON
// of a bounded size (an error quotes only the start of a bad value).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "batch/batch_calculator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kLongestLine = 4096;
  std::string out;
  ledgerwick::calculateJsonLine(std::string_view(reinterpret_cast<const char*>(data), size), out);
  if (out.size() > kLongestLine || !nlohmann::json::accept(out)) std::abort();
  return 0;
}
