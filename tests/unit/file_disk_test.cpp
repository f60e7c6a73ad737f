// The files of the machine under real faults: a save killed part-way, the user's own files
// beside the data file, links, a folder that takes no new file, a file of someone else's, a
// request to stop that comes while a file is read.
#include "platform/files/file_disk.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "platform/stop_request.h"
#include "tests/support/disk_files.h"
#include "tests/support/killed_save.h"
#include "tests/support/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test_support::file_bytes;
using test_support::names_in;
using test_support::put_bytes;
using test_support::save;

// Runs part of a test in a child process; how it ended.
int in_child(const std::function<int()>& part) {
  pid_t child = ::fork();
  if (child == 0) _exit(part());
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

// The same, as the user nobody; its exit status.
int as_nobody(const std::function<int()>& part) {
  int status = in_child([&] {
    if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0) return 99;
    return part();
  });
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

class FileDiskTest : public ::testing::Test {
 protected:
  fs::path file(const std::string& name) const { return folder.path() / name; }
  test_support::TempFolder folder;
  FileDisk disk{folder.path()};
};

// Files and folders of the user's whose names are like those a save could use, aged and
// unlocked, with something in them: no save takes or removes any of them.
TEST_F(FileDiskTest, NoSaveTouchesTheUsersFilesBesideTheDataFile) {
  const std::vector<std::string> users = {".BRIDGE.PRP.backup", ".BRIDGE.PRP.Ab12Cd",
                                          ".BRIDGE.PRP.saving-Ab12Cd", "BRIDGE.PRP-journal.txt",
                                          "BRIDGE.PRP~"};
  for (const std::string& name : users) put_bytes(file(name), "the user's " + name);
  fs::create_directory(file(".BRIDGE.PRP.Xy12Zw"));
  put_bytes(file(".BRIDGE.PRP.Xy12Zw") / "inside", "kept");
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
  }
  std::vector<std::string> expected = names_in(folder.path());
  expected.push_back("BRIDGE.PRP");
  std::sort(expected.begin(), expected.end());

  FileDisk no_unnamed(folder.path(), test_support::saving_by_name());
  ASSERT_EQ(save(disk, "BRIDGE.PRP", "new\r\n"), failure::kNone);
  ASSERT_EQ(save(disk, "BRIDGE.PRP", "replaced\r\n"), failure::kNone);
  ASSERT_EQ(save(no_unnamed, "BRIDGE.PRP", "replaced by name\r\n"), failure::kNone);
  EXPECT_EQ(names_in(folder.path()), expected);
  fs::create_hard_link(file("BRIDGE.PRP"), folder.path() / ".BRIDGE.PRP.Xy12Zw" / "link");
  ASSERT_EQ(save(disk, "BRIDGE.PRP", "in place\r\n"), failure::kNone);
  ASSERT_EQ(save(no_unnamed, "BRIDGE.PRP", "in place again\r\n"), failure::kNone);

  EXPECT_EQ(names_in(folder.path()), expected);
  for (const std::string& name : users) EXPECT_EQ(file_bytes(file(name)), "the user's " + name);
  EXPECT_EQ(file_bytes(file(".BRIDGE.PRP.Xy12Zw") / "inside"), "kept");
  EXPECT_EQ(file_bytes(file(".BRIDGE.PRP.Xy12Zw") / "link"), "in place again\r\n");
}

// Killed before it is closed, a save leaves the old file and nothing else; on a file system
// that makes no unnamed file, its own file stays behind, and no later save removes it.
TEST_F(FileDiskTest, ASaveKilledPartWayLeavesTheOldFile) {
  for (bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed" : "named");
    for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove(entry.path());
    put_bytes(file("BRIDGE.PRP"), "old\r\n");
    FileDisk killed(folder.path(), test_support::saving_by_name(!unnamed));
    int status = in_child([&] {
      std::unique_ptr<OutputChannel> channel;
      killed.open_output("BRIDGE.PRP", channel);
      channel->write("half of it");
      ::raise(SIGKILL);
      return 0;
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(file_bytes(file("BRIDGE.PRP")), "old\r\n");
    std::vector<std::string> left = names_in(folder.path());
    ASSERT_EQ(left.size(), unnamed ? 1u : 2u);
    ASSERT_EQ(save(disk, "BRIDGE.PRP", "new\r\n"), failure::kNone);
    EXPECT_EQ(names_in(folder.path()), left);
    EXPECT_EQ(file_bytes(file("BRIDGE.PRP")), "new\r\n");
    if (!unnamed) {
      EXPECT_EQ(file_bytes(file(left[0])), "half of it");
    }
  }
}

// A link is written where it leads, whether a file is there yet or not; the link stays.
TEST_F(FileDiskTest, ALinkIsWrittenWhereItLeadsAndStaysALink) {
  fs::create_directory(file("jobs"));
  struct Case {
    std::string link, leads_to;
    fs::path written;
  };
  for (const Case& c : {Case{"DANGLING.PRP", "jobs/MISSING.PRP", file("jobs/MISSING.PRP")},
                        Case{"CHAIN.PRP", "DANGLING.PRP", file("jobs/MISSING.PRP")},
                        Case{"jobs/UP.PRP", "../THERE.PRP", file("THERE.PRP")}}) {
    SCOPED_TRACE(c.link);
    fs::create_symlink(c.leads_to, file(c.link));
    ASSERT_EQ(save(disk, c.link, c.link + "\r\n"), failure::kNone);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file(c.link))));
    EXPECT_EQ(file_bytes(c.written), c.link + "\r\n");
  }
  fs::create_symlink("LOOP-B.PRP", file("LOOP-A.PRP"));
  fs::create_symlink("LOOP-A.PRP", file("LOOP-B.PRP"));
  for (auto open : {+[](Disk& d) {
                      std::unique_ptr<InputChannel> channel;
                      return d.open_input("LOOP-A.PRP", channel);
                    },
                    +[](Disk& d) { return save(d, "LOOP-A.PRP", "x"); }}) {
    EXPECT_EQ(open(disk), failure::kPathNotFound);
    EXPECT_EQ(disk.take_failure_detail(), "LOOP-A.PRP is a link that leads round in a loop");
  }
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file("LOOP-A.PRP"))));
}

// The disk prompt says why a file may not be written.
TEST_F(FileDiskTest, AWriteProtectedFileIsRefusedWithWhy) {
  put_bytes(file("BRIDGE.PRP"), "old\r\n");
  fs::permissions(file("BRIDGE.PRP"), fs::perms(0444));
  EXPECT_EQ(save(disk, "BRIDGE.PRP", "new\r\n"), failure::kPermissionDenied);
  EXPECT_EQ(disk.take_failure_detail(), "BRIDGE.PRP is marked read-only (mode 0444)");
  EXPECT_EQ(disk.take_failure_detail(), "");

  fs::permissions(file("BRIDGE.PRP"), fs::perms(0644));
  int fd = ::open(file("BRIDGE.PRP").c_str(), O_RDONLY);
  int flags = FS_IMMUTABLE_FL;
  bool immutable = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  if (immutable) {
    EXPECT_EQ(save(disk, "BRIDGE.PRP", "new\r\n"), failure::kPermissionDenied);
    EXPECT_EQ(disk.take_failure_detail(), "BRIDGE.PRP may not be changed: it is marked immutable");
    flags = 0;
    ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
  }
  ::close(fd);
  EXPECT_EQ(file_bytes(file("BRIDGE.PRP")), "old\r\n");
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"BRIDGE.PRP"});
  if (!immutable) GTEST_SKIP() << "no immutable files here";
}

// A folder removed while the program works in it.
TEST_F(FileDiskTest, AFolderRemovedMeanwhileIsSaidSo) {
  fs::path gone = file("gone");
  fs::create_directory(gone);
  std::string detail;
  int status = in_child([&] {
    if (::chdir(gone.c_str()) != 0 || ::rmdir(gone.c_str()) != 0) return 99;
    FileDisk here(".");
    Failure failed = save(here, "BRIDGE.PRP", "new\r\n");
    std::string said = here.take_failure_detail();
    return failed == failure::kFileNotFound && said == "The folder of BRIDGE.PRP has been removed"
               ? 0
               : 1;
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

class NobodyTest : public FileDiskTest {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "taking another user's part needs root";
    fs::permissions(folder.path(), fs::perms(0755));
  }
};

// Someone else's file that the user may write: a replacement would be the user's, so the
// file is written in place and stays its owner's.
TEST_F(NobodyTest, SomeoneElsesFileThatTheUserMayWriteKeepsItsOwner) {
  fs::permissions(folder.path(), fs::perms(0777));
  put_bytes(file("BRIDGE.PRP"), "root's\r\n");
  fs::permissions(file("BRIDGE.PRP"), fs::perms(0666));
  EXPECT_EQ(as_nobody([&] { return save(disk, "BRIDGE.PRP", "nobody's\r\n"); }), 0);
  EXPECT_EQ(file_bytes(file("BRIDGE.PRP")), "nobody's\r\n");
  struct stat status {};
  ::stat(file("BRIDGE.PRP").c_str(), &status);
  EXPECT_EQ(status.st_uid, 0u);
  EXPECT_EQ(status.st_mode & 07777, 0666u);
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"BRIDGE.PRP"});
}

// Refused, in words, and the file left as it was: someone else's file that the user may not
// write, even in a folder that would take a replacement; and a file the user may write in a
// folder the user may not add to, where no journal can go beside it, rather than risk a torn
// file.
TEST_F(NobodyTest, WhatTheUserMayNotSaveIsRefusedWithWhy) {
  struct Case {
    fs::perms folder, file;
    std::string detail;
  };
  for (const Case& c :
       {Case{fs::perms(0777), fs::perms(0644),
             "BRIDGE.PRP belongs to someone else, who does not let you write it"},
        Case{fs::perms(0755), fs::perms(0666),
             "The folder takes no new file, so BRIDGE.PRP cannot be saved safely"}}) {
    SCOPED_TRACE(c.detail);
    fs::permissions(folder.path(), c.folder);
    put_bytes(file("BRIDGE.PRP"), "root's\r\n");
    fs::permissions(file("BRIDGE.PRP"), c.file);
    EXPECT_EQ(
        as_nobody([&] {
          Failure failed = save(disk, "BRIDGE.PRP", "nobody's\r\n");
          return failed == failure::kPermissionDenied && disk.take_failure_detail() == c.detail ? 0
                                                                                                : 1;
        }),
        0);
    EXPECT_EQ(file_bytes(file("BRIDGE.PRP")), "root's\r\n");
    EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"BRIDGE.PRP"});
  }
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
