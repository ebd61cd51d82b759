// ledgerwick-cli plan: where each city's goods pay most.
#pragma once

#include <optional>
#include <string>

#include "command.h"
#include "empire/plan_rows.h"

namespace ledgerwick {

extern const char* const kPlanUsage;

// parse fills options_ once, and run then acts on it.
class PlanCommand final : public Command {
 public:
  std::string parse(std::span<char* const> arguments) override;
  int run() override;

 private:
  // The defaults match the usage text: five destinations, ranked by payment, best first, written
  // as a table.
  struct PlanOptions {
    std::string file;
    bool savedGame = false;
    // When unset, the player is chosen from the file.
    std::optional<int> player;
    std::optional<std::string> from;
    std::optional<std::string> to;
    std::optional<Commodity> good;
    int top = 5;
    PlanRanking rank = PlanRanking::Payment;
    PlanOrder order = PlanOrder::BestFirst;
    std::string format = "table";
  };
  PlanOptions options_;
};

}  // namespace ledgerwick
