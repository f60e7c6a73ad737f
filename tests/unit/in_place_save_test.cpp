// A file with other links is written in place, under a journal kept in the user's own folder
// (or beside the file where there is none): a save killed between its writes is undone by
// the next one who opens the file, and only a whole journal of the file's own is ever
// applied.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>

#include "platform/files/file_disk.h"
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
using test_support::own_journal_folder;
using test_support::own_journal_of;
using test_support::put_bytes;

const std::string kShort = " 1\r\nSTEEL,    7850  210000\r\n";
const std::string kLong = [] {
  std::string bytes = "40\r\n";
  for (int i = 0; i < 40; ++i) bytes += "ALU" + std::to_string(i) + ",     2700   70000\r\n";
  return bytes;
}();

const std::string kNewest = " 1\r\nNEWEST,   7850  210000\r\n";
const std::string kUndone = "BRIDGE.PRP is back as it was before a save that did not finish";

Failure save(Disk& disk, const std::string& bytes) {
  return test_support::save(disk, "BRIDGE.PRP", bytes);
}

// The file as its next reader sees it.
std::string read_back(Disk& disk, std::string* notice = nullptr) {
  std::unique_ptr<InputChannel> channel;
  if (disk.open_input("BRIDGE.PRP", channel)) return "(not opened)";
  if (notice) *notice = test_support::notices_of(disk);
  std::string bytes, line;
  while (!channel->at_end() && channel->read_line(line) == failure::kNone) bytes += line + "\r\n";
  return bytes;
}

std::vector<std::string> own_journals() {
  return fs::exists(own_journal_folder()) ? names_in(own_journal_folder())
                                          : std::vector<std::string>{};
}

class InPlaceSaveTest : public ::testing::Test {
 protected:
  void SetUp() override { start_with(kShort); }
  fs::path file(const std::string& name) const { return folder.path() / name; }
  void start_with(const std::string& bytes) {
    for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove(entry.path());
    put_bytes(file("BRIDGE.PRP"), bytes);
    fs::create_hard_link(file("BRIDGE.PRP"), file("COPY.PRP"));
  }
  ino_t inode() const {
    struct stat status {};
    ::stat(file("BRIDGE.PRP").c_str(), &status);
    return status.st_ino;
  }
  void kill_between_writes(const std::string& bytes, bool unnamed = true,
                           const std::string& name = "BRIDGE.PRP") {
    ASSERT_TRUE(test_support::kill_save_between_writes(folder.path(), name, bytes, unnamed));
  }
  test_support::TempFolder folder;
  FileDisk disk{folder.path()};
};

// Growing and shrinking, with the journal made unnamed or by name, in the user's own folder
// or beside the file: torn on the disk, and whole and old again once read.
TEST_F(InPlaceSaveTest, ASaveKilledBetweenItsWritesIsUndoneByTheNextReader) {
  struct Case {
    std::string old_bytes, new_bytes;
    bool unnamed, own_folder;
  };
  for (const Case& c : {Case{kShort, kLong, true, true}, Case{kLong, kShort, true, true},
                        Case{kShort, kLong, false, true}, Case{kLong, kShort, false, true},
                        Case{kShort, kLong, true, false}, Case{kLong, kShort, false, false}}) {
    SCOPED_TRACE(std::to_string(c.old_bytes.size()) + " to " + std::to_string(c.new_bytes.size()) +
                 (c.unnamed ? ", unnamed" : ", named") +
                 (c.own_folder ? ", in the user's folder" : ", beside"));
    std::optional<test_support::NoOwnJournalFolder> no_own_folder;
    if (!c.own_folder) no_own_folder.emplace();
    start_with(c.old_bytes);
    ino_t before = inode();
    kill_between_writes(c.new_bytes, c.unnamed);
    std::string torn = file_bytes(file("BRIDGE.PRP"));
    EXPECT_NE(torn, c.old_bytes);
    EXPECT_NE(torn, c.new_bytes);
    if (c.own_folder) {
      EXPECT_EQ(names_in(folder.path()), (std::vector<std::string>{"BRIDGE.PRP", "COPY.PRP"}));
      EXPECT_EQ(own_journals(),
                std::vector<std::string>{own_journal_of(file("BRIDGE.PRP")).filename()});
    } else {
      EXPECT_EQ(names_in(folder.path()),
                (std::vector<std::string>{"BRIDGE.PRP", "BRIDGE.PRP-journal", "COPY.PRP"}));
    }

    std::string notice;
    EXPECT_EQ(read_back(disk, &notice), c.old_bytes);
    EXPECT_EQ(notice, kUndone);
    EXPECT_EQ(file_bytes(file("COPY.PRP")), c.old_bytes);
    EXPECT_EQ(names_in(folder.path()), (std::vector<std::string>{"BRIDGE.PRP", "COPY.PRP"}));
    EXPECT_EQ(own_journals(), std::vector<std::string>{});
    EXPECT_EQ(inode(), before);
    EXPECT_EQ(fs::hard_link_count(file("BRIDGE.PRP")), 2u);
  }
}

// The next save undoes the unfinished one first, so that its own journal holds whole bytes.
TEST_F(InPlaceSaveTest, TheNextSaveUndoesAnUnfinishedOneBeforeItsOwn) {
  kill_between_writes(kLong);
  kill_between_writes(kLong + kShort);
  std::string notice;
  EXPECT_EQ(read_back(disk, &notice), kShort);
  ASSERT_EQ(save(disk, kLong), failure::kNone);
  EXPECT_EQ(file_bytes(file("COPY.PRP")), kLong);
  EXPECT_EQ(names_in(folder.path()), (std::vector<std::string>{"BRIDGE.PRP", "COPY.PRP"}));
  EXPECT_EQ(own_journals(), std::vector<std::string>{});
}

// A journal is applied only when it is whole and the file's own. One that a save cut short
// before it touched the file goes; anything else of the journal's name is told of and stays
// as it is, and an in-place save that would need the name is refused, in words.
TEST_F(InPlaceSaveTest, OnlyAWholeJournalOfTheFilesOwnIsApplied) {
  put_bytes(file("OTHER.PRP"), kShort);
  fs::create_hard_link(file("OTHER.PRP"), file("OTHER-COPY.PRP"));
  kill_between_writes(kLong, true, "OTHER.PRP");
  const std::string other_journal = file_bytes(own_journal_of(file("OTHER.PRP")));
  fs::remove(own_journal_of(file("OTHER.PRP")));
  kill_between_writes(kLong);
  const fs::path journal_path = own_journal_of(file("BRIDGE.PRP"));
  const std::string shown = journal_path.string();
  const std::string journal = file_bytes(journal_path);
  const std::string torn = file_bytes(file("BRIDGE.PRP"));
  ASSERT_GT(journal.size(), kShort.size() + kLong.size());
  auto changed_at = [&](std::size_t at, char to) {
    std::string bytes = journal;
    bytes[at] = to;
    return bytes;
  };
  auto flipped_at = [&](std::size_t at) {
    return changed_at(at, static_cast<char>(journal[at] ^ 1));
  };
  // The mark is 16 bytes, the format version the 4 after it.
  struct Case {
    std::string what;
    std::string journal_bytes;
    std::string file_before;  // as the journal's cause left it
    std::string file_after;
    std::string notice;
    bool journal_stays;
  };
  for (const Case& c : {
           Case{"whole", journal, torn, kShort, kUndone, false},
           Case{"cut short", journal.substr(0, journal.size() - 1), kShort, kShort, "", false},
           Case{"a kept byte changed", flipped_at(journal.size() - 3), kShort, kShort, "", false},
           Case{"another file's", other_journal, torn, torn,
                shown + " was made for another file: it is not used", true},
           Case{"header changed", flipped_at(40), torn, torn, shown + " is damaged: it is not used",
                true},
           Case{"another format version", changed_at(16, 9), torn, torn,
                shown + " was made by another version of the suite: it is not used", true},
           Case{"the user's own", "my notes on the bridge\n", kShort, kShort, "", true},
       }) {
    SCOPED_TRACE(c.what);
    put_bytes(file("BRIDGE.PRP"), c.file_before);
    put_bytes(journal_path, c.journal_bytes);
    std::string notice = "none";
    EXPECT_EQ(read_back(disk, &notice), c.file_after);
    EXPECT_EQ(notice, c.notice);
    EXPECT_EQ(fs::exists(journal_path), c.journal_stays);
    if (!c.journal_stays) continue;
    EXPECT_EQ(file_bytes(journal_path), c.journal_bytes);
    EXPECT_EQ(save(disk, kLong), failure::kPermissionDenied);
    EXPECT_EQ(disk.take_failure_detail(), shown + " is in the way of the save: move it elsewhere");
    EXPECT_EQ(file_bytes(file("BRIDGE.PRP")), c.file_after);
    EXPECT_EQ(file_bytes(journal_path), c.journal_bytes);
  }
  fs::remove(journal_path);
  put_bytes(own_journal_folder() / "OTHER", other_journal);
  fs::create_symlink("OTHER", journal_path);
  std::string notice;
  EXPECT_EQ(read_back(disk, &notice), kShort);
  EXPECT_EQ(notice, shown + " is a link, not a journal: it is not used");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(journal_path)));
}

// The journal holds the old and the new bytes before the file is touched, and the old bytes
// are put back only into a file that holds a mix of the two, as a save cut short leaves it. A
// file that holds the new bytes was saved; one that holds other bytes was saved since,
// without its journal, and is told of. Either way the journal goes and the file stays as it
// is.
TEST_F(InPlaceSaveTest, AJournalPutsTheOldBytesBackOnlyIntoAFileItsSaveLeftHalfWay) {
  ASSERT_TRUE(test_support::kill_save_before_journal(folder.path(), "BRIDGE.PRP", kLong));
  EXPECT_EQ(file_bytes(file("BRIDGE.PRP")), kShort);
  EXPECT_EQ(own_journals(), std::vector<std::string>{});
  kill_between_writes(kLong);
  const fs::path journal_path = own_journal_of(file("BRIDGE.PRP"));
  const std::string journal = file_bytes(journal_path);
  const std::string torn = file_bytes(file("BRIDGE.PRP"));
  std::string changed_torn = torn;
  changed_torn[kShort.size() / 2] = '#';
  const std::string kChanged =
      "BRIDGE.PRP was changed after a save of it that did not finish: it stays";
  struct Case {
    std::string what;
    std::string file_before;
    std::string file_after;
    std::string notice;
  };
  for (const Case& c : {
           Case{"the old bytes, untouched", kShort, kShort, ""},
           Case{"new bytes grown over the old end", torn, kShort, kUndone},
           Case{"new bytes begun at the start", kLong.substr(0, 9) + kShort.substr(9), kShort,
                kUndone},
           Case{"the new bytes whole", kLong, kLong, ""},
           Case{"saved since", kNewest, kNewest, kChanged},
           Case{"a byte neither old nor new", changed_torn, changed_torn, kChanged},
       }) {
    SCOPED_TRACE(c.what);
    put_bytes(file("BRIDGE.PRP"), c.file_before);
    put_bytes(journal_path, journal);
    std::string notice = "none";
    EXPECT_EQ(read_back(disk, &notice), c.file_after);
    EXPECT_EQ(notice, c.notice);
    EXPECT_EQ(file_bytes(file("COPY.PRP")), c.file_after);
    EXPECT_EQ(names_in(folder.path()), (std::vector<std::string>{"BRIDGE.PRP", "COPY.PRP"}));
    EXPECT_EQ(own_journals(), std::vector<std::string>{});
  }
}

// A save cut short under one name of the file is seen to by a save through another name,
// which finds its journal by the file's device and inode: the later save is kept.
TEST_F(InPlaceSaveTest, ASaveThroughAnotherNameSeesToAnUnfinishedOneFirst) {
  kill_between_writes(kLong);
  ASSERT_EQ(test_support::save(disk, "COPY.PRP", kNewest), failure::kNone);
  EXPECT_EQ(test_support::notices_of(disk),
            "COPY.PRP is back as it was before a save that did not finish");
  std::string notice = "none";
  EXPECT_EQ(read_back(disk, &notice), kNewest);
  EXPECT_EQ(notice, "");
  EXPECT_EQ(file_bytes(file("COPY.PRP")), kNewest);
  EXPECT_EQ(names_in(folder.path()), (std::vector<std::string>{"BRIDGE.PRP", "COPY.PRP"}));
  EXPECT_EQ(own_journals(), std::vector<std::string>{});
}

// A save cut short, and its file then replaced by a new one (as "mv" puts a file in place):
// the journal is of the old file, which the file's other name still holds. Kept in the user's
// own folder under the old file's device and inode, it undoes that file and never stands in
// the new one's way. Kept beside the file, where there is no such folder, it is told of as
// made for another file, and named as in the way of a save that would need its name.
TEST_F(InPlaceSaveTest, AJournalWhoseFileWasReplacedSinceIsToldOfAndNotInTheWay) {
  for (bool own_folder : {true, false}) {
    SCOPED_TRACE(own_folder ? "in the user's folder" : "beside");
    std::optional<test_support::NoOwnJournalFolder> no_own_folder;
    if (!own_folder) no_own_folder.emplace();
    start_with(kShort);
    kill_between_writes(kLong);
    std::string torn = file_bytes(file("COPY.PRP"));
    put_bytes(file("NEW.PRP"), kNewest);
    fs::rename(file("NEW.PRP"), file("BRIDGE.PRP"));
    fs::create_hard_link(file("BRIDGE.PRP"), file("NEW-COPY.PRP"));
    std::string notice = "none";
    EXPECT_EQ(read_back(disk, &notice), kNewest);
    EXPECT_EQ(notice,
              own_folder ? "" : "BRIDGE.PRP-journal was made for another file: it is not used");
    Failure saved = save(disk, kLong);
    std::string detail = disk.take_failure_detail();
    if (own_folder) {
      EXPECT_EQ(saved, failure::kNone);
      EXPECT_EQ(file_bytes(file("NEW-COPY.PRP")), kLong);
      std::unique_ptr<InputChannel> channel;
      ASSERT_EQ(disk.open_input("COPY.PRP", channel), failure::kNone);
      EXPECT_EQ(test_support::notices_of(disk),
                "COPY.PRP is back as it was before a save that did not finish");
      EXPECT_EQ(file_bytes(file("COPY.PRP")), kShort);
      EXPECT_EQ(own_journals(), std::vector<std::string>{});
    } else {
      EXPECT_EQ(saved, failure::kPermissionDenied);
      EXPECT_EQ(detail, "BRIDGE.PRP-journal is in the way of the save: move it elsewhere");
      EXPECT_EQ(file_bytes(file("BRIDGE.PRP")), kNewest);
      EXPECT_EQ(file_bytes(file("COPY.PRP")), torn);
      EXPECT_TRUE(fs::exists(file("BRIDGE.PRP-journal")));
    }
  }
}

// A journal whose folder cannot be synced, as for a user who may write the folder but not
// read it, is taken back whether or not it was made without a name, and the save refused.
TEST_F(InPlaceSaveTest, AJournalThatCannotBeMadeDurableIsTakenBack) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs to run as root, to become another user";
  fs::permissions(folder.path(), static_cast<fs::perms>(0711));
  fs::path shared = folder.path() / "shared";
  fs::create_directory(shared);
  put_bytes(shared / "BRIDGE.PRP", kShort);
  fs::create_hard_link(shared / "BRIDGE.PRP", shared / "COPY.PRP");
  fs::permissions(shared / "BRIDGE.PRP", static_cast<fs::perms>(0666));
  fs::permissions(shared, static_cast<fs::perms>(0733));
  for (bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed" : "named");
    // The state folder is root's: the journal goes beside the file.
    int status =
        test_support::as_user(test_support::kNobody, [&](std::string&) {
          FileDisk as_nobody(shared, test_support::saving_by_name(!unnamed));
          return test_support::save(as_nobody, "BRIDGE.PRP", kLong) == failure::kNone ? 0 : 1;
        }).status;
    EXPECT_EQ(status, 1);
    EXPECT_EQ(names_in(shared), (std::vector<std::string>{"BRIDGE.PRP", "COPY.PRP"}));
    EXPECT_EQ(file_bytes(shared / "BRIDGE.PRP"), kShort);
  }
}

// A reader that comes while a save is under way waits for it, rather than undo it halfway.
TEST_F(InPlaceSaveTest, AReaderWaitsForASaveUnderWay) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  if (child == 0) {
    SaveHooks hooks;
    hooks.between_writes = [&] {
      char mark = 'w';
      if (::write(ready[1], &mark, 1) != 1) _exit(98);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    FileDisk slow(folder.path(), hooks);
    _exit(save(slow, kLong) == failure::kNone ? 0 : 1);
  }
  char mark = 0;
  ASSERT_EQ(::read(ready[0], &mark, 1), 1);
  EXPECT_TRUE(fs::exists(own_journal_of(file("BRIDGE.PRP"))));
  EXPECT_EQ(read_back(disk), kLong);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(file_bytes(file("COPY.PRP")), kLong);
  EXPECT_EQ(names_in(folder.path()), (std::vector<std::string>{"BRIDGE.PRP", "COPY.PRP"}));
  EXPECT_EQ(own_journals(), std::vector<std::string>{});
  ::close(ready[0]);
  ::close(ready[1]);
}

}  // namespace
}  // namespace platform
