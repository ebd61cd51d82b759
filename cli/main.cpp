// ledgerwick-cli: the calculation for scripts.
#include <array>
#include <cerrno>
#include <exception>
#include <iostream>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "calc_command.h"
#include "command.h"
#include "core/ledgerwick_error.h"
#include "core/utf8_text.h"
#include "diff_command.h"
#include "help_option.h"
#include "plan_command.h"
#include "report_command.h"
#include "standard_streams.h"

namespace ledgerwick {
namespace {

// The order here is the order of the program's help. argv[1] must match a name exactly, and make
// builds a fresh command for each run.
const std::array kCommands = {
    CommandEntry{"calc", "score cities read as JSON Lines from standard input", kCalcUsage, &makeCommand<CalcCommand>},
    CommandEntry{"report", "print every city of a city-list file or a saved game", kReportUsage,
                 &makeCommand<ReportCommand>},
    CommandEntry{"plan", "where each city's goods pay most as Caravan or Freight", kPlanUsage,
                 &makeCommand<PlanCommand>},
    CommandEntry{"diff", "what changed between two saved games of one game", kDiffUsage, &makeCommand<DiffCommand>},
};

std::string programUsage() {
  std::string usage = "Usage: ledgerwick-cli COMMAND [OPTIONS]\n\nCommands:\n";
  for (const CommandEntry& command : kCommands) {
    // Each name is padded to eight columns, so "calc" gets four spaces, "report" two, and every
    // summary starts at column ten.
    usage += "  " + std::string(command.name) + std::string(8 - command.name.size(), ' ') +
             std::string(command.summary) + "\n";
  }
  return usage + "\nRun \"ledgerwick-cli COMMAND --help\" for the details of a command.\n";
}

// A write that failed (a full disk, a closed pipe) may show only once the
// output is flushed.
void flushOutput() {
  // errno is cleared so that only a cause set during this flush is named. When errno stays 0, the
  // message gives no cause.
  errno = 0;
  std::cout.flush();
  if (!std::cout) {
    throw LedgerwickError("cannot write the output" +
                          (errno ? ": " + std::generic_category().message(errno) : std::string()));
  }
}

// Every failure of the command, writing its output included, ends in one
// message that names it.
int runCommand(const CommandEntry& entry, std::span<char* const> arguments) {
  try {
    // Help is checked before parse, so "--help" anywhere wins: "diff --format xml --help" prints
    // the usage with status 0.
    if (asksForHelp(arguments)) {
      std::cout << entry.usage;
      flushOutput();
      return 0;
    }
    const auto command = entry.make();
    if (const std::string problem = command->parse(arguments); !problem.empty()) {
      // The usage goes to standard error after the reason, and the command is never run.
      std::cerr << "ledgerwick-cli " << entry.name << ": " << problem << "\n" << entry.usage;
      return 2;
    }
    const int status = command->run();
    // The flush happens inside the try, so a write that failed late becomes this command's message
    // and status 1.
    flushOutput();
    return status;
  } catch (const LedgerwickError& e) {
    std::cerr << "ledgerwick-cli " << entry.name << ": " << e.what() << "\n";
    return 1;
  }
}

int runProgram(int argc, char** argv) {
  // Without a command, the program's usage goes to standard error with status 2; asking for help
  // prints it to standard output with status 0.
  if (argc < 2) {
    std::cerr << programUsage();
    return 2;
  }
  const std::string_view name = argv[1];
  if (isHelp(name)) {
    std::cout << programUsage();
    flushOutput();
    return 0;
  }
  for (const CommandEntry& command : kCommands) {
    // The command sees only the arguments after its name; argc is at least 2 here, so the count is
    // never negative.
    if (command.name == name) return runCommand(command, std::span(argv + 2, static_cast<std::size_t>(argc - 2)));
  }
  std::cerr << "ledgerwick-cli: unknown command " << quotedForMessage(name) << "\n" << programUsage();
  return 2;
}

}  // namespace
}  // namespace ledgerwick

// Whatever goes wrong ends in one message and status 1, never in an abort.
int main(int argc, char** argv) {
  const ledgerwick::StandardStreams streams;
  try {
    return ledgerwick::runProgram(argc, argv);
  } catch (const std::bad_alloc&) {
    std::cerr << "ledgerwick-cli: not enough memory\n";
  } catch (const std::exception& e) {
    std::cerr << "ledgerwick-cli: " << e.what() << "\n";
  } catch (...) {
    std::cerr << "ledgerwick-cli: an unexpected failure\n";
  }
  return 1;
}
