// Standard input, output and error as the commands use them: bytes, the
// same on every system.
#pragma once

namespace ledgerwick {

// While it lives, Windows leaves the bytes alone: in its default text mode
// every "\n" written would become "\r\n", so that a report or a JSON line
// would differ from Linux's, and a Ctrl-Z byte read from a file or a pipe
// would end the input.  A console shows the UTF-8 the programs write.  On
// other systems a closed pipe is made a failed write, as it is on Windows.
class StandardStreams {
 public:
  StandardStreams();
  ~StandardStreams();
  StandardStreams(const StandardStreams&) = delete;
  StandardStreams& operator=(const StandardStreams&) = delete;

 private:
  [[maybe_unused]] unsigned consoleCodePage_ = 0;  // the console's own, given back at the end
};

}  // namespace ledgerwick
