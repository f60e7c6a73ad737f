#include <gtest/gtest.h>

#include "briskan/briskan.h"
#include "tests/programs/briskan_lines.h"

namespace briskan {
namespace {

using briskan_test::CaseLines;
using briskan_test::kMember3;
using briskan_test::kNode7;
using briskan_test::load_file;
using briskan_test::member_load_line;
using briskan_test::node_load_line;
using platform::keys::kEnter;
namespace failure = platform::failure;

const std::string kFile = load_file({{{kNode7}, {}, 0}, {{}, {kMember3}, 1}});

class BriskanFailureTest : public ::testing::Test {
 protected:
  void SetUp() override { machine.write_file("BRIDGE.LDS", kFile); }
  int run_briskan() { return program.run(test_support::launch_block()); }
  std::string trimmed(int r) const { return run.trimmed_row(r); }

  test_support::ProgramRun run;
  platform::scripted::ScriptedPc& machine = run.machine;
  Briskan program{machine.pc()};
};

const std::string kDiskFull = " Disk FULL!  Put in another disk. Press ENTER key to continue...";

TEST_F(BriskanFailureTest, AFullDiskStartsTheWholeWriteAgainFromItsWaitNotice) {
  // Operations of one save: open, five lines, close.
  for (int failing : {1, 4, 7}) {
    test_support::ProgramRun other;
    Briskan briskan(other.machine.pc());
    other.machine.write_file("BRIDGE.LDS", kFile);
    other.machine.then(
        [&] { other.machine.disk().fail_ahead("BRIDGE.LDS", failing, failure::kDiskFull); });
    other.machine.type("9");
    other.machine.then([&] {
      EXPECT_EQ(other.trimmed_row(25), kDiskFull);
      EXPECT_EQ(other.trimmed_row(10).substr(24), "Wait - Writing Data to Disk");
      // The restart clears the screen: this mark must go. The opening fails once more.
      other.machine.screen().fast_print(1, 1, "mark");
      other.machine.disk().fail_ahead("BRIDGE.LDS", 1, failure::kDiskFull);
    });
    other.machine.press(kEnter);
    other.machine.then([&] {
      EXPECT_EQ(other.trimmed_row(1), "");
      EXPECT_EQ(other.trimmed_row(10).substr(24), "Wait - Writing Data to Disk");
      EXPECT_EQ(other.trimmed_row(25), kDiskFull);
    });
    other.machine.press(kEnter).type("0Y");
    briskan.run(test_support::launch_block());
    EXPECT_TRUE(other.machine.script_done()) << failing;
    EXPECT_EQ(other.machine.file("BRIDGE.LDS"), kFile) << failing;
    EXPECT_EQ(briskan.cases().case_count(), 2);
  }
}

TEST_F(BriskanFailureTest, AWriteProtectedDiskIsRetriedAfterTheDiskPromptForAsLongAsItFails) {
  machine.then([&] { machine.disk().fail_ahead("BRIDGE.LDS", 3, failure::kPermissionDenied, 2); });
  machine.type("9");
  for (int i = 0; i < 2; ++i) {
    machine.then([&] {
      EXPECT_EQ(trimmed(25), " Check DISK drive & write PROTECT!  Press ENTER key to continue...");
    });
    machine.press(kEnter);
  }
  machine.type("0Y");
  run_briskan();
  EXPECT_TRUE(machine.script_done());
  EXPECT_EQ(machine.file("BRIDGE.LDS"), kFile);
}

TEST_F(BriskanFailureTest, AFailedSaveIsReportedAndLeavesTheFileAndTheLoadsAsTheyWere) {
  machine.then([&] { machine.disk().fail_ahead("BRIDGE.LDS", 3, failure::kDeviceIo); });
  machine.type("9");
  machine.then([&] { EXPECT_EQ(trimmed(24), " ERROR:# 57 recovery at line 2020 NOT provided!"); });
  machine.press(kEnter);
  machine.then([&] { EXPECT_EQ(trimmed(10), std::string(19, ' ') + "BRISKAN has finished."); });
  machine.type("N").type("0Y");
  run_briskan();
  EXPECT_TRUE(machine.script_done());
  EXPECT_EQ(machine.file("BRIDGE.LDS"), kFile);
  EXPECT_EQ(program.cases().slot(1).node_loads.count(), 1);
}

TEST_F(BriskanFailureTest, AFullDiskWritesTheReportFileAgainFromItsTitleBlock) {
  machine.disk().fail("BRIDGE.LC1", 4, failure::kDiskFull);
  machine.type("8d");
  machine.then([&] {
    EXPECT_EQ(trimmed(25), kDiskFull);
    EXPECT_EQ(trimmed(10).substr(24), "Wait - Writing Data to BRIDGE.LC1");
  });
  machine.press(kEnter).type("0Y");
  run_briskan();
  std::string report = machine.file("BRIDGE.LC1");
  EXPECT_EQ(report.find("node LOADs"), report.rfind("node LOADs"));
  EXPECT_EQ(report.find("----------------------------\r\nnode LOADs"), 0u);
}

TEST_F(BriskanFailureTest, APrinterOutOfPaperGetsThePrinterPromptAndTheJobGoesThroughOnce) {
  machine.disk().fail("LPT1:", 3, failure::kOutOfPaper);
  machine.type("8p");
  machine.then([&] {
    EXPECT_EQ(trimmed(25), " Check printer for POWER & PAPER!  Press ENTER key to continue...");
  });
  machine.press(kEnter).type("0Y");
  run_briskan();
  ASSERT_EQ(machine.printer().jobs.size(), 1u);
  EXPECT_EQ(machine.printer().jobs[0].find("node LOADs"), 30u);
}

}  // namespace
}  // namespace briskan
