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

}  // namespace
}  // namespace quendol
