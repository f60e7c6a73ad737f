// Several files saved as one, under one journal: a kill at each step of the commit leaves them
// so that the next one who opens any of them finds them all old or all new, and says which;
// a commit that fails part way puts back those that had taken their places.
#include "platform/files/staged_disk.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <regex>

#include "platform/files/file_disk.h"
#include "tests/support/disk_files.h"
#include "tests/support/own_journals.h"
#include "tests/support/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test_support::file_bytes;
using test_support::names_in;
using test_support::put_bytes;

const std::map<std::string, std::string> kOld = {{"BRIDGE.MSH", " 0 \r\n 0 \r\n"},
                                                 {"BRIDGE.LDS", " 1 \r\n 0  0  1 \r\n"},
                                                 {"BRIDGE.PRP", " 0\r\n"}};
const std::map<std::string, std::string> kNew = {
    {"BRIDGE.MSH", " 1 \r\n  1        0        0        0 1 1 1 1 1 1\r\n 0 \r\n"},
    {"BRIDGE.LDS", " 2 \r\n 0  0  1 \r\n 0  0  0 \r\n"},
    {"BRIDGE.PRP", " 1\r\nSTEEL    ,   78.5  2.1E+08  8.1E+07     .00781\r\n"}};

// Kills the process the n-th time it is called.
std::function<void()> kill_at(int n) {
  auto calls = std::make_shared<int>(0);
  return [calls, n] {
    if (++*calls == n) ::raise(SIGKILL);
  };
}

class StagedSaveTest : public ::testing::Test {
 protected:
  fs::path file(const std::string& name) const { return folder.path() / name; }

  // The files as they were, those of without none there, and the load file with a second
  // name when linked.
  void start(const std::vector<std::string>& without, bool linked) {
    for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : kOld) {
      if (std::ranges::find(without, name) == without.end()) put_bytes(file(name), bytes);
    }
    if (linked) fs::create_hard_link(file("BRIDGE.LDS"), file("COPY.LDS"));
  }

  // The new bytes of each file saved as one, in the order given, in a process of its own
  // that the hooks may kill: whether it was killed.
  bool killed_saving(const std::vector<std::string>& order, const SaveHooks& hooks) {
    pid_t child = ::fork();
    if (child == 0) {
      FileDisk files(folder.path(), hooks);
      StagedDisk staged(files);
      for (const std::string& name : order) {
        if (test_support::save(staged, name, kNew.at(name)) != failure::kNone) _exit(1);
      }
      _exit(staged.commit().failure == failure::kNone ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  // Whether every file holds what the map says, a file missing from it being absent.
  bool all_are(const std::map<std::string, std::string>& bytes,
               const std::vector<std::string>& absent) const {
    for (const auto& [name, content] : bytes) {
      bool missing = std::ranges::find(absent, name) != absent.end();
      if (missing ? fs::exists(file(name)) : file_bytes(file(name)) != content) return false;
    }
    return true;
  }

  test_support::TempFolder folder;
};

TEST_F(StagedSaveTest, AKillAtAnyStepOfTheCommitLeavesTheFilesAllOldOrAllNew) {
  const std::string kAllOld =
      "BRIDGE.MSH, BRIDGE.LDS and BRIDGE.PRP are all old again: a save "
      "did not finish";
  const std::vector<std::string> kInOrder = {"BRIDGE.MSH", "BRIDGE.LDS", "BRIDGE.PRP"};
  struct Case {
    std::string what;
    std::function<void(SaveHooks&)> kill;
    std::vector<std::string> order;
    std::vector<std::string> none_before;
    bool linked;         // the load file has a second name, and is written in place
    std::string reader;  // the file the next reader opens
    bool all_new;
    std::string notes;
  };
  for (const Case& c : std::vector<Case>{
           {"before the journal",
            [](SaveHooks& h) { h.before_journal = kill_at(1); },
            kInOrder,
            {},
            false,
            "BRIDGE.PRP",
            false,
            ""},
           {"after the first file took its place",
            [](SaveHooks& h) { h.after_each_file = kill_at(1); },
            kInOrder,
            {},
            false,
            "BRIDGE.PRP",
            false,
            kAllOld},
           {"after the second",
            [](SaveHooks& h) { h.after_each_file = kill_at(2); },
            kInOrder,
            {},
            false,
            "BRIDGE.MSH",
            false,
            kAllOld},
           {"as the second moves in",
            [](SaveHooks& h) { h.before_moving_in = kill_at(2); },
            kInOrder,
            {},
            false,
            "BRIDGE.LDS",
            false,
            kAllOld},
           {"between two writes of the load file, written in place",
            [](SaveHooks& h) { h.between_writes = kill_at(1); },
            kInOrder,
            {},
            true,
            "BRIDGE.PRP",
            false,
            kAllOld},
           {"after a file there was none of was made",
            [](SaveHooks& h) { h.after_each_file = kill_at(1); },
            {"BRIDGE.PRP", "BRIDGE.MSH", "BRIDGE.LDS"},
            {"BRIDGE.PRP"},
            false,
            "BRIDGE.LDS",
            false,
            "BRIDGE.PRP, BRIDGE.MSH and BRIDGE.LDS are all old again: a save did not finish"},
           {"after all took their places",
            [](SaveHooks& h) { h.after_each_file = kill_at(3); },
            kInOrder,
            {},
            true,
            "BRIDGE.LDS",
            true,
            "BRIDGE.MSH, BRIDGE.LDS and BRIDGE.PRP are all new: a save was cut short at its end"},
       }) {
    for (bool own_folder : {true, false}) {
      SCOPED_TRACE(c.what + (own_folder ? ", journal in the user's folder" : ", journal beside"));
      std::optional<test_support::NoOwnJournalFolder> no_own_folder;
      if (!own_folder) no_own_folder.emplace();
      start(c.none_before, c.linked);
      SaveHooks hooks;
      c.kill(hooks);
      ASSERT_TRUE(killed_saving(c.order, hooks));
      std::vector<std::string> spares;
      for (const std::string& name : names_in(folder.path())) {
        if (name.starts_with(".")) spares.push_back(name);
      }
      FileDisk disk(folder.path());
      std::unique_ptr<InputChannel> channel;
      disk.open_input(c.reader, channel);
      std::string notes = c.notes;
      if (!spares.empty()) {
        notes += "\n" + spares[0] + ", left by a save that did not finish, is removed";
      }
      EXPECT_EQ(test_support::notices_of(disk), notes);
      EXPECT_TRUE(c.all_new ? all_are(kNew, {}) : all_are(kOld, c.none_before));
      if (c.linked) {
        EXPECT_EQ(file_bytes(file("COPY.LDS")), file_bytes(file("BRIDGE.LDS")));
      }
      std::vector<std::string> left = names_in(folder.path());
      EXPECT_TRUE(std::ranges::none_of(left, [](const std::string& n) {
        return n.starts_with(".") || n.ends_with("-journal");
      }));
      EXPECT_TRUE(!own_folder || test_support::no_own_journals());
    }
  }
}

// The load file turned into a folder while the files were being written: its new file
// cannot take its place, and the mesh file, which had taken its own, is put back.
TEST_F(StagedSaveTest, ACommitThatFailsPartWayPutsBackWhatItHadDone) {
  start({}, false);
  FileDisk files(folder.path());
  StagedDisk staged(files);
  for (const char* name : {"BRIDGE.MSH", "BRIDGE.LDS", "BRIDGE.PRP"}) {
    ASSERT_EQ(test_support::save(staged, name, kNew.at(name)), failure::kNone);
  }
  fs::remove(file("BRIDGE.LDS"));
  fs::create_directories(file("BRIDGE.LDS") / "inside");
  StagedDisk::Commit commit = staged.commit();
  EXPECT_EQ(commit.failed, "BRIDGE.LDS");
  EXPECT_NE(commit.failure, failure::kNone);
  EXPECT_EQ(commit.saved, std::vector<std::string>{});
  EXPECT_FALSE(commit.left_to_next_reader);
  EXPECT_EQ(file_bytes(file("BRIDGE.MSH")), kOld.at("BRIDGE.MSH"));
  EXPECT_EQ(file_bytes(file("BRIDGE.PRP")), kOld.at("BRIDGE.PRP"));
  EXPECT_EQ(names_in(folder.path()),
            (std::vector<std::string>{"BRIDGE.LDS", "BRIDGE.MSH", "BRIDGE.PRP"}));
  EXPECT_TRUE(test_support::no_own_journals());
}

}  // namespace
}  // namespace platform
