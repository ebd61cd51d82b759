#include "regular_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <system_error>

#include "core/ledgerwick_error.h"
#include "core/utf8_text.h"
#include "utf8_path.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ledgerwick {
namespace {

// The few platform calls the reader needs, over the C runtime's handles.
#ifdef _WIN32
using FileStatus = struct _stat64;
// Windows opens neither a folder nor a pipe that would wait; the type is
// still checked on the handle.
int openHandle(const std::filesystem::path& path) { return _wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT); }
int statusOf(int handle, FileStatus& status) { return _fstat64(handle, &status); }
bool isFolder(const FileStatus& status) { return (status.st_mode & _S_IFMT) == _S_IFDIR; }
bool isRegular(const FileStatus& status) { return (status.st_mode & _S_IFMT) == _S_IFREG; }
long long readSome(int handle, char* into, std::size_t count) {
  return _read(handle, into, static_cast<unsigned>(std::min<std::size_t>(count, INT_MAX)));
}
void closeHandle(int handle) { _close(handle); }
#else
using FileStatus = struct stat;
// Non-blocking, so that opening a FIFO does not wait for a writer; what the
// handle is gets checked right after.
int openHandle(const std::filesystem::path& path) { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }
int statusOf(int handle, FileStatus& status) { return ::fstat(handle, &status); }
bool isFolder(const FileStatus& status) { return S_ISDIR(status.st_mode); }
bool isRegular(const FileStatus& status) { return S_ISREG(status.st_mode); }
long long readSome(int handle, char* into, std::size_t count) { return ::read(handle, into, count); }
void closeHandle(int handle) { ::close(handle); }
#endif

class FileHandle {
 public:
  explicit FileHandle(int handle) : handle_(handle) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (handle_ >= 0) closeHandle(handle_);
  }
  int handle() const { return handle_; }

 private:
  int handle_;
};

// The buffer starts at the size the file claims plus one byte, or at this
// when that is less (files under /proc claim 0), and grows by doubling.
constexpr std::size_t kFirstGrowth = std::size_t{64} << 10;

// Whole, for the file's name is at its end; a name may hold any byte but
// its message must stay readable.
std::string shownName(const std::filesystem::path& path) {
  return '"' + withControlCharactersShown(utf8Of(path)) + '"';
}

std::string sizeText(std::size_t bytes) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MiB" : std::to_string(bytes) + " bytes";
}

[[noreturn]] void failSystemCall(const char* action, const std::filesystem::path& path) {
  throw LedgerwickError(std::string(action) + " " + shownName(path) + ": " + std::generic_category().message(errno));
}

[[noreturn]] void failKind(const std::filesystem::path& path, const char* kind) {
  throw LedgerwickError(shownName(path) + " is " + kind);
}

[[noreturn]] void failTooLarge(const std::filesystem::path& path, std::size_t largest) {
  throw LedgerwickError(shownName(path) + " is larger than " + sizeText(largest) +
                        ", too large for a city list or a saved game");
}

}  // namespace

std::string readRegularFile(const std::filesystem::path& path, std::size_t largest) {
  const FileHandle file(openHandle(path));
  if (file.handle() < 0) {
    // Windows opens no folder at all, and says only "Permission denied".
    const int openError = errno;
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) failKind(path, "a folder, not a file");
    errno = openError;
    failSystemCall("cannot open", path);
  }
  FileStatus status{};
  if (statusOf(file.handle(), status) != 0) failSystemCall("cannot read", path);
  if (isFolder(status)) failKind(path, "a folder, not a file");
  if (!isRegular(status)) failKind(path, "not a regular file but a device, a pipe or a socket");
  const std::uintmax_t claimed = status.st_size > 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
  if (claimed > largest) failTooLarge(path, largest);

  // Reading stops one byte past the limit, which is enough to tell a file
  // that holds more than it claimed.
  const std::size_t limit = largest + 1;
  std::string bytes(std::min(limit, std::max(static_cast<std::size_t>(claimed) + 1, kFirstGrowth)), '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (filled == limit) break;
      bytes.resize(std::min(limit, std::max(2 * filled, kFirstGrowth)));
    }
    const long long got = readSome(file.handle(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failSystemCall("cannot read", path);
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  if (filled > largest) failTooLarge(path, largest);
  bytes.resize(filled);
  return bytes;
}

}  // namespace ledgerwick
