// One line for the batch calculator: any bytes must give a result or an
// {"error":...} line, never a crash.
#include <cstdint>
#include <string>
#include <string_view>

#include "batch/batch_calculator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string out;
  ledgerwick::calculateJsonLine(std::string_view(reinterpret_cast<const char*>(data), size), out);
  return 0;
}
