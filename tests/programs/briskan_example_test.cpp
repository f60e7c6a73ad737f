#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "briskan/briskan.h"
#include "tests/support/program_run.h"

namespace briskan {
namespace {

std::string example_file(const std::string& name) {
  std::ifstream file(std::filesystem::path(SUITE_EXAMPLES) / name, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The sample job's loads: dead load with the members' weight, and wind, on the portal frame.
TEST(BriskanExample, ThePortalLoadsCheckCleanInBothCasesAndAreFiledByteForByte) {
  const std::string bytes = example_file("PORTAL.LDS");
  ASSERT_FALSE(bytes.empty());
  test_support::ProgramRun run;
  Briskan briskan(run.machine.pc());
  run.machine.write_file("PORTAL.LDS", bytes);
  for (const char* load_case : {"1", "2"}) {
    run.machine.type("m").type(load_case);
    for (const char* key : {"1", "5"}) {
      run.machine.type(key).press(platform::keys::function(2));
      // A clean check returns to the menu without a key wait.
      run.machine.then([&run, load_case, key] {
        EXPECT_EQ(run.trimmed_row(2).substr(10, 34),
                  "BRISKAN  Main Menu - Load Case # " + std::string(load_case))
            << key;
      });
    }
  }
  run.machine.type("90Y");
  briskan.run(test_support::launch_block("PORTAL.JOB"));
  EXPECT_TRUE(run.machine.script_done());
  const LoadCaseSet& cases = briskan.cases();
  ASSERT_EQ(cases.case_count(), 2);
  EXPECT_NE(cases.slot(1).members_weight, 0);
  EXPECT_EQ(cases.slot(2).members_weight, 0);
  EXPECT_EQ(cases.slot(2).member_loads.count(), 5);
  EXPECT_EQ(run.machine.file("PORTAL.LDS"), bytes);
}

}  // namespace
}  // namespace briskan
