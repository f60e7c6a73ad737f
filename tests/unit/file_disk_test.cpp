// The files of the machine under real faults: a save killed part-way, the user's own files
// beside the data file, links, a folder that takes no new file, a file of someone else's, a
// request to stop that comes while a file is read.
#include "platform/files/file_disk.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>

#include "platform/stop_request.h"
#include "tests/support/disk_files.h"
#include "tests/support/killed_save.h"
#include "tests/support/own_journals.h"
#include "tests/support/real_faults.h"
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
  return test_support::as_user(test_support::kNobody, [&](std::string&) { return part(); }).status;
}

class FileDiskTest : public ::testing::Test {
 protected:
  fs::path file(const std::string& name) const { return folder.path() / name; }
  test_support::TempFolder folder;
  FileDisk disk{folder.path()};
};

// Files and folders of the user's whose names are like those a save could use, aged and
// unlocked, with something in them: no save takes or removes any of them, whether its journal
// goes in the user's own folder or, where there is none, beside the file.
TEST_F(FileDiskTest, NoSaveTouchesTheUsersFilesBesideTheDataFile) {
  const std::vector<std::string> users = {".BRIDGE.PRP.backup", ".BRIDGE.PRP.Ab12Cd",
                                          ".BRIDGE.PRP.saving-Ab12Cd", "BRIDGE.PRP-journal.txt",
                                          "BRIDGE.PRP~"};
  for (bool own_folder : {true, false}) {
    SCOPED_TRACE(own_folder ? "journals in the user's folder" : "journals beside");
    std::optional<test_support::NoOwnJournalFolder> no_own_folder;
    if (!own_folder) no_own_folder.emplace();
    for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());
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
// folder the user may not add to, where no journal can go beside it and the user has no
// folder of their own for it (the state folder here is root's), rather than risk a torn file.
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

// A file that the user may write in a folder that takes no new file (0666 in 0555) is written
// in place, its journal in the user's own folder: whole, with its owner, mode and inode kept,
// and a save of it killed between two writes is undone by the user's next reader.
TEST_F(NobodyTest, AWritableFileInAFolderThatTakesNoNewFileIsSavedInPlace) {
  test_support::TempFolder home;
  fs::path state = home.path() / "state";
  fs::create_directory(state);
  ASSERT_EQ(::chown(state.c_str(), test_support::kNobody, test_support::kNobody), 0);
  fs::permissions(home.path(), fs::perms(0755));
  put_bytes(file("BRIDGE.PRP"), "root's\r\n");
  fs::permissions(file("BRIDGE.PRP"), fs::perms(0666));
  fs::permissions(folder.path(), fs::perms(0555));
  struct stat before {};
  ::stat(file("BRIDGE.PRP").c_str(), &before);
  auto as_nobody_at_home = [&](const std::function<int()>& part) {
    return as_nobody([&] {
      ::setenv("XDG_STATE_HOME", state.c_str(), 1);
      return part();
    });
  };
  EXPECT_EQ(as_nobody_at_home([&] { return save(disk, "BRIDGE.PRP", "nobody's\r\n"); }), 0);
  EXPECT_EQ(file_bytes(file("BRIDGE.PRP")), "nobody's\r\n");
  struct stat after {};
  ::stat(file("BRIDGE.PRP").c_str(), &after);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_uid, 0u);
  EXPECT_EQ(after.st_mode & 07777, 0666u);
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"BRIDGE.PRP"});
  EXPECT_TRUE(fs::is_empty(state / "frame-suite" / "journals"));

  const std::string longer = "nobody's, and a good deal longer\r\n";
  EXPECT_EQ(
      as_nobody_at_home([&] {
        return test_support::kill_save_between_writes(folder.path(), "BRIDGE.PRP", longer) ? 0 : 1;
      }),
      0);
  std::string torn = file_bytes(file("BRIDGE.PRP"));
  EXPECT_NE(torn, "nobody's\r\n");
  EXPECT_NE(torn, longer);
  EXPECT_EQ(as_nobody_at_home([&] {
              std::unique_ptr<InputChannel> channel;
              if (disk.open_input("BRIDGE.PRP", channel)) return 2;
              return test_support::notices_of(disk) ==
                             "BRIDGE.PRP is back as it was before a save that did not finish"
                         ? 0
                         : 1;
            }),
            0);
  EXPECT_EQ(file_bytes(file("BRIDGE.PRP")), "nobody's\r\n");
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"BRIDGE.PRP"});
  EXPECT_TRUE(fs::is_empty(state / "frame-suite" / "journals"));
  fs::permissions(folder.path(), fs::perms(0755));
}

// A replacing save killed once its new file has a spare name, before the new file moves in,
// leaves it beside the old one. The next save or reading of the file names it; it goes only
// when the save's journal names it, never for its name alone, and one that a save holds
// just now is no leftover.
TEST_F(FileDiskTest, ASpareFileLeftBesideTheFileIsNamedAndGoesOnlyWhenItsJournalNamesIt) {
  const std::regex spare_name(R"(\.(BRIDGE|NEW)\.PRP\.saving-[A-Za-z0-9]{6})");
  auto spares = [&] {
    std::vector<std::string> found;
    for (const std::string& name : names_in(folder.path())) {
      if (std::regex_match(name, spare_name)) found.push_back(name);
    }
    return found;
  };
  struct Case {
    std::string what;
    std::string file;   // the file the spare is of
    bool killed_save;   // else the user's own file of a spare's name
    bool journal_kept;  // the killed save's journal
    bool held;          // by a save under way
    bool read;          // the next reading, else the next save
    bool removed;
  };
  for (const Case& c : {
           Case{"its journal, at the next save", "BRIDGE.PRP", true, true, false, false, true},
           Case{"its journal, at the next reading", "BRIDGE.PRP", true, true, false, true, true},
           Case{"its journal, of a file there was none of", "NEW.PRP", true, true, false, true,
                true},
           Case{"its journal gone", "BRIDGE.PRP", true, false, false, false, false},
           Case{"the user's own of that name", "BRIDGE.PRP", false, false, false, true, false},
           Case{"held by a save under way", "BRIDGE.PRP", false, false, true, false, false},
       }) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove(entry.path());
    put_bytes(file("BRIDGE.PRP"), "old\r\n");
    int held = -1;
    if (c.killed_save) {
      ASSERT_TRUE(test_support::kill_save_before_moving_in(folder.path(), c.file, "new\r\n"));
    } else {
      put_bytes(file(".BRIDGE.PRP.saving-Ab12Cd"), "the user's");
      held = ::open(file(".BRIDGE.PRP.saving-Ab12Cd").c_str(), O_RDONLY);
      if (c.held) {
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
      }
    }
    if (!c.journal_kept) {
      for (const auto& entry : fs::directory_iterator(test_support::own_journal_folder())) {
        fs::remove(entry.path());
      }
    }
    std::vector<std::string> left = spares();
    ASSERT_EQ(left.size(), 1u);
    std::string left_bytes = file_bytes(file(left[0]));
    EXPECT_EQ(file_bytes(file("BRIDGE.PRP")), "old\r\n");
    if (c.read) {
      std::unique_ptr<InputChannel> channel;
      disk.open_input(c.file, channel);
    } else {
      ASSERT_EQ(save(disk, c.file, "newer\r\n"), failure::kNone);
    }
    std::string note = c.held ? ""
                       : c.removed
                           ? left[0] + ", left by a save that did not finish, is removed"
                           : left[0] + " may be left by an unfinished save: it is not removed";
    EXPECT_EQ(test_support::notices_of(disk), note);
    EXPECT_EQ(spares(), c.removed ? std::vector<std::string>{} : left);
    if (!c.removed) {
      EXPECT_EQ(file_bytes(file(left[0])), left_bytes);
    }
    EXPECT_EQ(file_bytes(file(c.file)),
              c.read ? (c.file == "NEW.PRP" ? "" : "old\r\n") : "newer\r\n");
    if (held >= 0) ::close(held);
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
