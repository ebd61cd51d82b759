// The real ledgerwick-cli program on a small input: its exit status tells a
// script whether every line was calculated.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

namespace fs = std::filesystem;

struct CliRun {
  int status;
  std::string output;
};

// Writes the input to a temporary file and runs the program's calc command with stdin and stdout
// redirected to files. It then reads the output back and deletes both files.
CliRun runCalc(const std::string& input) {
  // The test's name in the file names keeps each test's files apart.
  const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
  const fs::path dir = fs::temp_directory_path();
  const fs::path in = dir / ("ledgerwick_cli_" + name + ".in.jsonl");
  const fs::path out = dir / ("ledgerwick_cli_" + name + ".out.jsonl");
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete before the program reads it.
  std::ofstream(in, std::ios::binary) << input;
  const std::string command = std::string("\"") + LEDGERWICK_CLI_PATH + "\" calc < \"" +
                              in.string() + "\" > \"" + out.string() + "\"";
  int status = std::system(command.c_str());
#ifndef _WIN32
  // On POSIX, std::system returns a wait status. A normal exit yields its exit code, and a process
  // ended by a signal yields -1.
  status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
  std::ostringstream output;
  output << std::ifstream(out, std::ios::binary).rdbuf();
  fs::remove(in);
  fs::remove(out);
  return {status, output.str()};
}

const char* const kCity =
    R"({"W":80,"H":50,"X":10,"Y":5,"CitySize":8,"Techs":30,"Terrain":[2,3,4,2,1,1,0,0,1,2,5]})";

TEST(LedgerwickCli, ExitsZeroWhenEveryLineIsCalculated) {
  const CliRun run = runCalc(std::string(kCity) + "\n" + kCity + "\n");
  EXPECT_EQ(run.status, 0);
  std::istringstream lines(run.output);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    // rfind with position 0 returns 0 only when the line starts with the prefix.
    EXPECT_EQ(line.rfind("{\"supply\":", 0), 0u) << line;
  }
  EXPECT_EQ(count, 2);
}

TEST(LedgerwickCli, ExitsOneWithABadLine) {
  // One output line per input line, in order: the bad line gets an error object, and the city
  // after it is still calculated.
  const CliRun run = runCalc(std::string(kCity) + "\n{bad\n" + kCity + "\n");
  EXPECT_EQ(run.status, 1);
  std::istringstream lines(run.output);
  std::string first, second, third;
  std::getline(lines, first);
  std::getline(lines, second);
  std::getline(lines, third);
  EXPECT_EQ(first.rfind("{\"supply\":", 0), 0u) << first;
  EXPECT_EQ(second.rfind("{\"error\":", 0), 0u) << second;
  EXPECT_EQ(third, first);
}

}  // namespace
