// volmerik --reorder on jobs in a folder of their own: the one line it prints, its status,
// and the mesh file written in the new order or left alone.
#include "launcher/reorder_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/programs/tarvelo_lines.h"
#include "tests/support/disk_files.h"
#include "tests/support/structures.h"
#include "tests/support/temp_folder.h"
#include "tests/support/volmerik_run.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;
using tarvelo_test::member_file_line;
using tarvelo_test::mesh_file;
using tarvelo_test::node_file_line;

// What one call of the command leaves behind. In these tests the status is 0 when the mesh was
// handled and 2 when it could not be read, reordered or written.
struct Reordered {
  int status;
  std::string output;
  std::string errors;
};

// One job in a temporary folder of its own, so tests do not see each other's files. The folder has
// to stay declared before mesh, whose path is made from it.
struct Job {
  test_support::TempFolder folder;
  fs::path mesh = folder.path() / "BRIDGE.MSH";

  void write(const std::string& bytes) const { test_support::put_bytes(mesh, bytes); }
  // The command is given the name BRIDGE.JOB, though no such file is made; it finds BRIDGE.MSH
  // beside it from the name. With write_it false it may report but must leave the mesh alone.
  Reordered reorder(double seconds, bool write_it) const {
    std::ostringstream output, errors;
    int status =
        reorder_command((folder.path() / "BRIDGE.JOB").string(), seconds, write_it, output, errors);
    return {status, output.str(), errors.str()};
  }
};

const std::string kNode1 = node_file_line("1", "0", "0", "0");
const std::string kNode2 = node_file_line("2", "0", "5", "0");
const std::string kNode5 = node_file_line("5", "5", "5", "0");

TEST(ReorderCommand, PrintsOneLineAndWritesOnlyWhenAsked) {
  Job job;
  // Bandwidth is the largest distance in the order between two nodes that a member joins. With ten
  // nodes 9 is the worst possible: the first and the last are joined.
  const std::string petersen =
      test_support::mesh_file_bytes(test_support::petersen(), test_support::shuffled_order(10));
  job.write(petersen);
  Reordered looked = job.reorder(2, false);
  EXPECT_EQ(looked.output, job.mesh.string() + ": bandwidth 9 -> 5 (proven minimum)\n");
  EXPECT_EQ(looked.errors, "");
  EXPECT_EQ(looked.status, 0);
  EXPECT_EQ(test_support::file_bytes(job.mesh), petersen);

  Reordered written = job.reorder(2, true);
  EXPECT_EQ(written.output, looked.output);
  EXPECT_EQ(written.status, 0);
  std::vector<std::string> before = test_support::lines_of(petersen),
                           after = test_support::lines_of(test_support::file_bytes(job.mesh));
  ASSERT_EQ(after.size(), before.size());
  EXPECT_NE(after, before);
  // Only the ten node lines moved.
  std::sort(before.begin() + 1, before.begin() + 11);
  // Index 0 is the count line and 1 to 10 are the nodes. Sorting these in both files takes their
  // order out of the comparison, while the lines after them are still compared in place.
  std::sort(after.begin() + 1, after.begin() + 11);
  EXPECT_EQ(after, before);

  // The file written is the best order: nothing left to gain, nothing written.
  std::string best = test_support::file_bytes(job.mesh);
  // A second run starts from the order just written, so the report begins at 5 and the bytes must
  // stay the same.
  Reordered again = job.reorder(2, true);
  EXPECT_EQ(again.output, job.mesh.string() + ": bandwidth 5 -> 5 (proven minimum)\n");
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(test_support::file_bytes(job.mesh), best);
}

// Out of time at once: the best candidate order and the bound found without a search.
TEST(ReorderCommand, NoTimeForTheSearchGivesTheLowerBound) {
  Job job;
  job.write(
      test_support::mesh_file_bytes(test_support::grid(10, 10), test_support::shuffled_order(100)));
  Reordered result = job.reorder(0, false);
  // The order found has bandwidth 10 and the bound is 7. As the two do not meet, the line names
  // the bound and does not claim a proven minimum.
  EXPECT_EQ(result.output, job.mesh.string() + ": bandwidth 90 -> 10 (lower bound 7)\n");
  EXPECT_EQ(result.status, 0);
}

TEST(ReorderCommand, AMeshThatCannotBeReadOrReorderedGivesStatusTwoAndWhy) {
  struct Case {
    std::string mesh;  // none: no file
    std::string errors;
  };
  std::vector<Case> cases = {
      {"", ": the file is missing"},
      {" 2 \r\n" + kNode1 + "\r\n",
       ":2: cannot be read: the file ends before its records do (failure 62 at step 1030)"},
      {mesh_file({kNode1, kNode5},
                 {member_file_line("1", "5", "A"), member_file_line("1", "3", "B")}),
       ": cannot be reordered: member 2 names node 3, which no node record has"},
      {mesh_file({kNode1, kNode2, node_file_line("2", "9", "9", "9")},
                 {member_file_line("1", "2", "A")}),
       ": cannot be reordered: node number 2 is on more than one node record"},
  };
  for (const tarvelo_test::AbsentNodeMesh& absent : tarvelo_test::meshes_with_an_absent_node()) {
    cases.push_back({absent.bytes, ": cannot be reordered: member " + absent.member +
                                       " names node " + absent.node +
                                       ", which no node record has"});
  }
  for (const Case& c : cases) {
    Job job;
    if (!c.mesh.empty()) job.write(c.mesh);
    Reordered result = job.reorder(2, true);
    EXPECT_EQ(result.status, 2) << c.errors;
    EXPECT_EQ(result.output, "") << c.errors;
    EXPECT_EQ(result.errors, "volmerik: " + job.mesh.string() + c.errors + "\n");
    if (!c.mesh.empty()) {
      EXPECT_EQ(test_support::file_bytes(job.mesh), c.mesh);
    }
  }
}

TEST(ReorderCommand, NoMembersIsBandwidthZero) {
  Job job;
  // With no members there is no distance to measure, so any order has bandwidth 0 and nothing can
  // be better.
  job.write(mesh_file({kNode1, kNode2}, {}));
  Reordered result = job.reorder(2, true);
  EXPECT_EQ(result.output, job.mesh.string() + ": bandwidth 0 -> 0 (proven minimum)\n");
  EXPECT_EQ(result.status, 0);
}

// What the reader had to change would be filed for good: the new order is reported, and the
// file left as it is. Here the reader keeps 256 of 257 members, each on nodes the file has.
TEST(ReorderCommand, AFileTheReaderChangedIsNotWritten) {
  Job job;
  test_support::Structure path = test_support::path(10);
  while (path.member_count() < 257) path.members.push_back({1, 2});
  std::vector<int> order = test_support::made_order(10);
  std::reverse(order.begin(), order.begin() + 5);
  std::string bytes = test_support::mesh_file_bytes(path, order);
  job.write(bytes);
  Reordered result = job.reorder(2, true);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.output, job.mesh.string() + ": bandwidth 5 -> 1 (proven minimum)\n");
  // The member count stands on the line after the count of nodes and their ten lines.
  EXPECT_EQ(result.errors, "volmerik: " + job.mesh.string() +
                               ":12: Maximum number of members is:  256\n" +
                               "volmerik: " + job.mesh.string() +
                               " is not written: it was not read as it stands\n");
  EXPECT_EQ(test_support::file_bytes(job.mesh), bytes);
}

TEST(ReorderCommand, AFileThatMayNotBeWrittenIsLeftAsItIs) {
  Job job;
  std::string bytes =
      test_support::mesh_file_bytes(test_support::petersen(), test_support::shuffled_order(10));
  job.write(bytes);
  fs::permissions(job.mesh, fs::perms(0444));
  Reordered result = job.reorder(2, true);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.output, job.mesh.string() + ": bandwidth 9 -> 5 (proven minimum)\n");
  // Compares the program name with its colon and blank, 10 characters, the path, and the 19 of "
  // cannot be written:". The reason given after that is not fixed by the test.
  EXPECT_EQ(result.errors.substr(0, 10 + job.mesh.string().size() + 19),
            "volmerik: " + job.mesh.string() + " cannot be written:");
  EXPECT_EQ(test_support::file_bytes(job.mesh), bytes);
}

// The line on a full disk, or on a standard output that is not open (as volmerik's main hands
// it over then): status 2 and why, and no order is filed that the user was not told of.
TEST(ReorderCommand, ALineThatCannotBeWrittenGivesStatusTwoAndFilesNothing) {
  Job job;
  const std::string petersen =
      test_support::mesh_file_bytes(test_support::petersen(), test_support::shuffled_order(10));
  job.write(petersen);
  const std::string path = (job.folder.path() / "BRIDGE.JOB").string();
  std::ofstream full("/dev/full");
  ASSERT_TRUE(full.is_open());
  std::ostringstream errors;
  EXPECT_EQ(reorder_command(path, 2, true, full, errors), 2);
  EXPECT_EQ(errors.str(),
            "volmerik: the reorder's line could not be written: No space left on device\n");
  EXPECT_EQ(test_support::file_bytes(job.mesh), petersen);

  std::ostringstream closed, closed_errors;
  closed.setstate(std::ios::badbit);
  EXPECT_EQ(reorder_command(path, 2, true, closed, closed_errors), 2);
  EXPECT_EQ(closed_errors.str(),
            "volmerik: the reorder's line cannot be written: standard output is not open\n");
  EXPECT_EQ(test_support::file_bytes(job.mesh), petersen);
}

// The real binary on a scattered mesh on which the solver, as a tighter bandwidth is added,
// finds a clause that what it has learnt already rules out, which it would tell of on
// standard output: the line is the only one there.
TEST(ReorderCommand, TheSolverAddsNothingOfItsOwnToTheLine) {
  Job job;
  job.write(test_support::mesh_file_bytes(test_support::scattered(80, 220, 5),
                                          test_support::shuffled_order(80)));
  test_support::Ran ran =
      test_support::run_volmerik(job.folder.path().string(), "--reorder BRIDGE.JOB");
  EXPECT_EQ(std::count(ran.output.begin(), ran.output.end(), '\n'), 1) << ran.output;
  EXPECT_EQ(ran.output.rfind("BRIDGE.MSH: bandwidth ", 0), 0u) << ran.output;
  EXPECT_EQ(ran.status, 0);
}

// The real binary on the sample jobs, with no terminal: the node order of one looked at and
// not written, the other refused for its node number twice, and the command in the help.
TEST(ReorderCommand, TheExampleJobsFromTheCommandLineWithoutATerminal) {
  using test_support::Ran;
  using test_support::run_volmerik;
  Ran reorder = run_volmerik(SUITE_EXAMPLES, "--reorder PORTAL.JOB --seconds 10");
  EXPECT_EQ(reorder.output, "PORTAL.MSH: bandwidth 9 -> 3 (proven minimum)\n");
  EXPECT_EQ(reorder.status, 0);
  Ran refused = run_volmerik(SUITE_EXAMPLES, "--reorder SHED.JOB --write");
  EXPECT_EQ(refused.output,
            "volmerik: SHED.MSH: cannot be reordered: node number 5 is on more than one node "
            "record\n");
  EXPECT_EQ(refused.status, 2);

  const std::string help = run_volmerik(SUITE_EXAMPLES, "--help").output;
  EXPECT_NE(help.find("volmerik --reorder JOB [--seconds S] [--write]\n"), std::string::npos)
      << help;
}

}  // namespace
}  // namespace launcher
