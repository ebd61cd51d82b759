#include "batch_calculator.h"

#include <istream>
#include <ostream>
#include <thread>
#include <vector>

#include "batch/city_json.h"

namespace ledgerwick {
namespace {

// Lines are read in blocks of at most this many, each block shared out
// between two threads.
constexpr std::size_t kBlockLines = 4096;
// Below this a second thread costs more than it saves.
constexpr std::size_t kLinesWorthAThread = 64;

void appendError(std::string& out, std::string_view message) {
  out += "{\"error\":";
  appendJsonString(out, message);
  out += '}';
}

// Calculates lines [first, last) into out, a result per line; returns
// whether every one succeeded.
bool calculateLines(const std::vector<std::string>& lines, std::size_t first, std::size_t last,
                    std::string& out) {
  bool allCalculated = true;
  for (std::size_t i = first; i < last; ++i) {
    allCalculated &= calculateJsonLine(lines[i], out);
    out += '\n';
  }
  return allCalculated;
}

// Reads lines while more input is already waiting, so that a script that
// writes one line and waits for its answer is answered at once.
std::size_t readBlock(std::istream& in, std::vector<std::string>& lines) {
  std::size_t count = 0;
  while (count < lines.size() && std::getline(in, lines[count])) {
    std::string& line = lines[count++];
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (in.rdbuf()->in_avail() <= 0) break;
  }
  return count;
}

}  // namespace

bool calculateJsonLine(std::string_view line, std::string& out) {
  const std::size_t start = out.size();
  try {
    appendResultJson(out, CalculateTrade(parseCityJson(line)));
    return true;
  } catch (const LedgerwickError& e) {
    out.resize(start);
    appendError(out, e.what());
  }
  return false;
}

bool runBatchCalculation(std::istream& in, std::ostream& out) {
  bool allCalculated = true;
  std::vector<std::string> lines(kBlockLines);
  std::string firstHalf;
  std::string secondHalf;
  while (const std::size_t count = readBlock(in, lines)) {
    if (count < kLinesWorthAThread) {
      allCalculated &= calculateLines(lines, 0, count, firstHalf);
    } else {
      const std::size_t middle = count / 2;
      bool firstHalfCalculated = true;
      std::thread worker([&] { firstHalfCalculated = calculateLines(lines, 0, middle, firstHalf); });
      const bool secondHalfCalculated = calculateLines(lines, middle, count, secondHalf);
      worker.join();
      allCalculated &= firstHalfCalculated && secondHalfCalculated;
    }
    for (std::string* part : {&firstHalf, &secondHalf}) {
      out.write(part->data(), static_cast<std::streamsize>(part->size()));
      part->clear();
    }
    out.flush();
  }
  return allCalculated;
}

}  // namespace ledgerwick
