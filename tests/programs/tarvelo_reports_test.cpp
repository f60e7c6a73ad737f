/*
 * Runs the node report (menu key 4) and the member report (8) to the disk, the printer and the
 * screen, and compares each with lines built here. On disk and printer a report is the title
 * block, the column heads and the record lines, joined by dos_lines; on the screen it comes in
 * pages without the title. The keys and screen checks are queued first, and run_tarvelo then adds
 * the closing keys and runs the program, so files and print jobs are examined after it.
 */
#include <gtest/gtest.h>

#include "tarvelo/tarvelo.h"
#include "tests/programs/tarvelo_lines.h"
#include "tests/support/program_run.h"

namespace tarvelo {
namespace {

using platform::keys::kEnter;
using tarvelo_test::kMenuTitle;
using tarvelo_test::member_file_line;
using tarvelo_test::member_record;
using tarvelo_test::mesh_file;
using tarvelo_test::node_file_line;
using tarvelo_test::node_record;
using test_support::dos_lines;

// The last entry is a line feed that is a line of its own in the report. On the screen rows 5 and
// 6 are blank after the four head rows, and the records start at row 7.
const std::vector<std::string> kNodeHeader = {
    "      Node             node            node Movement",
    "     Number     ____Coordinates____   lateral rotation",
    "                x        y        z    x y z   x y z",
    "      ###  +####.## +####.## +####.##  # # #   # # #",
    "\n",
};

const std::vector<std::string> kMemberHeader = {
    "      Member   end Fixity  member    Member",
    "       Nodes     factor     Roll      Type",
    "      beg-end   beg  end   Angle",
    "      ###-###    #    #    ###.##   ---------",
    "\n",
};

// Used for the disk and the printer only; a page on the screen starts with the column heads in row
// 1.
std::vector<std::string> title_block(const std::string& title_line) {
  return {"----------------------------", title_line, "----------------------------", "\n"};
}

// The x value follows the number, 3.5 for node 3, so a record that is missing, doubled or out of
// order shows in the comparison.
std::vector<std::string> nodes(int count) {
  std::vector<std::string> lines;
  for (int n = 1; n <= count; ++n) {
    lines.push_back(node_file_line(std::to_string(n), std::to_string(n) + ".5", "0", "-1"));
  }
  return lines;
}

class TarveloReportTest : public ::testing::Test {
 protected:
  // The job name decides which mesh file is read and where the report goes: JOBS/BRIDGE.JOB leads
  // to JOBS/BRIDGE.MSH and JOBS/BRIDGE.NDS.
  void run_tarvelo(const std::string& job = "BRIDGE.JOB") {
    machine.type("0Y");
    program.run(test_support::launch_block(job));
    EXPECT_TRUE(machine.script_done());
  }
  std::string trimmed(int r) const { return run.trimmed_row(r); }

  test_support::ProgramRun run;
  platform::scripted::ScriptedPc& machine = run.machine;
  Tarvelo program{machine.pc()};
};

TEST_F(TarveloReportTest, TheNodeReportOnDiskNamesTheMeshFileAndListsTheRecordLines) {
  std::filesystem::create_directory(machine.folder() / "JOBS");
  machine.write_file("JOBS/BRIDGE.MSH", mesh_file(nodes(2), {}));
  machine.type("4d");
  run_tarvelo("JOBS/BRIDGE.JOB");
  std::vector<std::string> lines = title_block("nodes in MESH file:         JOBS/BRIDGE.MSH");
  lines.insert(lines.end(), kNodeHeader.begin(), kNodeHeader.end());
  for (const std::string& node : nodes(2)) lines.push_back(node_record(node));
  EXPECT_EQ(machine.file("JOBS/BRIDGE.NDS"), dos_lines(lines));
}

TEST_F(TarveloReportTest, TheMemberReportOfAJobWithoutMembersHoldsItsHeadOnly) {
  // A report of that name is already there. The comparison of the whole file below shows that the
  // new one replaces it and is not added behind it.
  machine.write_file("BRIDGE.MBS", "an older report");
  machine.write_file("BRIDGE.MSH", mesh_file(nodes(2), {}));
  machine.type("8D");
  run_tarvelo();
  std::vector<std::string> lines = title_block("members in MESH file:       BRIDGE.MSH");
  lines.insert(lines.end(), kMemberHeader.begin(), kMemberHeader.end());
  EXPECT_EQ(machine.file("BRIDGE.MBS"), dos_lines(lines));
}

TEST_F(TarveloReportTest, ThePrinterGetsTheMemberReportAsOneJob) {
  // The same member is listed twice on purpose: the report prints records as they stand and does
  // not drop a duplicate.
  const std::string member = member_file_line("1", "2", "HEB200");
  machine.write_file("BRIDGE.MSH", mesh_file(nodes(2), {member, member}));
  machine.type("8p");
  run_tarvelo();
  std::vector<std::string> lines = title_block("members in MESH file:       BRIDGE.MSH");
  lines.insert(lines.end(), kMemberHeader.begin(), kMemberHeader.end());
  lines.push_back(member_record(member));
  lines.push_back(member_record(member));
  ASSERT_EQ(machine.printer().jobs.size(), 1u);
  EXPECT_EQ(machine.printer().jobs[0], dos_lines(lines));
}

TEST_F(TarveloReportTest, TwentyNodesOnTheScreenMakeAPageOfSixteenAndAPageOfFour) {
  const std::vector<std::string> records = nodes(20);
  machine.write_file("BRIDGE.MSH", mesh_file(records, {}));
  // Record n belongs in row 7 + n - first: records 1 to 16 fill rows 7 to 22, and 17 to 20 fill
  // rows 7 to 10. The rows from there to 24 must be blank, so the short second page shows nothing
  // left over from the first.
  auto expect_page = [&](int first, int last, const std::string& prompt) {
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(run.row(r), test_support::line80(kNodeHeader[r - 1]));
    EXPECT_EQ(trimmed(5), "");
    EXPECT_EQ(trimmed(6), "");
    for (int n = first; n <= last; ++n)
      EXPECT_EQ(run.row(7 + n - first), node_record(records[n - 1]));
    for (int r = 7 + last - first + 1; r < 25; ++r) EXPECT_EQ(trimmed(r), "") << r;
    EXPECT_EQ(trimmed(25), prompt);
  };
  machine.type("4s");
  machine.then([&] { expect_page(1, 16, " Press ENTER key to continue..."); });
  machine.press(kEnter);
  machine.then([&] { expect_page(17, 20, " Press ENTER key to return..."); });
  machine.press(kEnter);
  machine.then([&] { EXPECT_EQ(trimmed(2), kMenuTitle); });
  run_tarvelo();
  // A report on the screen leaves no report file behind.
  EXPECT_FALSE(machine.has_file("BRIDGE.NDS"));
}

TEST_F(TarveloReportTest, AnEmptyListOnTheScreenShowsOnlyTheReturnPrompt) {
  // There is no mesh file, so "y" first answers the question whether to continue; "8s" then asks
  // for the member list. Unlike the report on disk, an empty list on the screen has no column
  // heads.
  machine.type("y8s");
  machine.then([&] {
    for (int r = 1; r < 25; ++r) EXPECT_EQ(trimmed(r), "") << r;
    EXPECT_EQ(trimmed(25), " Press ENTER key to return...");
  });
  machine.press(kEnter);
  run_tarvelo();
}

}  // namespace
}  // namespace tarvelo
