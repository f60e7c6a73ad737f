// Journals another user plants in a folder that everyone may write (a sticky tmpfs folder),
// beside a victim's load file that a save cut short left torn: each condition of a journal
// that is trusted fails alone, and then the journal changes nothing, neither as the victim's
// program opens the file nor in the victim's job check, and both name it and say whose it
// is; a save it is in the way of says so. The victim's own journal, as the control, is used.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>

#include "launcher/check_command.h"
#include "platform/files/file_disk.h"
#include "tests/support/disk_files.h"
#include "tests/support/example_jobs.h"
#include "tests/support/killed_save.h"
#include "tests/support/own_journals.h"
#include "tests/support/real_faults.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using test_support::as_user;
using test_support::file_bytes;
using test_support::kNobody;
using test_support::put_bytes;

constexpr uid_t kVictim = 4242;

class PlantedJournal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "other users' parts need root";
    mount.emplace(folder.path(), "size=16m,mode=1777");
    if (!mount->mounted()) GTEST_SKIP() << "no tmpfs to be had";
    test_support::copy_example_job(folder.path(), "PORTAL", "PORTAL");
    for (const char* name : {"PORTAL.MSH", "PORTAL.LDS", "PORTAL.PRP"}) {
      ASSERT_EQ(::chown(file(name).c_str(), kVictim, kVictim), 0);
    }
    old_loads = file_bytes(file("PORTAL.LDS"));
    // Longer, and other from the first byte: cut short after its part beyond the old end, the
    // file is neither.
    std::string new_loads = " 3" + old_loads.substr(2) + old_loads;
    // The victim's own journals of a save of the load file and of another file, each cut
    // short between two writes, kept beside them.
    ASSERT_EQ(as_victim([&](std::string&) {
                test_support::NoOwnJournalFolder no_own_folder;
                put_bytes(file("OTHER.LDS"), old_loads);
                fs::create_hard_link(file("OTHER.LDS"), file("OTHER-COPY.LDS"));
                fs::create_hard_link(file("PORTAL.LDS"), file("COPY.LDS"));
                bool killed =
                    test_support::kill_save_between_writes(folder.path(), "OTHER.LDS", new_loads) &&
                    test_support::kill_save_between_writes(folder.path(), "PORTAL.LDS", new_loads);
                return killed ? 0 : 1;
              }).status,
              0);
    journal = file_bytes(file("PORTAL.LDS-journal"));
    other_journal = file_bytes(file("OTHER.LDS-journal"));
    torn = file_bytes(file("PORTAL.LDS"));
    ASSERT_NE(torn, old_loads);
    ASSERT_NE(torn, new_loads);
    ASSERT_FALSE(journal.empty());
  }

  fs::path file(const std::string& name) const { return folder.path() / name; }
  test_support::UserRun as_victim(const std::function<int(std::string&)>& part) const {
    return as_user(kVictim, part);
  }
  // The victim's program opening the file by the name: how it went, and what it was told.
  test_support::UserRun opened_by_victim(const std::string& name) const {
    return as_victim([&](std::string& said) {
      platform::FileDisk disk(folder.path());
      std::unique_ptr<platform::InputChannel> channel;
      platform::Failure failed = disk.open_input(name, channel);
      said = test_support::notices_of(disk);
      return failed;
    });
  }
  // The load file torn again, with nothing at its journal's name.
  void start_again() {
    fs::remove(file("PORTAL.LDS-journal"));
    fs::remove(file("KEPT.LDS-journal"));
    put_bytes(file("PORTAL.LDS"), torn);
  }

  test_support::TempFolder folder;
  std::optional<test_support::Mount> mount;
  std::string old_loads, journal, other_journal, torn;
};

TEST_F(PlantedJournal, OnlyTheFilesOwnJournalIsUsedAndAnyOtherIsNamedWithItsOwner) {
  std::string changed_version = journal;
  changed_version[16] = 9;  // the format version follows the 16 bytes of the mark
  auto put_as = [&](uid_t user, const std::string& bytes) {
    return [this, user, bytes] {
      ASSERT_EQ(as_user(user,
                        [&](std::string&) {
                          put_bytes(file("PORTAL.LDS-journal"), bytes);
                          return 0;
                        })
                    .status,
                0);
    };
  };
  struct Case {
    std::string what;
    std::function<void()> plant;
    std::string note;  // empty for the victim's own journal, which is used
  };
  const std::string kName = "PORTAL.LDS-journal ";
  for (const Case& c : std::vector<Case>{
           {"the victim's own", put_as(kVictim, journal), ""},
           {"another user's", put_as(kNobody, journal),
            kName + "belongs to nobody, not to the file's owner: it is not used"},
           {"a link to the victim's own",
            [&] {
              put_as(kVictim, journal)();
              fs::rename(file("PORTAL.LDS-journal"), file("KEPT.LDS-journal"));
              ASSERT_EQ(as_user(kNobody,
                                [&](std::string&) {
                                  fs::create_symlink("KEPT.LDS-journal",
                                                     file("PORTAL.LDS-journal"));
                                  return 0;
                                })
                            .status,
                        0);
            },
            kName + "is a link, not a journal: it is not used"},
           {"with another name too",
            [&] {
              put_as(kVictim, journal)();
              fs::create_hard_link(file("PORTAL.LDS-journal"), file("KEPT.LDS-journal"));
            },
            kName + "has other names too: it is not used"},
           {"made for another file", put_as(kVictim, other_journal),
            kName + "was made for another file: it is not used"},
           {"not a plain file",
            [&] {
              ASSERT_EQ(as_user(kNobody,
                                [&](std::string&) {
                                  return ::mkfifo(file("PORTAL.LDS-journal").c_str(), 0666);
                                })
                            .status,
                        0);
            },
            kName + "is not a plain file: it is not used"},
           {"of another format version", put_as(kVictim, changed_version),
            kName + "was made by another version of the suite: it is not used"},
       }) {
    SCOPED_TRACE(c.what);
    bool used = c.note.empty();
    // The program's opening of the file, then the job check, each after a fresh planting.
    start_again();
    c.plant();
    test_support::UserRun opened = opened_by_victim("PORTAL.LDS");
    EXPECT_EQ(opened.status, 0);
    EXPECT_EQ(opened.said,
              used ? "PORTAL.LDS is back as it was before a save that did not finish" : c.note);
    EXPECT_EQ(file_bytes(file("PORTAL.LDS")), used ? old_loads : torn);
    struct stat planted {};
    EXPECT_EQ(::lstat(file("PORTAL.LDS-journal").c_str(), &planted) == 0, !used);

    start_again();
    c.plant();
    test_support::UserRun checked = as_victim([&](std::string& said) {
      std::ostringstream output, errors;
      int status = launcher::check_command(file("PORTAL.JOB").string(), output, errors);
      said = output.str();
      return status;
    });
    std::string note_line = file("PORTAL.LDS").string() + ": note: " +
                            (used ? "PORTAL.LDS is back as it was before a save that did not "
                                    "finish"
                                  : c.note);
    EXPECT_NE(checked.said.find(note_line + "\n"), std::string::npos) << checked.said;
    EXPECT_EQ(file_bytes(file("PORTAL.LDS")), used ? old_loads : torn);
    if (used) {
      EXPECT_EQ(checked.status, 0) << checked.said;
      continue;
    }
    // Where the save would keep its journal beside the file, the planted one is in its way.
    test_support::UserRun saved = as_victim([&](std::string& said) {
      test_support::NoOwnJournalFolder no_own_folder;
      platform::FileDisk disk(folder.path());
      platform::Failure failed = test_support::save(disk, "PORTAL.LDS", old_loads);
      said = disk.take_failure_detail();
      return failed;
    });
    EXPECT_EQ(saved.status, platform::failure::kPermissionDenied);
    EXPECT_EQ(saved.said, "PORTAL.LDS-journal is in the way of the save: move it elsewhere");
    EXPECT_EQ(file_bytes(file("PORTAL.LDS")), torn);
    EXPECT_EQ(::lstat(file("PORTAL.LDS-journal").c_str(), &planted), 0);
  }
}

// A journal is looked for beside the file itself, never beside a link that leads to it:
// there, even the victim's own is no journal of the file.
TEST_F(PlantedJournal, AJournalBesideALinkToTheFileIsNeverLookedAt) {
  start_again();
  ASSERT_EQ(as_user(kNobody,
                    [&](std::string&) {
                      fs::create_symlink("PORTAL.LDS", file("LINK.LDS"));
                      put_bytes(file("LINK.LDS-journal"), journal);
                      return 0;
                    })
                .status,
            0);
  test_support::UserRun opened = opened_by_victim("LINK.LDS");
  EXPECT_EQ(opened.status, 0);
  EXPECT_EQ(opened.said, "");
  EXPECT_EQ(file_bytes(file("PORTAL.LDS")), torn);
  EXPECT_EQ(file_bytes(file("LINK.LDS-journal")), journal);
}

}  // namespace
