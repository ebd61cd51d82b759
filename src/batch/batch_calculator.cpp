#include "batch_calculator.h"

#include <cerrno>
#include <istream>
#include <optional>
#include <ostream>
#include <system_error>
#include <utility>
#include <vector>

#include "batch/city_json.h"

#ifdef LEDGERWICK_THREADS
#include <future>
#endif

namespace ledgerwick {
namespace {

// A block also ends at this many lines, which bounds its output.
constexpr std::size_t kBlockLines = 4096;

struct Block {
  std::vector<std::string> lines;
  std::size_t bytes = 0;               // memory the lines take
  std::optional<std::string> failure;  // a read failed after these lines
};

// What the system said about the last failed call, when it said anything.
std::string systemReason() { return errno == 0 ? std::string() : ": " + std::generic_category().message(errno); }

void appendError(std::string& out, std::string_view message) {
  out += "{\"error\":";
  appendJsonString(out, message);
  out += '}';
}

// Calculates lines [first, last) into out, a result per line; returns
// whether every one succeeded.
bool calculateLines(const std::vector<std::string>& lines, std::size_t first, std::size_t last, std::string& out) {
  bool allCalculated = true;
  for (std::size_t i = first; i < last; ++i) {
    allCalculated &= calculateJsonLine(lines[i], out);
    out += '\n';
  }
  return allCalculated;
}

// Reads lines while more input is already waiting, so that a script that
// writes one line and waits for its answer is answered at once.  Each line
// gets a string of its own, freed with the block: a long line leaves no
// large buffer behind.
void readBlock(std::istream& in, Block& block, std::size_t blockBytes) {
  block.lines.clear();
  block.bytes = 0;
  errno = 0;
  std::string line;
  while (block.lines.size() < kBlockLines && block.bytes < blockBytes && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    block.bytes += line.capacity();
    block.lines.push_back(std::exchange(line, std::string()));
    if (in.rdbuf()->in_avail() <= 0) break;
  }
  if (in.bad()) block.failure = "cannot read the input" + systemReason();
}

// The results of the block's lines, shared out between two threads when
// the block is worth it and the platform has threads (a build without them,
// such as WebAssembly without pthreads, calculates every block on one).
// Either way the results come out in the order of the lines.
bool calculateBlock(const Block& block, std::string& firstHalf, [[maybe_unused]] std::string& secondHalf) {
  const std::size_t count = block.lines.size();
#ifdef LEDGERWICK_THREADS
  // Below both of these a second thread costs more than it saves.
  constexpr std::size_t kLinesWorthAThread = 64;
  constexpr std::size_t kBytesWorthAThread = std::size_t{1} << 20;
  if (count >= 2 && (count >= kLinesWorthAThread || block.bytes >= kBytesWorthAThread)) {
    const std::size_t middle = count / 2;
    auto first = std::async(std::launch::async, [&] { return calculateLines(block.lines, 0, middle, firstHalf); });
    const bool secondCalculated = calculateLines(block.lines, middle, count, secondHalf);
    return first.get() && secondCalculated;
  }
#endif
  return calculateLines(block.lines, 0, count, firstHalf);
}

}  // namespace

bool calculateJsonLine(std::string_view line, std::string& out) {
  const std::size_t start = out.size();
  try {
    appendResultJson(out, rankTrade(parseCityJson(line)));
    return true;
  } catch (const LedgerwickError& e) {
    out.resize(start);
    appendError(out, e.what());
  }
  return false;
}

bool runBatchCalculation(std::istream& in, std::ostream& out, std::size_t blockBytes) {
  bool allCalculated = true;
  Block block;
  std::string firstHalf;
  std::string secondHalf;
  for (;;) {
    readBlock(in, block, blockBytes);
    if (block.lines.empty() && !block.failure) return allCalculated;
    allCalculated &= calculateBlock(block, firstHalf, secondHalf);
    errno = 0;
    for (std::string* part : {&firstHalf, &secondHalf}) {
      out.write(part->data(), static_cast<std::streamsize>(part->size()));
      part->clear();
    }
    out.flush();
    if (!out) throw LedgerwickError("cannot write the output" + systemReason());
    if (block.failure) throw LedgerwickError(*block.failure);
  }
}

}  // namespace ledgerwick
