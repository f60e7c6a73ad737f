#include <gtest/gtest.h>

#include "common/record_line.h"
#include "quendol/quendol.h"
#include "tests/support/program_run.h"

namespace quendol {
namespace {

using platform::keys::kEnter;
using test_support::dos_lines;
namespace failure = platform::failure;

const std::string kSteel =
    "STEEL    ,   78.5  2.1E+08  8.1E+07       .005      .0001      .0001      .0002 ";
const std::string kAlu =
    "ALU      ,     27    7E+07  2.6E+07       .004      .0001      .0001      .0002 ";
const std::string kFile = dos_lines({" 2", kSteel, kAlu});

class QuendolFailureTest : public ::testing::Test {
 protected:
  void SetUp() override { machine.write_file("BRIDGE.PRP", kFile); }
  int run_quendol() { return program.run(test_support::launch_block()); }
  std::string trimmed(int r) const { return run.trimmed_row(r); }

  test_support::ProgramRun run;
  platform::scripted::ScriptedPc& machine = run.machine;
  Quendol program{machine.pc()};
};

TEST_F(QuendolFailureTest, AWriteProtectedDiskIsRetriedAfterTheDiskPromptForAsLongAsItFails) {
  machine.then([&] { machine.disk().fail_ahead("BRIDGE.PRP", 1, failure::kPermissionDenied, 2); });
  machine.type("9");
  for (int i = 0; i < 2; ++i) {
    machine.then([&] {
      EXPECT_EQ(trimmed(25), " Check DISK drive & write PROTECT!  Press ENTER key to continue...");
    });
    machine.press(kEnter);
  }
  machine.then([&] { EXPECT_EQ(trimmed(25), ""); });
  machine.type("0Y");
  run_quendol();
  EXPECT_TRUE(machine.script_done());
  EXPECT_EQ(machine.file("BRIDGE.PRP"), kFile);
}

TEST_F(QuendolFailureTest, AFullDiskRestartsTheWholeFileWhereverTheWriteStood) {
  // Operations of one save: open, count line, two records, close.
  for (int failing : {1, 3, 5}) {
    test_support::ProgramRun other;
    Quendol quendol(other.machine.pc());
    other.machine.write_file("BRIDGE.PRP", dos_lines({" 2", kAlu, kSteel}));
    other.machine.then(
        [&] { other.machine.disk().fail_ahead("BRIDGE.PRP", failing, failure::kDiskFull); });
    other.machine.type("9");
    other.machine.then([&] {
      EXPECT_EQ(other.trimmed_row(25),
                " Disk FULL!  Put in another disk. Press ENTER key to continue...");
      EXPECT_EQ(other.trimmed_row(10).substr(24), "Wait - Writing Data to Disk");
    });
    other.machine.press(kEnter).type("0Y");
    quendol.run(test_support::launch_block());
    EXPECT_TRUE(other.machine.script_done()) << failing;
    EXPECT_EQ(other.machine.file("BRIDGE.PRP"), dos_lines({" 2", kAlu, kSteel})) << failing;
  }
}

TEST_F(QuendolFailureTest, APrinterOutOfPaperGetsThePrinterPromptAndTheJobGoesThroughOnce) {
  machine.disk().fail("LPT1:", 3, failure::kOutOfPaper);
  machine.type("4p");
  machine.then([&] {
    EXPECT_EQ(trimmed(25), " Check printer for POWER & PAPER!  Press ENTER key to continue...");
  });
  machine.press(kEnter).type("0Y");
  run_quendol();
  ASSERT_EQ(machine.printer().jobs.size(), 1u);
  EXPECT_EQ(machine.printer().jobs[0].find("----------------------------\r\nmember"), 0u);
  EXPECT_EQ(machine.printer().jobs[0].rfind("ALU"), machine.printer().jobs[0].find("ALU"));
}

TEST_F(QuendolFailureTest, OtherFailuresAreReportedByCodeAndStepThenTheFinishDialog) {
  machine.disk().fail("LPT1:", 4, failure::kDeviceFault);
  machine.type("4p");
  machine.then([&] {
    EXPECT_EQ(trimmed(24), " ERROR:# 25 recovery at line 3020 NOT provided!");
    EXPECT_EQ(trimmed(25), std::string(49, ' ') + "Press ENTER key to continue...");
  });
  machine.press(kEnter);
  machine.then([&] { EXPECT_EQ(trimmed(10), std::string(19, ' ') + "QUENDOL has finished."); });
  machine.type("N");
  machine.then([&] { EXPECT_EQ(trimmed(2), std::string(29, ' ') + "QUENDOL  Main Menu"); });
  machine.type("9").type("0Y");
  run_quendol();
  EXPECT_TRUE(machine.printer().jobs.empty());
  EXPECT_EQ(program.records().count(), 2);
  EXPECT_EQ(machine.file("BRIDGE.PRP"), kFile);
}

TEST_F(QuendolFailureTest, AMissingFileAnywhereButAtStartUpIsAFailureLikeAnyOther) {
  machine.disk().fail("BRIDGE.CAT", 1, failure::kFileNotFound);
  machine.type("4d");
  machine.then([&] { EXPECT_EQ(trimmed(24), " ERROR:# 53 recovery at line 3010 NOT provided!"); });
  machine.press(kEnter).type("Y");
  run_quendol();
  EXPECT_TRUE(machine.script_done());
}

TEST_F(QuendolFailureTest, DamagedFilesGoToTheFallbackWithWhatWasRead) {
  struct Case {
    std::string bytes;
    int code;
    int step;
    int records;
  };
  const Case cases[] = {
      {"", 62, 1020, 0},                                            // not even a count line
      {dos_lines({" 3", kSteel}), 62, 1030, 1},                     // ends before its count
      {dos_lines({"three", kSteel}), 13, 1020, 0},                  // the count is no number
      {dos_lines({" 2", kSteel, "TIE, 78.5 2.1E8"}), 62, 1030, 1},  // ends inside a record
  };
  for (const Case& c : cases) {
    test_support::ProgramRun other;
    Quendol quendol(other.machine.pc());
    other.machine.write_file("BRIDGE.PRP", c.bytes);
    other.machine.then([&] {
      EXPECT_EQ(other.trimmed_row(24), " ERROR:# " + std::to_string(c.code) + " recovery at line " +
                                           std::to_string(c.step) + " NOT provided!");
    });
    other.machine.press(kEnter).type("Y");
    quendol.run(test_support::launch_block());
    EXPECT_TRUE(other.machine.script_done());
    EXPECT_EQ(quendol.records().count(), c.records);
  }
}

TEST_F(QuendolFailureTest, AFullDiskWritesTheReportFileAgainFromItsTitleBlock) {
  machine.disk().fail("BRIDGE.CAT", 6, failure::kDiskFull);
  machine.type("4d");
  machine.then([&] {
    EXPECT_EQ(trimmed(25), " Disk FULL!  Put in another disk. Press ENTER key to continue...");
    EXPECT_EQ(trimmed(10).substr(24), "Wait - Writing Data to BRIDGE.CAT");
  });
  machine.press(kEnter).type("0Y");
  run_quendol();
  std::string report = machine.file("BRIDGE.CAT");
  EXPECT_EQ(report.find("member PROPerties"), report.rfind("member PROPerties"));
  EXPECT_EQ(report.substr(report.size() - 82), kAlu.substr(0, 9) + " " + kAlu.substr(10) + "\r\n");
}

}  // namespace
}  // namespace quendol
