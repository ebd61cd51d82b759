// The desktop program: one window, opening the file named on the command
// line when there is one.  Qt's own options such as -platform also apply.
#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>
#include <cstdio>

#include "ui/command_line.h"
#include "ui/guarded_application.h"
#include "ui/main_window.h"

namespace {

// Without a display Qt would abort with a long plug-in message; say what
// is missing instead.
bool displayMissing() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
  return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
         qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
  return false;
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
  if (displayMissing()) {
    std::fputs(
        "ledgerwick: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
        "Run it inside a desktop session, or on a virtual display with: xvfb-run -a ledgerwick\n",
        stderr);
    return 1;
  }
  // Failures inside the event loop are handled by the application object;
  // this catches the rest, so that nothing ends in an abort.
  try {
    ledgerwick::ui::GuardedApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ledgerwick"));
    QApplication::setApplicationName(QStringLiteral("ledgerwick"));
    QApplication::setApplicationVersion(QStringLiteral(LEDGERWICK_VERSION));
    QCommandLineParser parser;
    ledgerwick::ui::describeCommandLine(parser);
    parser.process(app);

    ledgerwick::ui::useWindowStyle();
    QSettings settings;
    ledgerwick::ui::MainWindow window(&settings);
    window.show();
    if (const auto file = ledgerwick::ui::fileArgument(parser)) window.openFile(*file);
    return QApplication::exec();
  } catch (...) {
    std::fprintf(stderr, "ledgerwick: an unexpected failure ends the program: %s\n",
                 ledgerwick::ui::describeCurrentException().toLocal8Bit().constData());
  }
  return 1;
}
