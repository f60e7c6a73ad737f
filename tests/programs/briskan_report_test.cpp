/*
 * Reports load case 2 to the disk, the printer and the screen and compares the output with text
 * put together from header lines and hand-built records. with_case_two writes the file and queues
 * the keys up to the choice of destination, the test adds the destination and its callbacks, and
 * finish queues the last keys and runs the program. Whatever is checked on the finished report
 * must come after finish. Node loads come before member loads, and a section without records is
 * left out.
 */
#include <gtest/gtest.h>

#include "briskan/briskan.h"
#include "tests/programs/briskan_lines.h"

namespace briskan {
namespace {

using briskan_test::CaseLines;
using briskan_test::load_file;
using briskan_test::member_load_line;
using briskan_test::member_load_record;
using briskan_test::node_load_line;
using briskan_test::node_load_record;
using platform::keys::kEnter;
using test_support::dos_lines;

// The last entry is the spacer line before the records. The member header has none, so its test
// adds one.
const std::vector<std::string> kNodeHeader = {
    "  Node       _____applied Forces______           _____applied Moments_____",
    " Number      x           y           z           x           y           z",
    "  ###   +#.####E+## +#.####E+## +#.####E+## +#.####E+## +#.####E+## +#.####E+##", " "};
const std::vector<std::string> kMemberHeader = {
    "Member         Linearly             XA,YA,ZA  A = Actual length",
    " Nodes     Distributed Load         XP,YP,ZP  P = Projected length",
    "beg-end     beg    -    end      or XL,YL,ZL  L = Local coordinates",
    "### ### +#.####E+## +#.####E+##        -- "};

std::vector<std::string> node_loads(int count) {
  std::vector<std::string> lines;
  // Each load has its own node number, so a record on the wrong row or page does not match.
  for (int i = 1; i <= count; ++i) lines.push_back(node_load_line(std::to_string(i), {"-10.5"}));
  return lines;
}

std::vector<std::string> member_loads(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) {
    lines.push_back(member_load_line(std::to_string(i), std::to_string(i + 1), "2", "3", "YP"));
  }
  return lines;
}

// Case 2 of the job holds the loads; the report of it runs with the keys given.
class BriskanReport : public ::testing::Test {
 protected:
  // The "8" opens the choice of destination, so the next key queued has to be "d", "p" or "s".
  void with_case_two(const CaseLines& loads) {
    machine.write_file("BRIDGE.LDS", load_file({{node_loads(1), {}, 0}, loads}));
    machine.type("m2").type("8");
  }
  // This has to be the last step of a script: it runs the program, and keys queued later would not
  // be played.
  void finish() {
    machine.type("0Y");
    program.run(test_support::launch_block());
    EXPECT_TRUE(machine.script_done());
  }
  std::string trimmed(int r) const { return run.trimmed_row(r); }

  test_support::ProgramRun run;
  platform::scripted::ScriptedPc& machine = run.machine;
  Briskan program{machine.pc()};
};

std::vector<std::string> title_block(const std::string& title) {
  // The fourth entry is a line that itself holds a line feed, which is part of the expected bytes.
  // Both titles are padded to 28 characters, so the file name starts in the same column in either
  // section.
  return {"----------------------------", title + "BRIDGE.LDS", "----------------------------",
          "\n", "    Load Case # 2 "};
}

TEST_F(BriskanReport, OnDiskEachSectionHasItsTitleBlockAndHeaderLinesThenItsRecords) {
  with_case_two({node_loads(17), member_loads(3), 1});
  machine.type("d");
  machine.then([&] { EXPECT_EQ(trimmed(2).substr(10, 34), "BRISKAN  Main Menu - Load Case # 2"); });
  finish();
  std::vector<std::string> lines = title_block("node LOADs in file:         ");
  lines.insert(lines.end(), kNodeHeader.begin(), kNodeHeader.end());
  // All 17 records follow one header here. The division into pages applies to the screen.
  for (const std::string& load : node_loads(17)) lines.push_back(node_load_record(load));
  std::vector<std::string> members = title_block("member LOADs in file:       ");
  lines.insert(lines.end(), members.begin(), members.end());
  lines.insert(lines.end(), kMemberHeader.begin(), kMemberHeader.end());
  lines.push_back(" ");
  for (const std::string& load : member_loads(3)) lines.push_back(member_load_record(load));
  EXPECT_EQ(machine.file("BRIDGE.LC2"), dos_lines(lines));
  EXPECT_EQ(machine.file("BRIDGE.LC2").find("node LOADs in file: " + std::string(8, ' ') + "B"),
            30u);
}

TEST_F(BriskanReport, ThePrinterGetsBothSectionsAsOneJob) {
  with_case_two({node_loads(2), member_loads(1), 0});
  machine.type("p");
  finish();
  // A job for each section would make this 2. The member record is then looked for in the same job
  // that begins with the node title.
  ASSERT_EQ(machine.printer().jobs.size(), 1u);
  const std::string& job = machine.printer().jobs[0];
  EXPECT_EQ(job.find("----------------------------\r\nnode LOADs"), 0u);
  EXPECT_NE(job.find(member_load_record(member_loads(1)[0])), std::string::npos);
}

TEST_F(BriskanReport, OnTheScreenSeventeenNodeLoadsAndThreeMemberLoadsMakeThreePages) {
  with_case_two({node_loads(17), member_loads(3), 2});
  machine.type("s");
  machine.then([&] {
    EXPECT_EQ(trimmed(1), "    Load Case # 2");
    EXPECT_EQ(trimmed(2), kNodeHeader[0]);
    // The node records fill rows 6 to 21, 16 to a page, so record 17 goes to a second page.
    EXPECT_EQ(run.row(6), node_load_record(node_loads(17)[0]));
    EXPECT_EQ(run.row(21), node_load_record(node_loads(17)[15]));
    EXPECT_EQ(trimmed(25), " Press ENTER key to continue...");
  });
  machine.press(kEnter);
  machine.then([&] {
    EXPECT_EQ(run.row(6), node_load_record(node_loads(17)[16]));
    // The blank row 7 shows that the second page starts on a cleared screen, with no records of
    // the first page below its own.
    EXPECT_EQ(trimmed(7), "");
    EXPECT_EQ(trimmed(25), " Press ENTER key to continue...");
  });
  machine.press(kEnter);
  machine.then([&] {
    EXPECT_EQ(trimmed(1), "    Load Case # 2  Members' weight INCLUDED");
    EXPECT_EQ(trimmed(5), "### ### +#.####E+## +#.####E+##        --");
    EXPECT_EQ(trimmed(6), "");
    // The member header takes rows 2 to 5 and the spacer row 6, so the records begin in row 7, one
    // row lower than on a node page.
    EXPECT_EQ(run.row(7), member_load_record(member_loads(3)[0]));
    EXPECT_EQ(run.row(9), member_load_record(member_loads(3)[2]));
    // The last page has another prompt, which tells the user that the report is over.
    EXPECT_EQ(trimmed(25), " Press ENTER key to return...");
  });
  machine.press(kEnter);
  finish();
  EXPECT_FALSE(machine.has_file("BRIDGE.LC2"));
}

TEST_F(BriskanReport, SixteenNodeLoadsOnTheScreenMakeOnePageThenTheReturnPrompt) {
  with_case_two({node_loads(16), {}, 0});
  machine.type("s");
  machine.then([&] {
    EXPECT_EQ(run.row(21), node_load_record(node_loads(16)[15]));
    // Sixteen loads fill the page exactly. The return prompt comes at once, with no second page
    // that has nothing but a header.
    EXPECT_EQ(trimmed(25), " Press ENTER key to return...");
  });
  machine.press(kEnter);
  // Seven keys are typed, "m", "2", "8", "s", Enter, "0" and "Y", and each one answers one wait. A
  // needless prompt would have raised the count.
  finish();
  // Menu, dialog, menu, chooser, one page, menu, finish.
  EXPECT_EQ(machine.waits().size(), 7u);
}

TEST_F(BriskanReport, MemberLoadsAloneBeginTheReportWithoutAPromptBeforeThem) {
  with_case_two({{}, member_loads(1), 0});
  machine.type("s");
  machine.then([&] {
    EXPECT_EQ(trimmed(1), "    Load Case # 2  Members' weight IGNORED");
    EXPECT_EQ(trimmed(25), " Press ENTER key to return...");
  });
  // The same case is reported to disk next, to show that the file too begins with the member title
  // when there are no node loads.
  machine.press(kEnter).type("8d");
  finish();
  std::string report = machine.file("BRIDGE.LC2");
  EXPECT_EQ(report.find("----------------------------\r\nmember LOADs in file:       BRIDGE.LDS"),
            0u);
}

TEST_F(BriskanReport, ACaseWithoutRecordsGivesAnEmptyFileNothingPrintedAndOnlyThePrompt) {
  // A third case, added and empty, is reported to each destination.
  machine.write_file("BRIDGE.LDS", load_file({{node_loads(1), {}, 0}}));
  // "a" adds the empty case and makes it the current one. The reports to disk and printer return
  // to the menu without a key, so the next "8" can follow directly.
  machine.type("a8d").type("8p").type("8s");
  machine.then([&] {
    for (int r = 1; r < 25; ++r) EXPECT_EQ(trimmed(r), "") << r;
    EXPECT_EQ(trimmed(25), " Press ENTER key to return...");
  });
  machine.press(kEnter);
  finish();
  // The two checks together mean that the file was created and that nothing was written to it.
  EXPECT_TRUE(machine.has_file("BRIDGE.LC2"));
  EXPECT_EQ(machine.file("BRIDGE.LC2"), "");
  EXPECT_TRUE(machine.printer().jobs.empty());
}

}  // namespace
}  // namespace briskan
