// The one exception type of the core: a failure with a message meant for
// the user ("City Size: \"abc\" is not a number").
#pragma once

#include <stdexcept>
#include <string>

namespace ledgerwick {

class LedgerwickError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ledgerwick
