// ledgerwick-cli plan: where each city's goods pay most.
#pragma once

namespace ledgerwick {

// argv[0] is "plan"; returns the exit status.
int runPlanCommand(int argc, char** argv);

}  // namespace ledgerwick
