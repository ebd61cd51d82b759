// ledgerwick-cli diff: what changed between two saves of one game.
#pragma once

namespace ledgerwick {

// argv[0] is "diff"; returns the exit status.
int runDiffCommand(int argc, char** argv);

}  // namespace ledgerwick
