// One command of ledgerwick-cli.  The program's table of commands
// (main.cpp) names each with its help; the driver answers --help with the
// help, turns a reason from parse() into a message, the help and status 2,
// and a LedgerwickError from run() into a message and status 1.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace ledgerwick {

class Command {
 public:
  virtual ~Command() = default;
  // Takes the arguments after the command's name; returns why they make
  // no sense, or nothing when they do.
  virtual std::string parse(std::span<char* const> arguments) = 0;
  // Does the work and returns the exit status; throws LedgerwickError
  // with the reason it failed.
  virtual int run() = 0;
};

struct CommandEntry {
  std::string_view name;
  std::string_view summary;  // a line of the program's own help
  std::string_view usage;    // the command's help
  std::unique_ptr<Command> (*make)();
};

template <typename CommandType>
std::unique_ptr<Command> makeCommand() {
  return std::make_unique<CommandType>();
}

}  // namespace ledgerwick
