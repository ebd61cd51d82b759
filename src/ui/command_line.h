// The window's command line: besides Qt's own options, --help, --version
// and at most one file to open at start-up, a city list or a saved game.
#pragma once

#include <QString>
#include <optional>

class QCommandLineParser;

namespace ledgerwick::ui {

void describeCommandLine(QCommandLineParser& parser);

// The file named on a parsed command line, if any.
std::optional<QString> fileArgument(const QCommandLineParser& parser);

}  // namespace ledgerwick::ui
