// The error handler against real faults of the machine: a read-only mount, a full disk and a
// print command that fails. Mounting needs root; elsewhere these tests are skipped.
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "briskan/briskan.h"
#include "launcher/exchange_commands.h"
#include "platform/printer.h"
#include "quendol/quendol.h"
#include "tests/programs/briskan_lines.h"
#include "tests/programs/property_lines.h"
#include "tests/support/program_run.h"

namespace quendol {
namespace {

namespace fs = std::filesystem;
using platform::keys::kEnter;
using test_support::dos_lines;

using quendol_test::kAlu;
using quendol_test::kSteel;

// A small memory file system of the test's own, mounted over a folder.
class Mount {
 public:
  explicit Mount(const fs::path& folder, const std::string& options) : folder_(folder) {
    mounted_ = ::mount("suite-test", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~Mount() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  bool remount(bool read_only) {
    unsigned long flags = MS_REMOUNT | (read_only ? MS_RDONLY : 0);
    return ::mount("suite-test", folder_.c_str(), "tmpfs", flags, nullptr) == 0;
  }

 private:
  fs::path folder_;
  bool mounted_ = false;
};

// A file that takes all the room the disk has left.
void fill_up(const fs::path& filler) {
  std::ofstream fill(filler, std::ios::binary);
  std::string block(4096, 'x');
  while (fill.write(block.data(), static_cast<std::streamsize>(block.size()))) fill.flush();
}

class RealFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting needs root";
  }
  std::string trimmed(int r) const { return run.trimmed_row(r); }
  test_support::ProgramRun run;
};

TEST_F(RealFaultTest, AReadOnlyDiskGetsTheDiskPromptAndTheRetrySucceedsOnceItIsWritable) {
  Mount disk(run.folder.path(), "size=1m");
  if (!disk.mounted()) GTEST_SKIP() << "no tmpfs mount here";
  platform::scripted::ScriptedPc& machine = run.machine;
  machine.write_file("BRIDGE.PRP", dos_lines({" 1", kSteel}));
  ASSERT_TRUE(disk.remount(true));

  Quendol program(machine.pc());
  machine.type("9");
  machine.then([&] {
    EXPECT_EQ(trimmed(25), " Check DISK drive & write PROTECT!  Press ENTER key to continue...");
  });
  machine.press(kEnter);  // still read-only: the prompt comes again
  machine.then([&] {
    EXPECT_EQ(trimmed(25), " Check DISK drive & write PROTECT!  Press ENTER key to continue...");
    ASSERT_TRUE(disk.remount(false));
  });
  machine.press(kEnter).type("0Y");
  program.run(test_support::launch_block());
  EXPECT_TRUE(machine.script_done());
  EXPECT_EQ(machine.file("BRIDGE.PRP"), dos_lines({" 1", kSteel}));
}

TEST_F(RealFaultTest, AFullDiskGetsTheDiskFullPromptAndAWholeFileOnceThereIsRoom) {
  Mount disk(run.folder.path(), "size=64k");
  if (!disk.mounted()) GTEST_SKIP() << "no tmpfs mount here";
  platform::scripted::ScriptedPc& machine = run.machine;
  std::vector<std::string> lines = {"40"};
  for (int i = 0; i < 40; ++i) lines.push_back(i % 2 ? kSteel : kAlu);
  machine.write_file("BRIDGE.PRP", dos_lines(lines));
  fs::path filler = run.folder.path() / "filler";

  Quendol program(machine.pc());
  machine.then([&] { fill_up(filler); });
  machine.type("9");
  machine.then([&] {
    EXPECT_EQ(trimmed(25), " Disk FULL!  Put in another disk. Press ENTER key to continue...");
    fs::remove(filler);
  });
  machine.press(kEnter).type("0Y");
  program.run(test_support::launch_block());
  EXPECT_TRUE(machine.script_done());
  EXPECT_EQ(machine.file("BRIDGE.PRP"), dos_lines(lines));
  // Nothing half written is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(run.folder.path()), fs::directory_iterator()), 1);
}

// BRISKAN writes its load file again from the first line once the full disk has room.
TEST_F(RealFaultTest, AFullDiskGetsBriskanToFileItsLoadsWholeOnceThereIsRoom) {
  Mount disk(run.folder.path(), "size=64k");
  if (!disk.mounted()) GTEST_SKIP() << "no tmpfs mount here";
  platform::scripted::ScriptedPc& machine = run.machine;
  std::vector<std::string> lines = {" 1 ", " 100  0  1 "};
  for (int i = 1; i <= 100; ++i) {
    lines.push_back(briskan_test::node_load_line(std::to_string(i), {"-12.5", "3"}));
  }
  machine.write_file("BRIDGE.LDS", dos_lines(lines));
  fs::path filler = run.folder.path() / "filler";

  briskan::Briskan program(machine.pc());
  machine.then([&] { fill_up(filler); });
  machine.type("9");
  machine.then([&] {
    EXPECT_EQ(trimmed(25), " Disk FULL!  Put in another disk. Press ENTER key to continue...");
    EXPECT_EQ(trimmed(10).substr(24), "Wait - Writing Data to Disk");
    fs::remove(filler);
  });
  machine.press(kEnter);
  machine.then([&] {
    EXPECT_EQ(trimmed(2).substr(10),
              "BRISKAN  Main Menu - Load Case # 1  Members' weight INCLUDED");
  });
  machine.type("0Y");
  program.run(test_support::launch_block());
  EXPECT_TRUE(machine.script_done());
  EXPECT_EQ(machine.file("BRIDGE.LDS"), dos_lines(lines));
  EXPECT_EQ(std::distance(fs::directory_iterator(run.folder.path()), fs::directory_iterator()), 1);
}

// An import that fills the disk part way through the job's files writes none of them: the
// mesh file, which still had room, stays as it was too.
TEST_F(RealFaultTest, AnImportThatFillsTheDiskWritesNoneOfTheJobsFiles) {
  Mount disk(run.folder.path(), "size=64k");
  if (!disk.mounted()) GTEST_SKIP() << "no tmpfs mount here";
  fs::path folder = run.folder.path();
  std::vector<std::string> before;
  for (const char* type : {"MSH", "LDS", "PRP"}) {
    fs::path file = folder / (std::string("BRIDGE.") + type);
    fs::copy_file(std::string(SUITE_EXAMPLES) + "/PORTAL." + type, file);
    before.push_back(run.machine.file(file.filename().string()));
  }
  std::string job = (folder / "BRIDGE.JOB").string();
  std::ostringstream exported, errors;
  ASSERT_EQ(launcher::exchange_command(launcher::Exchange::to_csv, job, "", exported, errors), 0);
  // A node moved, so that a mesh file written would differ.
  std::string nodes = run.machine.file("BRIDGE-nodes.csv");
  nodes.replace(nodes.find("1,12,0,6"), 8, "1,12,0,7");
  run.machine.write_file("BRIDGE-nodes.csv", nodes);
  fs::path filler = folder / "filler";
  fill_up(filler);
  // Room for one page: the mesh file's, and no more.
  fs::resize_file(filler, fs::file_size(filler) - 4096);

  std::ostringstream output;
  EXPECT_EQ(launcher::exchange_command(launcher::Exchange::from_csv, job, "", output, errors), 1);
  EXPECT_EQ(output.str(), (folder / "BRIDGE.LDS").string() +
                              ": cannot be written: the disk is full (failure 61 at step 2020)\n");
  std::vector<std::string> after;
  for (const char* name : {"BRIDGE.MSH", "BRIDGE.LDS", "BRIDGE.PRP"}) {
    after.push_back(run.machine.file(name));
  }
  EXPECT_EQ(after, before);
  // The three files, the six lists and the filler; nothing half written.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 10);
}

// The command search path for the length of a test.
class SearchPath {
 public:
  // first: a folder searched before the others; alone: the only one.
  SearchPath(const fs::path& folder, bool alone) {
    const char* path = std::getenv("PATH");
    saved_ = path ? path : "";
    ::setenv("PATH", alone ? folder.c_str() : (folder.string() + ":" + saved_).c_str(), 1);
  }
  ~SearchPath() { ::setenv("PATH", saved_.c_str(), 1); }

 private:
  std::string saved_;
};

fs::path made(const fs::path& folder) {
  fs::create_directory(folder);
  return folder;
}

// A print command of the test's own, found before any other.
class FakePrintCommand {
 public:
  explicit FakePrintCommand(const fs::path& folder)
      : folder_(made(folder / "commands")), path_(folder_, false) {}
  void script(const std::string& body) {
    fs::path lp = folder_ / "lp";
    std::ofstream(lp) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(lp, fs::perms::owner_all);
  }

 private:
  fs::path folder_;
  SearchPath path_;
};

TEST(RealPrinter, AFailingPrintCommandGetsThePrinterPromptAndTheJobIsSentAgain) {
  test_support::TempFolder folder;
  FakePrintCommand lp(folder.path());
  lp.script("cat > /dev/null; exit 1");
  fs::path printed = folder.path() / "printed";
  platform::PrintQueue queue;
  platform::scripted::ScriptedPc machine(folder.path(), &queue);
  machine.write_file("BRIDGE.PRP", dos_lines({" 1", kSteel}));

  Quendol program(machine.pc());
  machine.type("4p");
  machine.then([&] {
    EXPECT_EQ(machine.screen().row_text(25).substr(0, 65),
              " Check printer for POWER & PAPER!  Press ENTER key to continue...");
    lp.script("cat > '" + printed.string() + "'");
  });
  machine.press(kEnter).type("0Y");
  program.run(test_support::launch_block());
  EXPECT_TRUE(machine.script_done());
  std::ifstream in(printed, std::ios::binary);
  std::string job((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(job.find("----------------------------\r\nmember PROPerties in file:  BRIDGE.PRP\r\n"),
            0u);
  EXPECT_NE(job.find(kSteel.substr(0, 9) + " " + kSteel.substr(10) + "\r\n"), std::string::npos);
}

// What the command said stands above the prompt; Esc gives the report up, and the records
// are all there to be saved.
TEST(RealPrinter, APrintCommandThatFailsOrNeverEndsIsShownAndEscLeavesTheReport) {
  struct Case {
    std::string script;
    std::string said;
  };
  for (const Case& c : {Case{"cat > /dev/null; echo 'lp: The printer does not exist.' >&2; exit 1",
                             "lp: The printer does not exist."},
                        Case{"exec sleep 30", "lp did not finish in time (1 s)"}}) {
    SCOPED_TRACE(c.script);
    test_support::TempFolder folder;
    FakePrintCommand lp(folder.path());
    lp.script(c.script);
    platform::PrintQueue queue(0.2);
    platform::scripted::ScriptedPc machine(folder.path(), &queue);
    machine.write_file("BRIDGE.PRP", dos_lines({" 1", kSteel}));
    Quendol program(machine.pc());
    machine.type("4p");
    for (int attempt = 0; attempt < 2; ++attempt) {
      machine.then([&] {
        EXPECT_EQ(machine.screen().row_text(24),
                  test_support::line80(c.said + "  Esc: back to the main menu"));
        EXPECT_EQ(machine.screen().row_text(25).substr(0, 65),
                  " Check printer for POWER & PAPER!  Press ENTER key to continue...");
      });
      machine.press(attempt == 0 ? kEnter : platform::keys::kEscape);
    }
    machine.then([&] {
      EXPECT_EQ(machine.screen().row_text(24), std::string(80, ' '));
      EXPECT_EQ(machine.screen().text_at(25, 1, 75), std::string(75, ' '));
    });
    machine.type("90Y");
    program.run(test_support::launch_block());
    EXPECT_TRUE(machine.script_done());
    EXPECT_EQ(machine.file("BRIDGE.PRP"), dos_lines({" 1", kSteel}));
  }
}

TEST(RealPrinter, NoPrintCommandAtAllIsReportedAsADeviceThatIsNotThere) {
  test_support::TempFolder folder;
  SearchPath no_print_command(folder.path(), true);
  platform::PrintQueue queue;
  platform::scripted::ScriptedPc machine(folder.path(), &queue);
  machine.write_file("BRIDGE.PRP", dos_lines({" 1", kSteel}));
  Quendol program(machine.pc());
  machine.type("4p");
  machine.then([&] {
    EXPECT_EQ(machine.screen().row_text(24).substr(0, 47),
              " ERROR:# 68 recovery at line 3010 NOT provided!");
    EXPECT_EQ(machine.screen().row_text(25),
              "There is no print command (lp) on this system    Press ENTER key to continue... ");
  });
  machine.press(kEnter).type("Y");
  program.run(test_support::launch_block());
  EXPECT_TRUE(machine.script_done());
}

}  // namespace
}  // namespace quendol
