// ledgerwick-cli calc: the calculation of cities read as JSON Lines.
#pragma once

#include <string>

#include "command.h"

namespace ledgerwick {

extern const char* const kCalcUsage;

class CalcCommand final : public Command {
 public:
  std::string parse(std::span<char* const> arguments) override;
  int run() override;
};

}  // namespace ledgerwick
