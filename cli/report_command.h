// ledgerwick-cli report: every city of a city-list file or a saved game.
#pragma once

#include <optional>
#include <string>

#include "command.h"

namespace ledgerwick {

extern const char* const kReportUsage;

class ReportCommand final : public Command {
 public:
  std::string parse(std::span<char* const> arguments) override;
  int run() override;

 private:
  struct ReportOptions {
    std::string file;
    bool asSavedGame = false;
    std::optional<int> player;
    std::string format = "table";
  };
  ReportOptions options_;
};

}  // namespace ledgerwick
