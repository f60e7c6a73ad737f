#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tarvelo/bandwidth/bandwidth.h"
#include "tarvelo/tarvelo.h"
#include "tests/programs/tarvelo_lines.h"
#include "tests/support/program_run.h"

namespace tarvelo {
namespace {

std::string example_file(const std::string& name) {
  std::filesystem::path examples =
      std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "examples";
  std::ifstream file(examples / name, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The sample job: a portal frame whose node records are numbered around the building, so
// that the second frame's nodes stand far from the first frame's in the sequence.
TEST(TarveloExample, ThePortalFrameChecksCleanAndIsFiledByteForByte) {
  const std::string bytes = example_file("PORTAL.MSH");
  ASSERT_FALSE(bytes.empty());
  test_support::ProgramRun run;
  Tarvelo tarvelo(run.machine.pc());
  run.machine.write_file("PORTAL.MSH", bytes);
  for (const char* key : {"1", "5"}) {
    tarvelo_test::edit_unchanged(run.machine, key);
    run.machine.then([&] { EXPECT_EQ(run.trimmed_row(2), tarvelo_test::kMenuTitle) << key; });
  }
  run.machine.type("90Y");
  tarvelo.run(test_support::launch_block("PORTAL.JOB"));
  EXPECT_TRUE(run.machine.script_done());
  EXPECT_EQ(tarvelo.mesh().nodes.count(), 10);
  EXPECT_EQ(tarvelo.mesh().members.count(), 15);
  EXPECT_EQ(run.machine.file("PORTAL.MSH"), bytes);

  BandwidthLists lists;
  ASSERT_EQ(fill_lists(lists, tarvelo.mesh().nodes, tarvelo.mesh().members), FillResult::filled);
  EXPECT_EQ(measure(lists).bandwidth, 9);
}

}  // namespace
}  // namespace tarvelo
