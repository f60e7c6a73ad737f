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

}  // namespace
}  // namespace briskan
