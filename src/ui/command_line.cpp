/*
 * Sets up a QCommandLineParser with help, version and one optional file argument, and reads that
 * file back once the parser has processed the arguments.
 */
#include "ui/command_line.h"

#include <QCommandLineParser>

namespace ledgerwick::ui {

void describeCommandLine(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QStringLiteral("Scores what a city of Civilization II supplies and demands of the sixteen trade goods."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("file"),
                               QStringLiteral("A city list (.KVT) or a saved game (.SAV, .NET, .HOT) to open."),
                               QStringLiteral("[file]"));
}

std::optional<QString> fileArgument(const QCommandLineParser& parser) {
  const QStringList files = parser.positionalArguments();
  // With no positional argument, there is no file to open at start-up.
  if (files.isEmpty()) return std::nullopt;
  // Only the first positional argument is used; any further ones are ignored.
  return files.front();
}

}  // namespace ledgerwick::ui
