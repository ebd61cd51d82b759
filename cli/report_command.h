// ledgerwick-cli report: every city of a city-list file or a saved game.
#pragma once

namespace ledgerwick {

extern const char* const kReportUsage;

// argv[0] is "report"; returns the exit status.
int runReportCommand(int argc, char** argv);

}  // namespace ledgerwick
