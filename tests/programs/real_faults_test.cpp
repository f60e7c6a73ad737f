// The spreadsheet import against a disk that fills up. Mounting needs root; elsewhere the test
// is skipped. The programs against a read-only disk, a full disk and a print command that
// fails are key-flow cases (cases/*/full-disk-*, read-only-disk-*, *print-command*).
#include <unistd.h>

#include <gtest/gtest.h>

#include <sstream>

#include "launcher/exchange_commands.h"
#include "tests/support/example_jobs.h"
#include "tests/support/program_run.h"
#include "tests/support/real_faults.h"

namespace {

namespace fs = std::filesystem;

class RealFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting needs root";
  }
  test_support::ProgramRun run;
};

// An import that fills the disk part way through the job's files writes none of them: the
// mesh file, which still had room, stays as it was too.
TEST_F(RealFaultTest, AnImportThatFillsTheDiskWritesNoneOfTheJobsFiles) {
  test_support::Mount disk(run.folder.path(), "size=64k");
  if (!disk.mounted()) GTEST_SKIP() << "no tmpfs mount here";
  fs::path folder = run.folder.path();
  test_support::copy_example_job(folder);
  std::vector<std::string> before;
  for (const char* name : {"BRIDGE.MSH", "BRIDGE.LDS", "BRIDGE.PRP"}) {
    before.push_back(run.machine.file(name));
  }
  std::string job = (folder / "BRIDGE.JOB").string();
  std::ostringstream exported, errors;
  ASSERT_EQ(launcher::exchange_command(launcher::Exchange::to_csv, job, "", exported, errors), 0);
  // A node moved, so that a mesh file written would differ.
  std::string nodes = run.machine.file("BRIDGE-nodes.csv");
  nodes.replace(nodes.find("1,12,0,6"), 8, "1,12,0,7");
  run.machine.write_file("BRIDGE-nodes.csv", nodes);
  fs::path filler = folder / "filler";
  test_support::fill_up(filler);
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

}  // namespace
