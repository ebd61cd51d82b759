// ledgerwick-cli diff: what changed between two saves of one game.
#pragma once

#include <optional>
#include <string>

#include "command.h"

namespace ledgerwick {

extern const char* const kDiffUsage;

class DiffCommand final : public Command {
 public:
  std::string parse(std::span<char* const> arguments) override;
  int run() override;

 private:
  struct DiffOptions {
    std::string older;
    std::string newer;
    std::optional<int> player;
    std::string format = "table";
  };
  DiffOptions options_;
};

}  // namespace ledgerwick
