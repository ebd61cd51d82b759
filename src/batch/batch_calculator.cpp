#include "batch_calculator.h"

#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "batch/city_json.h"

namespace ledgerwick {
namespace {

// nlohmann's messages start with an internal tag such as
// "[json.exception.parse_error.101] "; users need only what follows.
std::string_view withoutTag(std::string_view message) {
  if (!message.empty() && message.front() == '[') {
    const auto end = message.find("] ");
    if (end != std::string_view::npos) message.remove_prefix(end + 2);
  }
  return message;
}

void appendError(std::string& out, std::string_view message) {
  out += "{\"error\":";
  appendJsonString(out, message);
  out += '}';
}

}  // namespace

bool calculateJsonLine(std::string_view line, std::string& out) {
  const std::size_t start = out.size();
  try {
    const auto city = nlohmann::json::parse(line);
    appendResultJson(out, CalculateTrade(cityInputsFromJson(city)));
    return true;
  } catch (const nlohmann::json::parse_error& e) {
    out.resize(start);
    appendError(out, "not valid JSON: " + std::string(withoutTag(e.what())));
  } catch (const nlohmann::json::exception& e) {
    out.resize(start);
    appendError(out, withoutTag(e.what()));
  } catch (const LedgerwickError& e) {
    out.resize(start);
    appendError(out, e.what());
  }
  return false;
}

bool runBatchCalculation(std::istream& in, std::ostream& out) {
  bool allCalculated = true;
  std::string line;
  std::string buffer;
  constexpr std::size_t kFlushAt = 1 << 16;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    allCalculated &= calculateJsonLine(line, buffer);
    buffer += '\n';
    if (buffer.size() >= kFlushAt) {
      out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      buffer.clear();
    }
  }
  out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  out.flush();
  return allCalculated;
}

}  // namespace ledgerwick
