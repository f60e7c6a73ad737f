#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/record_line.h"
#include "tarvelo/bandwidth/bandwidth.h"
#include "tarvelo/bandwidth/bandwidth_dialog.h"
#include "tarvelo/tarvelo.h"
#include "tests/programs/tarvelo_lines.h"
#include "tests/support/program_run.h"

namespace tarvelo {
namespace {

using platform::Key;
using platform::keys::kEnter;
using tarvelo_test::kMenuTitle;
using tarvelo_test::member_file_line;
using tarvelo_test::member_record;
using tarvelo_test::mesh_file;
using tarvelo_test::node_file_line;
using tarvelo_test::node_record;
using test_support::line80;

// Three nodes whose records stand as 1, 3, 2, joined 1-2 and 2-3: bandwidth 2. One step
// pulls node 1 and node 2 together (sequence 3, 2, 1) and leaves bandwidth 1.
const std::string kNode1 = node_file_line("1", "0", "0", "0", "111111");
const std::string kNode3 = node_file_line("3", "10.5", "-2.25", "0", "000111");
const std::string kNode2 = node_file_line("2", "5", "4", "1.2E-07", "100000");
const std::string kMember12 = member_file_line("1", "2", "HEB200", "10", "90");
const std::string kMember23 = member_file_line("2", "3", "IPE300", "01", "-22.5");
const std::string kThreeNodes = mesh_file({kNode1, kNode3, kNode2}, {kMember12, kMember23});
// The same nodes in the order of their numbers: bandwidth 1.
const std::string kChain = mesh_file({kNode1, kNode2, kNode3}, {kMember12, kMember23});

const std::string kIndent(20, ' ');

class BandwidthDialogTest : public ::testing::Test {
 protected:
  void run_tarvelo(const std::string& bytes) {
    machine.write_file("BRIDGE.MSH", bytes);
    machine.type("0Y");
    program.run(test_support::launch_block("BRIDGE.JOB"));
    EXPECT_TRUE(machine.script_done());
  }
  // The keys that open the dialog and answer its target prompt.
  void target(const std::string& reply) { machine.type("m" + reply).press(kEnter); }
  std::string node(int n) const {
    return std::string(common::line_text(program.mesh().nodes.record(static_cast<std::size_t>(n))));
  }
  std::string member(int m) const {
    return std::string(
        common::line_text(program.mesh().members.record(static_cast<std::size_t>(m))));
  }
  std::string trimmed(int r) const { return run.trimmed_row(r); }
  void expect_cursor(int row, int column) const {
    EXPECT_EQ(machine.screen().cursor_row(), row);
    EXPECT_EQ(machine.screen().cursor_column(), column);
  }
  // The rows given, every other row blank.
  void expect_screen(const std::map<int, std::string>& rows) const {
    for (int r = 1; r <= 25; ++r) {
      auto given = rows.find(r);
      EXPECT_EQ(trimmed(r), given == rows.end() ? "" : given->second) << "row " << r;
    }
  }
  void expect_menu() const { EXPECT_EQ(trimmed(2), kMenuTitle); }
  void expect_records(const std::vector<std::string>& nodes,
                      const std::vector<std::string>& members) const {
    ASSERT_EQ(program.mesh().nodes.count(), static_cast<int>(nodes.size()));
    ASSERT_EQ(program.mesh().members.count(), static_cast<int>(members.size()));
    for (std::size_t n = 0; n < nodes.size(); ++n) {
      EXPECT_EQ(node(static_cast<int>(n) + 1), node_record(nodes[n])) << "node line " << n + 1;
    }
    for (std::size_t m = 0; m < members.size(); ++m) {
      EXPECT_EQ(member(static_cast<int>(m) + 1), member_record(members[m]))
          << "member line " << m + 1;
    }
  }
  void expect_identity_write_order() {
    NodeList identity{};
    fill_identity(identity, kNodeLimit);
    EXPECT_EQ(program.write_order(), identity);
  }

  test_support::ProgramRun run;
  platform::scripted::ScriptedPc& machine = run.machine;
  Tarvelo program{machine.pc()};
};

const std::string kOriginalRow = kIndent + " Original node bandwidth =    2";
const std::string kPromptText = "   Target node bandwidth = ";
const std::string kPassTitle = kIndent + " Node Bandwidth";
const std::string kAnotherPass = kIndent + "Another Pass? Y/N";
const std::string kResequence = kIndent + "Resequence Nodes? Y/N";

TEST_F(BandwidthDialogTest, ShowsBothScreensRowForRowAndPassesAgainOnAnyKeyButN) {
  machine.type("m");
  machine.then([&] {
    expect_screen({{8, kOriginalRow}, {10, kIndent + "   Target node bandwidth ="}});
    EXPECT_EQ(run.row(10), line80(kIndent + kPromptText));
    EXPECT_EQ(run.row(8), line80(kOriginalRow));
    expect_cursor(10, 48);
  });
  machine.type("-5").press(kEnter);
  // Step 1 shows 2 and moves; step 2 shows 1 with the minimum one step behind, and stops.
  machine.then([&] {
    expect_screen({{8, kPassTitle},
                   {10, kIndent + "  Original =    2    Target =    0"},
                   {12, kIndent + "   Current =    1   Minimum =    2"},
                   {14, kAnotherPass}});
    EXPECT_EQ(run.row(8), line80(kIndent + " Node Bandwidth "));
    EXPECT_EQ(run.row(14), line80(kAnotherPass + " "));
    expect_cursor(14, 39);
  });
  machine.press(platform::keys::function(1));
  machine.then([&] {
    EXPECT_EQ(trimmed(12), kIndent + "   Current =    1   Minimum =    1");
    EXPECT_EQ(trimmed(14), kAnotherPass);
    EXPECT_EQ(trimmed(16), "");
  });
  machine.type("y");
  machine.then([&] { EXPECT_EQ(trimmed(16), ""); });
  machine.type("n");
  machine.then([&] {
    expect_screen({{8, kPassTitle},
                   {10, kIndent + "  Original =    2    Target =    0"},
                   {12, kIndent + "   Current =    1   Minimum =    1"},
                   {14, kAnotherPass},
                   {16, kResequence}});
    EXPECT_EQ(run.row(16), line80(kResequence + " "));
    expect_cursor(16, 43);
  });
  machine.type("N");
  machine.then([&] { expect_menu(); });
  run_tarvelo(kThreeNodes);
  EXPECT_EQ(machine.file("BRIDGE.MSH"), kThreeNodes);
  expect_records({kNode1, kNode3, kNode2}, {kMember12, kMember23});
  expect_identity_write_order();
}

TEST(BandwidthDialogDecline, AnyKeyButYesLeavesTheFileAndTheRecordsAsTheyWere) {
  for (Key key : {Key::character('N'), Key::character('n'), kEnter, platform::keys::kEscape,
                  platform::keys::function(1), Key::character('1')}) {
    test_support::ProgramRun run;
    Tarvelo program(run.machine.pc());
    run.machine.write_file("BRIDGE.MSH", kThreeNodes);
    run.machine.type("m0").press(kEnter).type("yyyn").press(key);
    run.machine.then([&] { EXPECT_EQ(run.trimmed_row(2), kMenuTitle); });
    // Filing now writes the order as read.
    run.machine.type("90Y");
    program.run(test_support::launch_block("BRIDGE.JOB"));
    EXPECT_TRUE(run.machine.script_done()) << key.code;
    EXPECT_EQ(run.machine.file("BRIDGE.MSH"), kThreeNodes) << key.code;
    EXPECT_EQ(common::line_text(program.mesh().nodes.record(2)), node_record(kNode3));
  }
}

TEST_F(BandwidthDialogTest, ATargetNotBelowTheOriginalGoesBackToTheMenuAtOnce) {
  for (const char* reply : {"2", "7", "32767"}) {
    target(reply);
    machine.then([&] { expect_menu(); });
  }
  run_tarvelo(kThreeNodes);
  EXPECT_EQ(machine.file("BRIDGE.MSH"), kThreeNodes);
  expect_records({kNode1, kNode3, kNode2}, {kMember12, kMember23});
  expect_identity_write_order();
}

TEST_F(BandwidthDialogTest, BandwidthOneWithTargetZeroAsksForAnotherPassAtOnce) {
  target("0");
  machine.then([&] {
    EXPECT_EQ(trimmed(10), kIndent + "  Original =    1    Target =    0");
    EXPECT_EQ(trimmed(12), kIndent + "   Current =    1   Minimum =    1");
    EXPECT_EQ(trimmed(14), kAnotherPass);
    EXPECT_EQ(trimmed(16), "");
  });
  machine.type("n");
  machine.then([&] { EXPECT_EQ(trimmed(16), kResequence); });
  // Nothing moved: the file is written in the order as read.
  machine.type("Y");
  machine.then([&] { expect_menu(); });
  run_tarvelo(kChain);
  EXPECT_EQ(machine.file("BRIDGE.MSH"), kChain);
  expect_records({kNode1, kNode2, kNode3}, {kMember12, kMember23});
}

TEST_F(BandwidthDialogTest, YesWritesTheNodesInTheNewSequenceAndReadsThemBack) {
  target("0");
  machine.type("nY");
  machine.then([&] { expect_menu(); });
  run_tarvelo(kThreeNodes);
  EXPECT_EQ(machine.file("BRIDGE.MSH"),
            mesh_file({kNode3, kNode2, kNode1}, {kMember12, kMember23}));
  expect_records({kNode3, kNode2, kNode1}, {kMember12, kMember23});
  expect_identity_write_order();
  BandwidthLists lists;
  fill_lists(lists, program.mesh().nodes, program.mesh().members);
  EXPECT_EQ(measure(lists).bandwidth, 1);
}

TEST_F(BandwidthDialogTest, ReachingTheTargetGoesStraightToTheResequenceQuestion) {
  target("1");
  machine.then([&] {
    EXPECT_EQ(trimmed(10), kIndent + "  Original =    2    Target =    1");
    EXPECT_EQ(trimmed(12), kIndent + "   Current =    1   Minimum =    2");
    EXPECT_EQ(trimmed(14), "");
    EXPECT_EQ(trimmed(16), kResequence);
  });
  machine.type("y");
  run_tarvelo(kThreeNodes);
  EXPECT_EQ(machine.file("BRIDGE.MSH"),
            mesh_file({kNode3, kNode2, kNode1}, {kMember12, kMember23}));
}

TEST_F(BandwidthDialogTest, ARefusedReplyIsAskedForAgainAndTheListScrolls) {
  machine.type("m");
  for (const char* reply : {"", "abc", "1.5", "7A", "3 4", "99999", "x", "x"}) {
    machine.type(reply).press(kEnter);
  }
  // The eighth refusal's "Redo from start" ended the last row, so everything moved up one.
  const std::string prompt = "   Target node bandwidth =";
  const std::string redo = "Redo from start";
  machine.then([&] {
    expect_screen({{7, kOriginalRow},
                   {9, kIndent + prompt},
                   {10, redo},
                   {11, prompt + " abc"},
                   {12, redo},
                   {13, prompt + " 1.5"},
                   {14, redo},
                   {15, prompt + " 7A"},
                   {16, redo},
                   {17, prompt + " 3 4"},
                   {18, redo},
                   {19, prompt + " 99999"},
                   {20, redo},
                   {21, prompt + " x"},
                   {22, redo},
                   {23, prompt + " x"},
                   {24, redo},
                   {25, prompt}});
    EXPECT_EQ(run.row(25), line80(kPromptText));
    expect_cursor(25, 28);
  });
  machine.type(" +1 ").press(kEnter);
  machine.then([&] { EXPECT_EQ(trimmed(10), kIndent + "  Original =    2    Target =    1"); });
  machine.type("n");
  run_tarvelo(kThreeNodes);
  EXPECT_EQ(machine.file("BRIDGE.MSH"), kThreeNodes);
}

TEST(BandwidthDialogTarget, AReplyCountsWhenItIsOneWholeNumber) {
  struct Case {
    const char* reply;
    std::optional<int> target;
  };
  const Case cases[] = {
      {"7", 7},     {" -5 ", -5},  {"+3", 3},        {"007", 7},         {"2.0", 2},
      {"1E1", 10},  {"-0", 0},     {"32767", 32767}, {"-32768", -32768}, {"", {}},
      {"   ", {}},  {"abc", {}},   {"1.5", {}},      {"-.5", {}},        {"7A", {}},
      {"3 4", {}},  {"32768", {}}, {"-32769", {}},   {"--1", {}},        {".", {}},
      {"&H10", {}}, {"1E999", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(target_reply(c.reply), c.target) << c.reply;
}

TEST(BandwidthDialogNotices, NothingToMinimizeIsSaidInOneLineUntilAKey) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string line;
  };
  const Case cases[] = {
      {"no nodes", test_support::dos_lines({" 0 ", " 1 ", kMember12}),
       "No node records - nothing to minimize.  Press ANY key"},
      {"no members", mesh_file({kNode1, kNode2}, {}),
       "No member records - nothing to minimize.  Press ANY key"},
      // Node 2 lies between nodes 1 and 3 but stands in no node record.
      {"absent node",
       mesh_file({kNode1, kNode3}, {member_file_line("1", "3", "HEB200"), kMember23}),
       "Member   2 - Node Number   2 NOT in file!  Press ANY key"},
  };
  for (const Case& c : cases) {
    test_support::ProgramRun run;
    Tarvelo program(run.machine.pc());
    run.machine.write_file("BRIDGE.MSH", c.bytes);
    run.machine.type("m");
    run.machine.then([&] {
      for (int r = 1; r <= 25; ++r) {
        EXPECT_EQ(run.row(r), r == 10 ? line80(kIndent + c.line) : line80("")) << c.what << r;
      }
    });
    run.machine.press(platform::keys::function(10));
    run.machine.then([&] { EXPECT_EQ(run.trimmed_row(2), kMenuTitle) << c.what; });
    run.machine.type("0Y");
    program.run(test_support::launch_block("BRIDGE.JOB"));
    EXPECT_TRUE(run.machine.script_done()) << c.what;
    EXPECT_EQ(run.machine.file("BRIDGE.MSH"), c.bytes) << c.what;
  }
}

TEST_F(BandwidthDialogTest, AFailedWriteOfTheNewOrderLeavesTheOrderAsReadForTheNextSave) {
  target("0");
  machine.type("n");
  machine.then([&] { machine.disk().fail_ahead("BRIDGE.MSH", 1, platform::failure::kDeviceIo); });
  machine.type("Y");
  machine.then([&] { EXPECT_EQ(trimmed(24), " ERROR:# 57 recovery at line 2010 NOT provided!"); });
  machine.press(kEnter).type("N");
  machine.then([&] { expect_menu(); });
  machine.type("9");
  run_tarvelo(kThreeNodes);
  EXPECT_EQ(machine.file("BRIDGE.MSH"), kThreeNodes);
  expect_records({kNode1, kNode3, kNode2}, {kMember12, kMember23});
}

std::string example_mesh() {
  std::ifstream file(std::string(SUITE_EXAMPLES) + "/PORTAL.MSH", std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The file's lines between the node count line and the member count line.
std::vector<std::string> node_section(const std::string& bytes, int count) {
  std::vector<std::string> lines;
  std::size_t at = bytes.find("\r\n") + 2;
  for (int n = 0; n < count; ++n) {
    std::size_t end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// The sample job is numbered without a system: the pass with target 0 brings it from 9 to 3.
TEST_F(BandwidthDialogTest, ThePortalFrameGoesFromBandwidthNineToThree) {
  const std::string bytes = example_mesh();
  ASSERT_FALSE(bytes.empty());
  machine.write_file("PORTAL.MSH", bytes);
  target("0");
  machine.then([&] {
    EXPECT_EQ(trimmed(10), kIndent + "  Original =    9    Target =    0");
    EXPECT_EQ(trimmed(12), kIndent + "   Current =    3   Minimum =    3");
    EXPECT_EQ(trimmed(14), kAnotherPass);
  });
  machine.type("n");
  machine.then([&] { EXPECT_EQ(trimmed(16), kResequence); });
  machine.type("Y0Y");
  program.run(test_support::launch_block("PORTAL.JOB"));
  EXPECT_TRUE(machine.script_done());
  ASSERT_EQ(program.mesh().nodes.count(), 10);
  ASSERT_EQ(program.mesh().members.count(), 15);
  BandwidthLists lists;
  fill_lists(lists, program.mesh().nodes, program.mesh().members);
  EXPECT_EQ(measure(lists).bandwidth, 3);

  const std::string resequenced = machine.file("PORTAL.MSH");
  std::vector<std::string> nodes = node_section(resequenced, 10);
  std::string numbers;
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(node(n), node_record(nodes[n - 1])) << n;
    numbers += nodes[n - 1].substr(0, 3);
  }
  EXPECT_EQ(numbers, "  2  3  4  5  6  7  8  1 10  9");
  std::vector<std::string> as_read = node_section(bytes, 10);
  std::sort(nodes.begin(), nodes.end());
  std::sort(as_read.begin(), as_read.end());
  EXPECT_EQ(nodes, as_read);
  EXPECT_EQ(resequenced.substr(resequenced.find("\r\n 15 \r\n")),
            bytes.substr(bytes.find("\r\n 15 \r\n")));
}

}  // namespace
}  // namespace tarvelo
