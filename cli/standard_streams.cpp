#include "standard_streams.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#else
#include <csignal>
#endif

namespace ledgerwick {

#ifdef _WIN32

namespace {

// Asked of the handle itself: the C runtime's own flag calls a redirected
// file a device when cmd.exe under wine passes it on.
bool isConsole(DWORD standardHandle) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(standardHandle), &mode) != 0;
}

}  // namespace

StandardStreams::StandardStreams() {
  // Typed input stays in text mode, so that Ctrl-Z still ends it.
  if (!isConsole(STD_INPUT_HANDLE)) _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  consoleCodePage_ = GetConsoleOutputCP();  // 0 without a console
  if (consoleCodePage_ != 0) SetConsoleOutputCP(CP_UTF8);
}

StandardStreams::~StandardStreams() {
  if (consoleCodePage_ != 0) SetConsoleOutputCP(consoleCodePage_);
}

#else

// A reader that closes its end early (| head) makes a write fail with
// EPIPE, which ends in a message and status 1 like any other failed write,
// instead of killing the program silently.
StandardStreams::StandardStreams() { std::signal(SIGPIPE, SIG_IGN); }
StandardStreams::~StandardStreams() = default;

#endif

}  // namespace ledgerwick
