// Data files against real faults of the file system: a pipe or a device where the data file
// should be, a file marked read-only, a file with other links, a full disk under a file that
// is written in place.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "quendol/quendol.h"
#include "tarvelo/tarvelo.h"
#include "tests/programs/property_lines.h"
#include "tests/support/disk_files.h"
#include "tests/support/killed_save.h"
#include "tests/support/own_journals.h"
#include "tests/support/program_run.h"
#include "tests/support/real_faults.h"

namespace {

namespace fs = std::filesystem;
using platform::keys::kEnter;
using test_support::dos_lines;

using quendol_test::kAlu;
using quendol_test::kSteel;
const std::string kOneType = dos_lines({" 1", kSteel});
const std::string kTwoTypes = dos_lines({" 2", kSteel, kAlu});

const std::string kRefused = " ERROR:# 75 recovery at line 1010 NOT provided!";
const std::string kRefusedWords = "Not a regular file: a folder, device or pipe";
const std::string kDiskPrompt =
    " Check DISK drive & write PROTECT!  Press ENTER key to continue...";

class FileFaultTest : public ::testing::Test {
 protected:
  fs::path file(const std::string& name) const { return run.folder.path() / name; }
  std::string trimmed(int r) const { return run.trimmed_row(r); }
  ino_t inode(const fs::path& path) const {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_ino;
  }
  test_support::ProgramRun run;
  platform::scripted::ScriptedPc& machine = run.machine;
};

// Not one of these is opened as a data file; each is refused at once, in words, and the
// finish dialog lets the user on to an empty main menu.
TEST_F(FileFaultTest, APipeOrADeviceInPlaceOfTheDataFileIsRefusedWithoutWaiting) {
  for (std::string kind : {"pipe", "zero", "folder"}) {
    SCOPED_TRACE(kind);
    test_support::ProgramRun other;
    fs::path data = other.folder.path() / "BRIDGE.PRP";
    if (kind == "pipe") {
      ASSERT_EQ(::mkfifo(data.c_str(), 0644), 0);
    }
    if (kind == "zero") fs::create_symlink("/dev/zero", data);
    if (kind == "folder") fs::create_directory(data);
    quendol::Quendol program(other.machine.pc());
    other.machine.then([&] {
      EXPECT_EQ(other.trimmed_row(24), kRefused);
      EXPECT_EQ(other.row(25).substr(0, 49), kRefusedWords + std::string(5, ' '));
      EXPECT_EQ(other.row(25).substr(49), "Press ENTER key to continue..." + std::string(1, ' '));
    });
    other.machine.press(kEnter).type("N");
    // The main menu with no records, and "9" does not put a file in the pipe's place.
    other.machine.then([&] { EXPECT_EQ(other.trimmed_row(24), ""); });
    other.machine.type("9");
    other.machine.then([&] {
      EXPECT_EQ(other.trimmed_row(24), " ERROR:# 75 recovery at line 2010 NOT provided!");
    });
    other.machine.press(kEnter).type("Y");
    EXPECT_EQ(program.run(test_support::launch_block()), 0);
    EXPECT_TRUE(other.machine.script_done());
    struct stat status {};
    ASSERT_EQ(::lstat(data.c_str(), &status), 0);
    EXPECT_EQ(kind == "pipe"   ? S_ISFIFO(status.st_mode)
              : kind == "zero" ? S_ISLNK(status.st_mode)
                               : S_ISDIR(status.st_mode),
              true);
  }
}

TEST_F(FileFaultTest, TarveloRefusesAMeshFileThatLinksToADevice) {
  fs::create_symlink("/dev/zero", file("BRIDGE.MSH"));
  tarvelo::Tarvelo program(machine.pc());
  machine.then([&] { EXPECT_EQ(trimmed(24).substr(0, 29), " ERROR:# 75 recovery at line "); });
  machine.press(kEnter).type("Y");
  EXPECT_EQ(program.run(test_support::launch_block()), 0);
  EXPECT_TRUE(machine.script_done());
}

// Marked read-only, the file is write-protected also for a user who could override that:
// the disk prompt until the mark is taken off, then the file is saved with its own mode.
TEST_F(FileFaultTest, AReadOnlyFileGetsTheDiskPromptUntilItIsWritable) {
  machine.write_file("BRIDGE.PRP", kTwoTypes);
  fs::permissions(file("BRIDGE.PRP"), fs::perms(0444));
  quendol::Quendol program(machine.pc());
  machine.type("1").press(platform::keys::kDown).press(platform::keys::function(6));
  machine.press(platform::keys::function(2));
  machine.type("9");
  machine.then([&] {
    EXPECT_EQ(trimmed(25), kDiskPrompt);
    EXPECT_EQ(machine.file("BRIDGE.PRP"), kTwoTypes);
  });
  machine.press(kEnter);
  machine.then([&] {
    EXPECT_EQ(trimmed(25), kDiskPrompt);
    fs::permissions(file("BRIDGE.PRP"), fs::perms(0640));
  });
  machine.press(kEnter).type("0Y");
  program.run(test_support::launch_block());
  EXPECT_TRUE(machine.script_done());
  EXPECT_EQ(machine.file("BRIDGE.PRP"), kOneType);
  EXPECT_EQ(fs::status(file("BRIDGE.PRP")).permissions(), fs::perms(0640));
}

// A file the user may never write: the prompt says why above it, and Esc goes back to the
// main menu with every record kept, to be saved once the file may be written.
TEST_F(FileFaultTest, AFileThatIsNeverWritableSaysWhyAndEscKeepsEveryRecord) {
  machine.write_file("BRIDGE.PRP", kTwoTypes);
  fs::permissions(file("BRIDGE.PRP"), fs::perms(0444));
  quendol::Quendol program(machine.pc());
  machine.type("1").press(platform::keys::kDown).press(platform::keys::function(6));
  machine.press(platform::keys::function(2)).type("9");
  for (platform::Key answer : {kEnter, platform::keys::kEscape}) {
    machine.then([&] {
      EXPECT_EQ(run.row(24), test_support::line80("BRIDGE.PRP is marked read-only (mode 0444)  "
                                                  "Esc: back to the main menu"));
      EXPECT_EQ(trimmed(25), kDiskPrompt);
    });
    machine.press(answer);
  }
  machine.then([&] {
    EXPECT_EQ(trimmed(2), std::string(29, ' ') + "QUENDOL  Main Menu");
    EXPECT_EQ(trimmed(24), "");
    EXPECT_EQ(machine.file("BRIDGE.PRP"), kTwoTypes);
    fs::permissions(file("BRIDGE.PRP"), fs::perms(0644));
  });
  machine.type("90Y");
  program.run(test_support::launch_block());
  EXPECT_TRUE(machine.script_done());
  EXPECT_EQ(machine.file("BRIDGE.PRP"), kOneType);
}

// A reason too long for the row above the prompt takes the row above that as well, broken
// between words; both rows are blank again once the prompt is answered.
TEST_F(FileFaultTest, AReasonTooLongForOneRowAboveThePromptReadsWholeOnTwo) {
  const std::string job = "PORTAL_FRAME_OF_THE_NORTH_HALL_AND_ITS_ANNEX.JOB";
  const std::string name = "PORTAL_FRAME_OF_THE_NORTH_HALL_AND_ITS_ANNEX.PRP";
  machine.write_file(name, kOneType);
  fs::permissions(file(name), fs::perms(0444));
  quendol::Quendol program(machine.pc());
  machine.type("9");
  machine.then([&] {
    EXPECT_EQ(run.row(23), test_support::line80(name + " is marked read-only (mode"));
    EXPECT_EQ(run.row(24), test_support::line80("0444)  Esc: back to the main menu"));
    EXPECT_EQ(trimmed(25), kDiskPrompt);
  });
  machine.press(platform::keys::kEscape);
  machine.then([&] {
    EXPECT_EQ(trimmed(23), std::string(7, ' ') + "Option Number?");
    EXPECT_EQ(trimmed(24), "");
  });
  machine.type("0Y");
  program.run(test_support::launch_block(job));
  EXPECT_TRUE(machine.script_done());
  EXPECT_EQ(machine.file(name), kOneType);
}

// A save that a kill cut short is undone as the program starts, and it says so.
TEST_F(FileFaultTest, AnUnfinishedSaveIsUndoneAtStartUpAndSaidSo) {
  machine.write_file("BRIDGE.PRP", kOneType);
  fs::create_hard_link(file("BRIDGE.PRP"), file("COPY.PRP"));
  ASSERT_TRUE(test_support::kill_save_between_writes(run.folder.path(), "BRIDGE.PRP",
                                                     kTwoTypes + kTwoTypes));
  quendol::Quendol program(machine.pc());
  machine.type("90Y");
  program.run(test_support::launch_block());
  EXPECT_TRUE(machine.script_done());
  ASSERT_EQ(machine.holds().size(), 1u);
  EXPECT_EQ(platform::scripted::row_of(machine.holds()[0], 25),
            test_support::line80("BRIDGE.PRP is back as it was before a save that did not finish"));
  EXPECT_EQ(machine.file("BRIDGE.PRP"), kOneType);
  EXPECT_EQ(machine.file("COPY.PRP"), kOneType);
  EXPECT_FALSE(fs::exists(test_support::own_journal_of(file("BRIDGE.PRP"))));
}

// A new file that a save, killed while the program ran, left under its spare name, and that
// its journal names, is told of as the program's next "9" removes it; the save writes the
// file whole.
TEST_F(FileFaultTest, ASpareFileLeftByAKilledSaveIsToldOfAtTheNextSave) {
  machine.write_file("BRIDGE.PRP", kOneType);
  std::string spare;
  quendol::Quendol program(machine.pc());
  machine.then([&] {
    ASSERT_TRUE(
        test_support::kill_save_before_moving_in(run.folder.path(), "BRIDGE.PRP", kTwoTypes));
    std::vector<std::string> names = test_support::names_in(run.folder.path());
    ASSERT_EQ(names.size(), 2u);
    spare = names[0];
  });
  machine.type("90Y");
  program.run(test_support::launch_block());
  EXPECT_TRUE(machine.script_done());
  ASSERT_EQ(machine.holds().size(), 1u);
  EXPECT_EQ(platform::scripted::row_of(machine.holds()[0], 25),
            test_support::line80(spare + ", left by a save that did not finish, is removed"));
  EXPECT_EQ(machine.file("BRIDGE.PRP"), kOneType);
  EXPECT_EQ(test_support::names_in(run.folder.path()), std::vector<std::string>{"BRIDGE.PRP"});
}

// Another program that holds the file for its save for longer than a save takes: the disk
// prompt says so, and Esc at start-up ends the program with nothing read or written.
TEST_F(FileFaultTest, AFileHeldByAnotherSaveAtStartUpCanBeGivenUp) {
  machine.write_file("BRIDGE.PRP", kOneType);
  fs::create_hard_link(file("BRIDGE.PRP"), file("COPY.PRP"));
  ASSERT_TRUE(test_support::kill_save_between_writes(run.folder.path(), "BRIDGE.PRP", kTwoTypes));
  std::string torn = machine.file("BRIDGE.PRP");
  int held = ::open(file("BRIDGE.PRP").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  quendol::Quendol program(machine.pc());
  machine.then([&] {
    EXPECT_EQ(run.row(24), test_support::line80("Another program is saving BRIDGE.PRP just now  "
                                                "Esc: back to the main menu"));
    EXPECT_EQ(trimmed(25), kDiskPrompt);
  });
  machine.press(platform::keys::kEscape);
  EXPECT_EQ(program.run(test_support::launch_block()), 0);
  EXPECT_TRUE(machine.script_done());
  ::close(held);
  EXPECT_EQ(machine.file("BRIDGE.PRP"), torn);
  EXPECT_TRUE(fs::exists(test_support::own_journal_of(file("BRIDGE.PRP"))));
}

// A data file that is a link round in a loop is told as such.
TEST_F(FileFaultTest, ALinkLoopInPlaceOfTheDataFileIsToldSo) {
  fs::create_symlink("BRIDGE.PRP", file("BRIDGE.PRP"));
  quendol::Quendol program(machine.pc());
  machine.then([&] {
    EXPECT_EQ(trimmed(24), " ERROR:# 76 recovery at line 1010 NOT provided!");
    EXPECT_EQ(run.row(25).substr(0, 49),
              "BRIDGE.PRP is a link that leads round in a loop" + std::string(2, ' '));
  });
  machine.press(kEnter).type("Y");
  EXPECT_EQ(program.run(test_support::launch_block()), 0);
  EXPECT_TRUE(machine.script_done());
}

// A file with another name keeps it: written in place, both names see the new bytes.
TEST_F(FileFaultTest, AFileWithOtherLinksIsWrittenInPlace) {
  machine.write_file("BRIDGE.PRP", kTwoTypes + "and a tail longer than the new file\r\n");
  fs::create_hard_link(file("BRIDGE.PRP"), file("COPY.PRP"));
  ino_t before = inode(file("BRIDGE.PRP"));
  quendol::Quendol program(machine.pc());
  machine.type("1").press(platform::keys::kDown).press(platform::keys::function(6));
  machine.press(platform::keys::function(2)).type("90Y");
  program.run(test_support::launch_block());
  EXPECT_TRUE(machine.script_done());
  EXPECT_EQ(machine.file("BRIDGE.PRP"), kOneType);
  EXPECT_EQ(machine.file("COPY.PRP"), kOneType);
  EXPECT_EQ(inode(file("BRIDGE.PRP")), before);
  EXPECT_EQ(fs::hard_link_count(file("BRIDGE.PRP")), 2u);
}

// The owner and the group of a file saved by root stay the file's own.
TEST_F(FileFaultTest, ASavedFileKeepsItsOwnerGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file away needs root";
  machine.write_file("BRIDGE.PRP", kTwoTypes);
  ASSERT_EQ(::chown(file("BRIDGE.PRP").c_str(), 65534, 65534), 0);
  fs::permissions(file("BRIDGE.PRP"), fs::perms(0604));
  quendol::Quendol program(machine.pc());
  machine.type("1").press(platform::keys::kDown).press(platform::keys::function(6));
  machine.press(platform::keys::function(2)).type("90Y");
  program.run(test_support::launch_block());
  EXPECT_EQ(machine.file("BRIDGE.PRP"), kOneType);
  struct stat status {};
  ASSERT_EQ(::stat(file("BRIDGE.PRP").c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, 65534u);
  EXPECT_EQ(status.st_gid, 65534u);
  EXPECT_EQ(status.st_mode & 07777, 0604u);
}

// Written in place on a disk that is full: the part beyond the old end fails first, the old
// bytes stay whole, and once there is room the whole new file goes in.
TEST_F(FileFaultTest, AFullDiskUnderAFileWrittenInPlaceLeavesTheOldBytesWhole) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting needs root";
  fs::path disk = file("disk");
  fs::create_directory(disk);
  test_support::Mount mount(disk, "size=64k");
  if (!mount.mounted()) GTEST_SKIP() << "no tmpfs mount here";
  // More than the one memory page that the old file takes.
  std::vector<std::string> lines = {"60"};
  for (int i = 0; i < 60; ++i) lines.push_back(i % 2 ? kSteel : kAlu);
  std::string sixty = dos_lines(lines);
  { std::ofstream(disk / "BRIDGE.PRP", std::ios::binary) << kOneType; }
  fs::create_hard_link(disk / "BRIDGE.PRP", disk / "COPY.PRP");
  machine.write_file("SIXTY.PRP", sixty);
  fs::path filler = disk / "filler";

  // The sixty records are read from one job and saved into the other.
  quendol::Quendol program(machine.pc());
  machine.then([&] {
    fs::remove(file("SIXTY.PRP"));
    fs::create_symlink(disk / "BRIDGE.PRP", file("SIXTY.PRP"));
    test_support::fill_up(filler);
  });
  machine.type("9");
  machine.then([&] {
    EXPECT_EQ(trimmed(25), " Disk FULL!  Put in another disk. Press ENTER key to continue...");
    EXPECT_EQ(test_support::file_bytes(disk / "BRIDGE.PRP"), kOneType);
    fs::remove(filler);
  });
  machine.press(kEnter).type("0Y");
  program.run(test_support::launch_block("SIXTY.JOB"));
  EXPECT_TRUE(machine.script_done());
  EXPECT_EQ(test_support::file_bytes(disk / "BRIDGE.PRP"), sixty);
  EXPECT_EQ(test_support::file_bytes(disk / "COPY.PRP"), sixty);
}

}  // namespace
