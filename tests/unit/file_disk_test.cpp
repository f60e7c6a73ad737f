// The files of the machine under real faults: a save killed part-way, a folder that takes no
// new file, a file of someone else's, a request to stop that comes while a file is read.
#include "platform/file_disk.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/save_leftovers.h"
#include "platform/stop_request.h"
#include "tests/support/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string bytes_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void put(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

Failure save(FileDisk& disk, const std::string& name, const std::string& bytes) {
  std::unique_ptr<OutputChannel> channel;
  if (Failure failed = disk.open_output(name, channel)) return failed;
  if (Failure failed = channel->write(bytes)) return failed;
  return channel->close();
}

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Runs part of a test in a child process as the user nobody; its exit status.
int as_nobody(const std::function<int()>& part) {
  pid_t child = ::fork();
  if (child == 0) {
    if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0) _exit(99);
    _exit(part());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

class FileDiskTest : public ::testing::Test {
 protected:
  fs::path file(const std::string& name) const { return folder.path() / name; }
  test_support::TempFolder folder;
  FileDisk disk{folder.path()};
};

TEST_F(FileDiskTest, ASaveKilledPartWayLeavesATemporaryFileThatTheNextSaveRemoves) {
  put(file("BRIDGE.PRP"), "old\r\n");
  pid_t child = ::fork();
  if (child == 0) {
    std::unique_ptr<OutputChannel> channel;
    disk.open_output("BRIDGE.PRP", channel);
    channel->write("half of it");
    ::raise(SIGKILL);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  std::vector<std::string> left = names_in(folder.path());
  ASSERT_EQ(left.size(), 2u);
  fs::path leftover = file(left[0]);
  EXPECT_EQ(left[0].substr(0, 12), ".BRIDGE.PRP.");
  EXPECT_EQ(bytes_of(file("BRIDGE.PRP")), "old\r\n");

  // A fresh one may belong to a save under way: it stays until it has aged.
  ASSERT_EQ(save(disk, "BRIDGE.PRP", "new\r\n"), failure::kNone);
  EXPECT_TRUE(fs::exists(leftover));
  fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::minutes(1));
  ASSERT_EQ(save(disk, "BRIDGE.PRP", "newer\r\n"), failure::kNone);
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"BRIDGE.PRP"});
  EXPECT_EQ(bytes_of(file("BRIDGE.PRP")), "newer\r\n");
}

class NobodyTest : public FileDiskTest {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "taking another user's part needs root";
    fs::permissions(folder.path(), fs::perms(0755));
  }
};

// A folder the user may not add to, with a file in it that the user may write: written in
// place, exactly.
TEST_F(NobodyTest, AFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
  put(file("BRIDGE.PRP"), "the old bytes, longer than the new ones\r\n");
  fs::permissions(file("BRIDGE.PRP"), fs::perms(0666));
  EXPECT_EQ(as_nobody([&] { return save(disk, "BRIDGE.PRP", "new\r\n"); }), 0);
  EXPECT_EQ(bytes_of(file("BRIDGE.PRP")), "new\r\n");
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"BRIDGE.PRP"});
  struct stat status {};
  ::stat(file("BRIDGE.PRP").c_str(), &status);
  EXPECT_EQ(status.st_uid, 0u);
}

// Someone else's file that the user may write: a replacement would be the user's, so the
// file is written in place and stays its owner's.
TEST_F(NobodyTest, SomeoneElsesFileThatTheUserMayWriteKeepsItsOwner) {
  fs::permissions(folder.path(), fs::perms(0777));
  put(file("BRIDGE.PRP"), "root's\r\n");
  fs::permissions(file("BRIDGE.PRP"), fs::perms(0666));
  EXPECT_EQ(as_nobody([&] { return save(disk, "BRIDGE.PRP", "nobody's\r\n"); }), 0);
  EXPECT_EQ(bytes_of(file("BRIDGE.PRP")), "nobody's\r\n");
  struct stat status {};
  ::stat(file("BRIDGE.PRP").c_str(), &status);
  EXPECT_EQ(status.st_uid, 0u);
  EXPECT_EQ(status.st_mode & 07777, 0666u);
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"BRIDGE.PRP"});
}

// Someone else's file that the user may not write is write-protected, even in a folder that
// would take a replacement.
TEST_F(NobodyTest, SomeoneElsesFileThatTheUserMayNotWriteIsWriteProtected) {
  fs::permissions(folder.path(), fs::perms(0777));
  put(file("BRIDGE.PRP"), "root's\r\n");
  fs::permissions(file("BRIDGE.PRP"), fs::perms(0644));
  EXPECT_EQ(as_nobody([&] { return save(disk, "BRIDGE.PRP", "nobody's\r\n"); }),
            failure::kPermissionDenied);
  EXPECT_EQ(bytes_of(file("BRIDGE.PRP")), "root's\r\n");
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"BRIDGE.PRP"});
}

// Held back by the front end, a request to stop that comes while a long file is read ends
// the reading.
TEST_F(FileDiskTest, ARequestToStopEndsTheReadingOfAFileWithoutEnd) {
  {
    std::ofstream out(file("HUGE.MSH"), std::ios::binary);
    out.seekp(1 << 30);
    out.put('\n');  // a gigabyte without a line end: sparse, but not short to read
  }
  sigset_t held, previous;
  sigemptyset(&held);
  sigaddset(&held, SIGTERM);
  ::sigprocmask(SIG_BLOCK, &held, &previous);
  std::unique_ptr<InputChannel> channel;
  ASSERT_EQ(disk.open_input("HUGE.MSH", channel), failure::kNone);
  ::kill(::getpid(), SIGTERM);
  std::string line;
  int stopped_by = 0;
  try {
    channel->read_line(line);
  } catch (const Interrupted& interrupted) {
    stopped_by = interrupted.signal_number;
  }
  ::sigprocmask(SIG_SETMASK, &previous, nullptr);
  EXPECT_EQ(stopped_by, SIGTERM);
}

}  // namespace
}  // namespace platform
