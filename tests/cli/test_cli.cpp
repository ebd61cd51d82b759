// The real ledgerwick-cli program: its exit status tells a script whether
// every line was calculated, and whether its input could be read and its
// output written.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "files/utf8_path.h"
#include "named_rows.h"
#include "saved_game_builder.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#endif

namespace {

namespace fs = std::filesystem;
namespace test = ledgerwick::test;
using ledgerwick::utf8Of;

struct CliRun {
  int status;
  std::string output;
  std::string errors;
};

// The lines of a program's output, without their line ends.
std::vector<std::string> linesOf(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream stream(output);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// A folder of its own for each test, removed with it.
class Cli : public ::testing::Test {
 protected:
  void SetUp() override {
    // A row of a table is named Test/row: one folder, not two.
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = fs::temp_directory_path() / ("ledgerwick_cli_" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path write(const std::string& name, const std::string& bytes) {
    const fs::path path = dir_ / ledgerwick::pathFromUtf8(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Runs the program through the shell with the given arguments and
  // redirections; standard output and error are captured unless the
  // redirections send standard output elsewhere.
  CliRun run(const std::string& arguments, const std::string& redirections = "", const std::string& shellPrefix = "") {
    const fs::path out = dir_ / "stdout";
    const fs::path err = dir_ / "stderr";
    std::string command = shellPrefix + "\"" + LEDGERWICK_CLI_PATH + "\" " + arguments + " > \"" + utf8Of(out) + "\" " +
                          redirections + " 2> \"" + utf8Of(err) + "\"";
#ifdef _WIN32
    // cmd.exe /c drops the first and the last quote of a command that
    // begins with one; a pair around the whole keeps the command's own.
    command = "\"" + command + "\"";
#endif
    int status = std::system(command.c_str());
#ifndef _WIN32
    status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    return {status, contents(out), contents(err)};
  }

  CliRun runCalc(const std::string& input) { return run("calc", "< \"" + utf8Of(write("in.jsonl", input)) + "\""); }

  static std::string contents(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
  }

  fs::path dir_;
};

const char* const kCity = R"({"W":80,"H":50,"X":10,"Y":6,"CitySize":8,"Techs":30,"Terrain":[2,3,4,2,1,1,0,0,1,2,5]})";

TEST_F(Cli, ExitsZeroWhenEveryLineIsCalculated) {
  const CliRun calc = runCalc(std::string(kCity) + "\n" + kCity + "\n");
  EXPECT_EQ(calc.status, 0);
  EXPECT_EQ(calc.output.find('\r'), std::string::npos) << "lines end in \\n alone, on Windows too";
  std::istringstream lines(calc.output);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    EXPECT_EQ(line.rfind("{\"supply\":", 0), 0u) << line;
  }
  EXPECT_EQ(count, 2);
}

TEST_F(Cli, ExitsOneWithABadLine) {
  const CliRun calc = runCalc(std::string(kCity) + "\n{bad\n" + kCity + "\n");
  EXPECT_EQ(calc.status, 1);
  const std::vector<std::string> lines = linesOf(calc.output);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("{\"supply\":", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("{\"error\":", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2], lines[0]);
}

// Whatever the bytes of a line, the lines after it are read: a Ctrl-Z byte
// ends nothing (Windows reads it as the end of a file in text mode).
TEST_F(Cli, EveryByteOfTheInputIsRead) {
  const CliRun calc = runCalc(std::string(kCity) + "\n\x1a\n" + kCity + "\r\n");
  EXPECT_EQ(calc.status, 1);
  const std::vector<std::string> lines = linesOf(calc.output);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1].rfind("{\"error\":", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2], lines[0]);
}

// A file named in scripts that no single code page holds is read, and named
// in a message, like any other.
TEST_F(Cli, FileNamesOutsideTheCodePage) {
  const std::string name =
      "\xce\x95\xce\xbb\xce\xbb\xce\xac\xce\xb4\xce\xb1 \xe6\x9d\xb1\xe4\xba\xac";  // Greek, Japanese
  const fs::path list = write(name + ".kvt", "CityName:Rome\r\nX:10\r\nY:6\r\nCitySize:8\r\n");
  const CliRun table = run("report \"" + utf8Of(list) + "\"");
  EXPECT_EQ(table.status, 0) << table.errors;
  EXPECT_NE(table.output.find("Rome (Romans)\n"), std::string::npos) << table.output;
  EXPECT_EQ(table.output.find('\r'), std::string::npos);

  const CliRun missing = run("report \"" + utf8Of(dir_) + "/" + name + ".sav\" --saved-game");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.errors.find(name + ".sav"), std::string::npos) << missing.errors;
}

#ifndef _WIN32
// Input that cannot be read and output that cannot be written (a full disk
// is /dev/full) end in one message on standard error and status 1, never in
// an abort or a success.  Cases need what their paths name and skip without.
// In the arguments and redirections {cities}, {list}, {fifo} and {folder}
// stand for files the test makes in its folder.
struct FailureCase {
  const char* what;
  const char* arguments;
  const char* redirections;
  const char* needs;    // a path the case needs, or ""
  const char* message;  // part of the one line on standard error
};

const FailureCase kFailures[] = {
    {"calc from a folder", "calc", "< {folder}", "", "cannot read the input"},
    {"calc to a full disk", "calc", "< {cities} > /dev/full", "/dev/full", "cannot write the output"},
    {"calc to a closed output", "calc", "< {cities} >&-", "", "cannot write the output"},
    {"report to a full disk", "report {list}", "> /dev/full", "/dev/full", "cannot write the output"},
    {"help to a full disk", "--help", "> /dev/full", "/dev/full", "cannot write the output"},
    {"report of a read that fails", "report /proc/self/mem", "", "/proc/self/mem", "cannot read \"/proc/self/mem\""},
    {"report of a FIFO", "report {fifo}", "", "", "not a regular file"},
    {"report of a device", "report /dev/zero", "", "/dev/zero", "not a regular file"},
    {"report of a folder", "report {folder}", "", "", "is a folder"},
};

class FailedReadOrWrite : public Cli, public test::WithRows<FailureCase> {
 protected:
  // The text with each {name} replaced by the quoted path it stands for.
  static std::string withPaths(std::string text, const std::vector<std::pair<std::string, fs::path>>& paths) {
    for (const auto& [name, path] : paths) {
      const std::string placeholder = "{" + name + "}";
      for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
        const std::string quoted = "\"" + path.string() + "\"";
        text.replace(at, placeholder.size(), quoted);
        at += quoted.size();
      }
    }
    return text;
  }
};

TEST_P(FailedReadOrWrite, IsReportedOnOneLine) {
  const FailureCase& c = row();
  if (*c.needs && !fs::exists(c.needs)) GTEST_SKIP() << "no " << c.needs;
  std::string manyLines;
  for (int i = 0; i < 2000; ++i) manyLines += std::string(kCity) + "\n";
  const fs::path fifo = dir_ / "pipe.kvt";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::vector<std::pair<std::string, fs::path>> paths = {
      {"cities", write("cities.jsonl", manyLines)},
      {"list", write("rome.kvt", "CityName:Rome\r\nX:10\r\nY:6\r\nCitySize:8\r\n")},
      {"fifo", fifo},
      {"folder", dir_},
  };

  const CliRun failed = run(withPaths(c.arguments, paths), withPaths(c.redirections, paths));
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.errors.find(c.message), std::string::npos) << failed.errors;
  EXPECT_EQ(failed.errors.find('\n'), failed.errors.size() - 1) << "one line: " << failed.errors;
}

INSTANTIATE_TEST_SUITE_P(, FailedReadOrWrite, test::namedRows(kFailures, &FailureCase::what), test::RowName{});

// Arguments and values come from anyone: a message quotes them as calc
// quotes a bad value, at most 40 characters, control characters as
// <U+XXXX> and bytes that are not UTF-8 as U+FFFD, so that no escape
// sequence reaches the terminal.  A file's name is quoted whole.  In the
// arguments and the line {list} and {folder} stand for the test's files.
struct QuotedArgumentCase {
  const char* what;
  std::string arguments;  // as the shell reads them
  int status;
  std::string message;  // the first line on standard error
};

std::vector<QuotedArgumentCase> quotedArgumentRows() {
  return {
      {"calc's unexpected argument", "calc '\x1B[2J\xFF'", 2,
       "ledgerwick-cli calc: unexpected argument \"<U+001B>[2J\xEF\xBF\xBD\""},
      {"an unknown command", "'\x07\x08report'", 2, "ledgerwick-cli: unknown command \"<U+0007><U+0008>report\""},
      {"report's unexpected argument", "report {list} '\x1B]0;title\x07'", 2,
       "ledgerwick-cli report: unexpected argument \"<U+001B>]0;title<U+0007>\""},
      {"plan's unexpected argument cut after 40 characters", "plan {list} '" + std::string(50, 'x') + "\x1B'", 2,
       "ledgerwick-cli plan: unexpected argument \"" + std::string(40, 'x') + "...\""},
      {"plan's --from", "plan {list} --from '\x1B[2JRome\xC3'", 1,
       "ledgerwick-cli plan: --from: no city \"<U+001B>[2JRome\xEF\xBF\xBD\" in the file"},
      {"plan's --to",
       "plan {list} --to '\xC2\x9B"
       "2JRome'",
       1, "ledgerwick-cli plan: --to: no city \"<U+009B>2JRome\" in the file"},
      {"a file's name", "report '{folder}/\x1B[2J" + std::string(50, 'y') + ".kvt'", 1,
       "ledgerwick-cli report: cannot open \"{folder}/<U+001B>[2J" + std::string(50, 'y') +
           ".kvt\": No such file or directory"},
  };
}

class QuotedArgument : public Cli, public test::WithRows<QuotedArgumentCase> {};

TEST_P(QuotedArgument, IsQuotedAsCalcQuotes) {
  const auto withPaths = [this](std::string text) {
    const std::pair<std::string, fs::path> paths[] = {
        {"{list}", write("rome.kvt", "CityName:Rome\r\nX:10\r\nY:6\r\nCitySize:8\r\n")}, {"{folder}", dir_}};
    for (const auto& [placeholder, path] : paths) {
      for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
        text.replace(at, placeholder.size(), path.string());
      }
    }
    return text;
  };
  const CliRun failed = run(withPaths(row().arguments));
  EXPECT_EQ(failed.status, row().status);
  const std::vector<std::string> lines = linesOf(failed.errors);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], withPaths(row().message));
  EXPECT_TRUE(std::none_of(failed.errors.begin(), failed.errors.end(), [](char c) {
    return (static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == '\x7F';
  })) << failed.errors;
}

INSTANTIATE_TEST_SUITE_P(, QuotedArgument, test::namedRows(quotedArgumentRows(), &QuotedArgumentCase::what),
                         test::RowName{});

// A reader that stops early (| head -c 10) leaves the rest of the output
// nowhere to go: as with a full disk, one message and status 1, not a
// silent end by SIGPIPE.  Each output is far larger than a pipe holds, so
// the program is still writing when the reader has gone.
TEST_F(Cli, AReaderThatStopsEarlyEndsInOneMessage) {
  std::string manyCities;
  std::string manyLines;
  for (int i = 0; i < 256; ++i) manyCities += "CityName:Rome" + std::to_string(i) + "\r\nX:10\r\nY:6\r\nCitySize:8\r\n";
  for (int i = 0; i < 2000; ++i) manyLines += std::string(kCity) + "\n";
  const std::string list = "\"" + write("rome.kvt", manyCities).string() + "\"";
  const std::string cities = "\"" + write("cities.jsonl", manyLines).string() + "\"";
  const fs::path status = dir_ / "status";
  const fs::path err = dir_ / "stderr";
  for (const std::string& arguments : {"report " + list, "plan " + list, "calc < " + cities}) {
    SCOPED_TRACE(arguments);
    const std::string command = arguments.substr(0, arguments.find(' '));
    const std::string shell = "{ \"" + std::string(LEDGERWICK_CLI_PATH) + "\" " + arguments + " 2> \"" + err.string() +
                              "\"; echo $? > \"" + status.string() + "\"; } | head -c 10 > /dev/null";
    ASSERT_EQ(std::system(shell.c_str()), 0);
    EXPECT_EQ(contents(status), "1\n");
    const std::string errors = contents(err);
    EXPECT_EQ(errors.rfind("ledgerwick-cli " + command + ": cannot write the output", 0), 0u) << errors;
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << "one line: " << errors;
  }
}

// Running out of memory is nothing the program checks for: the last-resort
// handler still turns it into a message and status 1.
TEST_F(Cli, UnforeseenFailureEndsInAMessage) {
  const fs::path big = dir_ / "big.kvt";
  std::ofstream(big, std::ios::binary).close();
  fs::resize_file(big, 60 << 20);  // sparse: nothing is really written
  const CliRun failed = run("report \"" + big.string() + "\"", "", "ulimit -v 32768 && ");
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.errors, "ledgerwick-cli: not enough memory\n");
}
#endif

// A game of three players on a small map: Home is player 1's (the human's),
// Rival player 2's, known to both, and Hidden player 3's, known to player 1
// only; `extraRecords` adds records of nobody's cities, as a file may hold.
std::string threePlayersGame(int extraRecords = 0, std::uint16_t version = 44) {
  test::SavedGameBuilder game;
  game.version = version;
  game.unitCount = 0;
  const auto city = [](const char* name, std::uint8_t owner, std::int16_t x, std::uint8_t knownBy) {
    test::SavedCity c;
    c.name = name;
    c.owner = owner;
    c.x = x;
    c.knownBy = knownBy;
    c.storedLists = {1, 2, 3, 4, 5, 6};
    return c;
  };
  game.cities = {city("Home", 1, 4, 0x02), city("Rival", 2, 10, 0x06), city("Hidden", 3, 16, 0x02)};
  test::SavedCity nobody;
  nobody.owner = 3;
  game.cities.insert(game.cities.end(), static_cast<std::size_t>(extraRecords), nobody);
  const std::vector<std::uint8_t> bytes = game.bytes();
  return {bytes.begin(), bytes.end()};
}

// A saved game is planned as a saved game or not at all, and a question
// that does not fit the game says which part and why.
TEST_F(Cli, PlanQuestionsThatDoNotFitFail) {
  const std::string game = "\"" + utf8Of(write("three.sav", threePlayersGame())) + "\"";
  const std::string crowded = "\"" + utf8Of(write("crowded.sav", threePlayersGame(510))) + "\"";
  const std::string older = "\"" + utf8Of(write("older.sav", threePlayersGame(0, 39))) + "\"";
  const struct {
    std::string arguments;
    int status;
    std::string message;  // the start of the one line on standard error
  } cases[] = {
      {"plan " + game, 0, ""},
      {"report " + crowded, 0, ""},
      {"plan " + crowded, 1, "ledgerwick-cli plan: the saved game has 513 city records, more than the 512"},
      {"plan " + older, 1, "ledgerwick-cli plan: the caravan plan reads saved games of versions 40 to 44"},
      {"plan " + game + " --player 4", 1, "ledgerwick-cli plan: --player 4: player 4 has no city in the file"},
      {"plan " + game + " --from Rival", 1, "ledgerwick-cli plan: --from: Rival is not one of player 1's cities"},
      {"plan " + game + " --player 2 --to Hidden", 1,
       "ledgerwick-cli plan: --to: Hidden is not a city player 2's plan knows"},
      {"plan " + game + " --to Nowhere", 1, "ledgerwick-cli plan: --to: no city \"Nowhere\" in the file"},
      {"plan " + game + " --from \"\"", 2, "ledgerwick-cli plan: --from takes a home city"},
      {"plan " + game + " --to \"\"", 2, "ledgerwick-cli plan: --to takes a destination"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const CliRun plan = run(c.arguments);
    EXPECT_EQ(plan.status, c.status) << plan.errors;
    if (c.status == 0) {
      EXPECT_EQ(plan.errors, "");
    } else {
      EXPECT_EQ(plan.errors.rfind(c.message, 0), 0u) << plan.errors;
    }
  }
}

// The plan comes best first unless --by-home asks for the grouping by home
// and good: the same deliveries either way, in every format.
TEST_F(Cli, PlanBestFirstUnlessByHome) {
  const std::string game = "\"" + utf8Of(write("three.sav", threePlayersGame())) + "\"";
  const auto sortedLines = [](const std::string& output) {
    std::vector<std::string> lines = linesOf(output);
    std::sort(lines.begin(), lines.end());
    return lines;
  };
  const CliRun csv = run("plan " + game + " --format csv");
  const CliRun csvByHome = run("plan " + game + " --format csv --by-home");
  ASSERT_EQ(csv.status, 0) << csv.errors;
  ASSERT_EQ(csvByHome.status, 0) << csvByHome.errors;
  EXPECT_EQ(sortedLines(csv.output), sortedLines(csvByHome.output));
  // Payment On Arrival and Turns, the 27th and 20th cells: no name here holds a comma.
  std::vector<std::pair<int, int>> ranked;
  for (const std::string& line : linesOf(csv.output)) {
    std::vector<std::string> cells;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
    ASSERT_EQ(cells.size(), 29u) << line;
    // A unit that cannot get there has no turns, and comes last.
    if (cells[0] != "From") ranked.emplace_back(-std::stoi(cells[26]), cells[19].empty() ? 9999 : std::stoi(cells[19]));
  }
  ASSERT_GT(ranked.size(), 1u);
  EXPECT_TRUE(std::is_sorted(ranked.begin(), ranked.end()));

  const CliRun json = run("plan " + game + " --format json");
  const CliRun jsonByHome = run("plan " + game + " --format json --by-home");
  EXPECT_EQ(json.output.size(), jsonByHome.output.size());

  const std::vector<std::string> table = linesOf(run("plan " + game).output);
  ASSERT_GT(table.size(), 3u);
  EXPECT_EQ(table[0].rfind("Plan of player 1 (", 0), 0u) << table[0];
  EXPECT_EQ(table[1].rfind("Best now: Home, ", 0), 0u) << table[1];
  EXPECT_EQ(table[2], "");
  for (std::size_t k = 3; k < table.size(); ++k)
    EXPECT_NE(table[k].find(" gold: Home → "), std::string::npos) << table[k];
  const std::vector<std::string> byHome = linesOf(run("plan " + game + " --by-home").output);
  ASSERT_GT(byHome.size(), 3u);
  EXPECT_EQ(byHome[0].rfind("Plan of player 1, Caravans", 0), 0u) << byHome[0];
  EXPECT_EQ(byHome[1], "");
  EXPECT_EQ(byHome[2].rfind("Home: ", 0), 0u) << byHome[2];
  EXPECT_NE(run("plan --help").output.find("--by-home"), std::string::npos);
}

}  // namespace

namespace {

// Two saves of one small game, two turns apart: Rival grew from 3 to 4 as
// player 1 saw it, and player 1's treasury went from 100 to 130.
std::string twoCitiesSave(std::int16_t turn, std::uint8_t rivalSize, std::int32_t treasury) {
  test::SavedGameBuilder game;
  game.unitCount = 0;
  game.turn = turn;
  test::SavedCity home;
  home.name = "Home";
  home.x = 4;
  home.storedLists = {1, 2, 3, 4, 5, 6};
  test::SavedCity rival = home;
  rival.name = "Rival";
  rival.owner = 2;
  rival.x = 10;
  rival.knownBy = 0x06;
  rival.sizeKnownBy[1] = rivalSize;
  game.cities = {home, rival};
  std::vector<std::uint8_t> bytes = game.bytes();
  const std::int64_t civ1 = game.layout().wonderTable + 2012 + game.layout().civRecordSize;
  for (int b = 0; b < 4; ++b)
    bytes[static_cast<std::size_t>(civ1 + 2 + b)] = static_cast<std::uint8_t>(treasury >> (8 * b));
  return {bytes.begin(), bytes.end()};
}

}  // namespace

TEST_F(Cli, DiffWritesWhatChangedBetweenTwoSaves) {
  const std::string older = "\"" + utf8Of(write("older.sav", twoCitiesSave(10, 3, 100))) + "\"";
  const std::string newer = "\"" + utf8Of(write("newer.sav", twoCitiesSave(12, 4, 130))) + "\"";
  const CliRun json = run("diff " + older + " " + newer + " --format json");
  EXPECT_EQ(json.status, 0) << json.errors;
  EXPECT_EQ(json.output.rfind(
                R"({"sameGame":true,"turns":2,"cities":[{"cityNumber":0,"name":"Home","owner":1,"events":[]},)"
                R"({"cityNumber":1,"name":"Rival","owner":2,"events":[{"kind":"size","before":3,"after":4}]}],)"
                R"("players":[{"player":1,"tribe":"Babylonians","treasury":{"before":100,"after":130},"research":{)",
                0),
            0u)
      << json.output;

  const CliRun table = run("diff " + older + " " + newer);
  EXPECT_EQ(table.status, 0) << table.errors;
  EXPECT_NE(table.output.find("Turn 10 -> 12 (2 turns)\n\nRival (city 1, player 2, Germans)\n  size 3 -> 4\n"),
            std::string::npos)
      << table.output;
  EXPECT_NE(table.output.find("player 1 (Babylonians): treasury 100 -> 130 gold"), std::string::npos) << table.output;
}

TEST_F(Cli, DiffFailsInOneMessage) {
  const std::string save = "\"" + utf8Of(write("game.sav", twoCitiesSave(10, 3, 100))) + "\"";
  const std::string list = "\"" + utf8Of(write("rome.kvt", "CityName:Rome\r\nX:10\r\nY:6\r\n")) + "\"";
  const std::string missing = "\"" + utf8Of(dir_ / "missing.sav") + "\"";
  const struct {
    std::string arguments;
    int status;
    std::string message;  // the start of the one line on standard error
  } cases[] = {
      {"diff " + save + " " + list, 1,
       "ledgerwick-cli diff: \"" + utf8Of(dir_ / "rome.kvt") + "\" is not a saved game\n"},
      {"diff " + missing + " " + save, 1, "ledgerwick-cli diff: "},
      {"diff " + save, 2, "ledgerwick-cli diff: which two saved games?\n"},
      {"diff " + save + " " + save + " --player 8", 2, "ledgerwick-cli diff: --player takes a player 0-7\n"},
      {"diff " + save + " " + save + " --format csv", 2, "ledgerwick-cli diff: --format takes table or json\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const CliRun diff = run(c.arguments);
    EXPECT_EQ(diff.status, c.status);
    EXPECT_EQ(diff.output, "");
    EXPECT_EQ(diff.errors.rfind(c.message, 0), 0u) << diff.errors;
    if (c.status == 1) {
      EXPECT_EQ(std::count(diff.errors.begin(), diff.errors.end(), '\n'), 1) << diff.errors;
    }
  }
}
