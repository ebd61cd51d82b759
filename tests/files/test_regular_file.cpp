// The one reader of the files a user names: regular files only, checked on
// the open handle, never more than the limit read.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/ledgerwick_error.h"
#include "files/regular_file.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace ledgerwick {
namespace {

namespace fs = std::filesystem;

class RegularFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("ledgerwick_regular_file_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path write(const std::string& name, const std::string& bytes) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  fs::path dir_;
};

// The message of the failure, or a test failure when there is none.
std::string failureOf(const fs::path& path, std::size_t largest = kLargestFile) {
  try {
    readRegularFile(path, largest);
  } catch (const LedgerwickError& e) {
    return e.what();
  }
  ADD_FAILURE() << path << " was read";
  return {};
}

void expectNamedFailure(const fs::path& path, const std::string& reason, std::size_t largest = kLargestFile) {
  const std::string message = failureOf(path, largest);
  EXPECT_NE(message.find('"' + path.string() + '"'), std::string::npos) << message;
  EXPECT_NE(message.find(reason), std::string::npos) << message;
}

TEST_F(RegularFile, ReadsEveryByteUpToTheLimit) {
  const std::string bytes = std::string("Ver:1.0\r\n\0\xFF", 11) + std::string(200000, 'x');
  EXPECT_EQ(readRegularFile(write("list.KVT", bytes)), bytes);
  EXPECT_EQ(readRegularFile(write("empty.KVT", "")), "");
  EXPECT_EQ(readRegularFile(write("exact.KVT", std::string(100, 'a')), 100), std::string(100, 'a'));
  expectNamedFailure(write("over.KVT", std::string(101, 'a')), "larger than 100 bytes", 100);
}

TEST_F(RegularFile, MissingFileAndFolderAreNamed) {
  expectNamedFailure(dir_ / "absent.SAV", "cannot open");
  expectNamedFailure(dir_, "a folder");
}

#ifndef _WIN32
// Devices and pipes fail at once: a FIFO without a writer must not block
// and /dev/zero must not be read without end.
TEST_F(RegularFile, SpecialFilesFailAtOnce) {
#ifdef __EMSCRIPTEN__
  // Under node a FIFO reads as an empty file; the browser edition opens
  // no file by name, only the bytes the page hands over.
  GTEST_SKIP() << "node's file system has no FIFOs or devices to refuse";
#endif
  const fs::path fifo = dir_ / "pipe.KVT";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  expectNamedFailure(fifo, "not a regular file");
  for (const char* device : {"/dev/null", "/dev/zero"}) {
    if (fs::exists(device)) expectNamedFailure(device, "not a regular file");
  }
}

// Files under /proc claim a size of 0: the limit holds on what the handle
// gives, and a failing read is reported.
TEST_F(RegularFile, LimitAndErrorsComeFromTheReadItself) {
  if (!fs::exists("/proc/self/status")) GTEST_SKIP() << "no /proc";
  EXPECT_NE(readRegularFile("/proc/self/status").find("Name:"), std::string::npos);
  expectNamedFailure("/proc/self/status", "larger than 16 bytes", 16);
  expectNamedFailure("/proc/self/mem", "cannot read");
}
#endif

}  // namespace
}  // namespace ledgerwick
