// The main menu's "r" on the scripted PC: the search on the screen, the picture of the node
// adjacency, and the mesh file written in the new order or left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tarvelo/bandwidth/bandwidth.h"
#include "tarvelo/reorder/adjacency_picture.h"
#include "tarvelo/reorder/node_graph.h"
#include "tarvelo/reorder/reorder_search.h"
#include "tarvelo/tarvelo.h"
#include "tests/programs/tarvelo_lines.h"
#include "tests/support/disk_files.h"
#include "tests/support/program_run.h"
#include "tests/support/structures.h"

namespace tarvelo {
namespace {

using platform::Key;
using platform::keys::kEscape;
using tarvelo_test::kMenuTitle;
using test_support::Structure;

const std::string kIndent(20, ' ');

// A dialog row: its label from column 21, its number in the four columns from 45.
std::string figure_row(const std::string& label, int value) {
  // The indent, the 24 columns of the label and the four of the number make 48 columns, so text
  // added after a figure row, such as "  RCM", starts at column 49. The number is right-aligned: 9
  // stands in column 48 behind three blanks.
  return kIndent + test_support::left(label, 24) + test_support::right(std::to_string(value), 4);
}

class ReorderDialogTest : public ::testing::Test {
 protected:
  // Keeps the bytes in "written" as well as on the disk, because the later checks compare the file
  // with what it was before the run.
  void write_mesh(const Structure& structure, const std::vector<int>& order) {
    written = test_support::mesh_file_bytes(structure, order);
    machine.write_file("BRIDGE.MSH", written);
  }
  // Adds the keys that leave the main menu and answer its finish dialog, then runs the program to
  // its end. Call it after all other keys and checks are queued; script_done then shows that the
  // program used the whole script and did not end early.
  void run_tarvelo() {
    machine.type("0Y");
    program.run(test_support::launch_block("BRIDGE.JOB"));
    EXPECT_TRUE(machine.script_done());
  }
  std::string trimmed(int r) const { return run.trimmed_row(r); }
  void expect_rows(const std::map<int, std::string>& rows) const {
    for (auto [r, text] : rows) EXPECT_EQ(trimmed(r), text) << "row " << r;
  }
  // The bandwidth of the node records as they now stand.
  int records_bandwidth() const {
    // Measured from the program's records in memory and not from the file, so a test that also
    // checks the file shows that both follow the same order.
    BandwidthLists lists;
    fill_lists(lists, program.mesh().nodes, program.mesh().members);
    return measure(lists).bandwidth;
  }
  // The file as written first but for the order of its node lines.
  void expect_only_node_lines_moved(int nodes) const {
    std::vector<std::string> before = test_support::lines_of(written),
                             after = test_support::lines_of(machine.file("BRIDGE.MSH"));
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0], before[0]);
    auto first = static_cast<std::ptrdiff_t>(1), end = static_cast<std::ptrdiff_t>(1 + nodes);
    // The node lines must really have changed places; without this check a file left alone would
    // pass as well.
    EXPECT_NE(std::vector<std::string>(after.begin() + first, after.begin() + end),
              std::vector<std::string>(before.begin() + first, before.begin() + end));
    // Sorting just the node lines of both files takes their order out of the comparison. What is
    // left must be equal: the same node lines, none lost or doubled, and the count and member
    // lines in their old places.
    std::sort(before.begin() + first, before.begin() + end);
    std::sort(after.begin() + first, after.begin() + end);
    EXPECT_EQ(after, before);
  }

  // The order of these members matters: "machine" refers into "run", and "program" is built from
  // machine.pc(), so "run" has to be constructed first and destroyed last.
  test_support::ProgramRun run;
  platform::scripted::ScriptedPc& machine = run.machine;
  Tarvelo program{machine.pc()};
  std::string written;
};

// The Petersen graph, its records shuffled: every candidate method misses its bandwidth of 5,
// which the bound and the exact search prove.
TEST_F(ReorderDialogTest, ShowsEachMethodThePictureAndTheProofThenWritesTheNewOrderOnYes) {
  write_mesh(test_support::petersen(), test_support::shuffled_order(10));
  std::optional<platform::display::GraphicsScreen> picture;
  machine.type("r");
  // The picture is copied here because the next key takes the display out of graphics, and its
  // pixels are examined only after the run. An ASSERT that fails in this lambda leaves the lambda
  // alone, so the test checks again below that "picture" was filled.
  machine.then([&] {
    ASSERT_TRUE(machine.display().in_graphics());
    picture = machine.graphics();
  });
  machine.type("x");
  machine.then([&] {
    EXPECT_FALSE(machine.display().in_graphics());
    // The rows are keyed by their number on the screen. Row 14 is left out and checked apart,
    // since it ends in a time that differs from run to run.
    expect_rows({{1, ""},
                 {2, kIndent + "Reorder Nodes for the Smallest Bandwidth"},
                 {3, ""},
                 {5, figure_row("  Order as it stands", 9)},
                 {7, figure_row("  RCM, best start", 6)},
                 {8, figure_row("  King", 6)},
                 {9, figure_row("  Sloan", 8)},
                 {10, figure_row("  Minimize (m)", 7)},
                 {12, figure_row("  Lower bound", 5)},
                 {16, figure_row("  Best found", 5) + "  exact search"},
                 {17, kIndent + std::string(30, ' ') + "proven minimum"},
                 {19, ""},
                 {21, kIndent + "Resequence Nodes? Y/N"}});
    // The 52 characters are 20 of indent, 24 of label and the 8 of "done in "; the seconds after
    // them are not compared.
    EXPECT_EQ(trimmed(14).substr(0, 52),
              kIndent + test_support::left("  Exact search", 24) + "done in ");
  });
  machine.type("Y");
  machine.then([&] { EXPECT_EQ(trimmed(2), kMenuTitle); });
  run_tarvelo();

  expect_only_node_lines_moved(10);
  EXPECT_EQ(records_bandwidth(), 5);
  ASSERT_TRUE(picture);
  const platform::display::GraphicsMode& mode = picture->mode();
  EXPECT_EQ(mode.number, 9);
  PictureSquare left = left_square(mode), right = right_square(mode);
  std::string captions = picture->text_row(1);
  // A text column is 8 pixels wide, so the left edge of a square divided by 8 is the index in the
  // text row where its caption starts. The lengths 15 and 13 are those of the two captions.
  EXPECT_EQ(captions.substr(static_cast<std::size_t>(left.left / 8), 15), "As it stands: 9");
  EXPECT_EQ(captions.substr(static_cast<std::size_t>(right.left / 8), 13), "Best found: 5");
  EXPECT_EQ(picture->text_row(mode.text_rows).substr(0, 13), "Press ANY key");
  // After: a dot in the middle of each place of a member's two nodes, and of the diagonal;
  // none in the other places of the band.
  BandwidthLists lists;
  // The lists are filled after the run, when the records already stand in the new order, so the
  // places in this graph are those of the right-hand square.
  fill_lists(lists, program.mesh().nodes, program.mesh().members);
  NodeGraph after = node_graph(lists);
  auto middle = [&](int row, int column) {
    // Ten nodes divide the square into tenths, and the middle of place c lies at (2c + 1)
    // twentieths: place 0 at 1/20 of the width, place 9 at 19/20.
    return picture->pixel(right.left + (2 * column + 1) * right.width / 20,
                          right.top + (2 * row + 1) * right.height / 20);
  };
  for (int i = 0; i < 10; ++i) {
    for (int j = 0; j < 10; ++j) {
      // An edge is looked up with its smaller place first, so (7, 2) and (2, 7) both look for the
      // pair (2, 7), and both halves of the symmetric picture are checked.
      bool joined = i == j || std::count(after.edges.begin(), after.edges.end(),
                                         std::make_pair(std::min(i, j), std::max(i, j))) > 0;
      if (std::abs(i - j) <= 5) {
        EXPECT_EQ(middle(i, j) != 0, joined) << i << "," << j;
      }
    }
  }
}

TEST_F(ReorderDialogTest, AnyKeyButYesLeavesTheFileAndTheRecordsAsTheyWere) {
  write_mesh(test_support::petersen(), test_support::shuffled_order(10));
  // Three rounds in one run: "r" starts the search, "x" leaves the picture, and the key answers
  // the question. Since nothing is changed, each round starts from the same order.
  for (Key key : {Key::character('N'), platform::keys::kEnter, kEscape}) {
    machine.type("rx").press(key);
    machine.then([&] { EXPECT_EQ(trimmed(2), kMenuTitle); });
  }
  // Filing the records after the three refusals shows that they kept their order in memory too:
  // had they moved, the file written here would differ from "written".
  machine.type("9");
  run_tarvelo();
  EXPECT_EQ(machine.file("BRIDGE.MSH"), written);
  EXPECT_EQ(records_bandwidth(), 9);
}

// An 11 x 11 grid: RCM finds its bandwidth of 11 at once, and no proof comes within the work.
// The work is counted, not timed: however slowly the clock goes, the same rounds are done. A
// round does at most a slice of the work, less when its questions are answered sooner.
TEST_F(ReorderDialogTest, TheWorkLimitEndsTheSearchWithTheBestOrderAndTheLowerBound) {
  write_mesh(test_support::grid(11, 11), test_support::shuffled_order(121));
  machine.set_poll_seconds(0.25);
  machine.type("rx");
  const int slices = static_cast<int>(search_work(kReorderSeconds) / kSliceConflicts);
  std::string outcome;
  machine.then([&] {
    outcome = trimmed(14);
    EXPECT_EQ(trimmed(16), figure_row("  Best found", 11) + "  RCM");
    EXPECT_EQ(trimmed(17).substr(0, 62), kIndent + std::string(30, ' ') + "lower bound ");
    EXPECT_EQ(trimmed(21), kIndent + "Resequence Nodes? Y/N");
  });
  machine.press(Key::character('y'));
  run_tarvelo();
  EXPECT_EQ(records_bandwidth(), 11);
  // A look at the keyboard before every round, each showing the share of the work done, which
  // only grows and is never all of it until the work is done.
  int looks = 0;
  int share = 0;
  for (const platform::scripted::Wait& wait : machine.waits()) {
    if (wait.kind != platform::scripted::Wait::Kind::poll) continue;
    std::string progress = platform::scripted::row_of(wait.screen, 14);
    EXPECT_EQ(progress.substr(44, 7), "trying ") << looks;
    std::size_t done = progress.find("% done   ");
    ASSERT_NE(done, std::string::npos) << progress;
    int shown = std::stoi(progress.substr(progress.rfind(' ', done) + 1));
    EXPECT_GE(shown, share) << progress;
    EXPECT_LT(shown, 100) << progress;
    share = shown;
    ++looks;
  }
  EXPECT_GE(looks, slices);
  char seconds[16];
  std::snprintf(seconds, sizeof seconds, "%.1f", looks * 0.25);
  EXPECT_EQ(outcome, kIndent + test_support::left("  Exact search", 24) + "its work done in " +
                         seconds + " s");
}

// A clock far slower than the work: the clock stops the search, and says so, only at fifteen
// times the seconds the work stands for.
TEST_F(ReorderDialogTest, TheClockStopsTheSearchOnlyFarBeyondItsWork) {
  write_mesh(test_support::grid(11, 11), test_support::shuffled_order(121));
  machine.set_poll_seconds(2.5);
  machine.type("rx");
  machine.then([&] {
    EXPECT_EQ(trimmed(14), kIndent + test_support::left("  Exact search", 24) +
                               "stopped by the clock after 30.0 s");
    EXPECT_EQ(trimmed(16), figure_row("  Best found", 11) + "  RCM");
  });
  machine.type("N");
  run_tarvelo();
  EXPECT_EQ(machine.file("BRIDGE.MSH"), written);
}

// Esc after a few slices: the best order so far is the one shown and written.
TEST_F(ReorderDialogTest, EscDuringTheSearchKeepsTheBestOrderFoundSoFar) {
  write_mesh(test_support::grid(10, 10), test_support::shuffled_order(100));
  // Esc ends the search and nothing more: the "x" for the picture and the "Y" for the question are
  // still needed, and the order found so far is then written.
  machine.type("r").press_while_busy(kEscape, 3);
  machine.then([&] {
    EXPECT_EQ(trimmed(14),
              kIndent + test_support::left("  Exact search", 24) + "stopped by Esc after 0.4 s");
    EXPECT_EQ(trimmed(16), figure_row("  Best found", 10) + "  RCM");
    EXPECT_EQ(trimmed(19), "");
  });
  machine.type("xY");
  run_tarvelo();
  EXPECT_EQ(records_bandwidth(), 10);
  expect_only_node_lines_moved(100);
}

TEST_F(ReorderDialogTest, AnOrderThatIsNoBetterIsNeverWritten) {
  // The grid in its made order already has the bandwidth of 3, which is proven to be the minimum,
  // so there is nothing to offer.
  write_mesh(test_support::grid(6, 3), test_support::made_order(18));
  machine.type("r");
  machine.then([&] {
    EXPECT_EQ(trimmed(16), figure_row("  Best found", 3) + "  the order as it stands");
    EXPECT_EQ(trimmed(17), kIndent + std::string(30, ' ') + "proven minimum");
    EXPECT_EQ(trimmed(21), kIndent + "No order is better than the one as it stands.");
    EXPECT_EQ(trimmed(23), kIndent + "Press ANY key");
    EXPECT_FALSE(machine.display().in_graphics());
  });
  // With no question on the screen this "Y" is just the key that leaves the notice, and it must
  // not be taken for a yes: the file stays as written.
  machine.type("Y");
  machine.then([&] { EXPECT_EQ(trimmed(2), kMenuTitle); });
  run_tarvelo();
  EXPECT_EQ(machine.file("BRIDGE.MSH"), written);
}

TEST_F(ReorderDialogTest, WithoutAGraphicsModeTheQuestionFollowsTheSearch) {
  // Without graphics there is no picture to leave, so the script below has no "x" and its first
  // key after the search answers the question.
  machine.probe().be_monochrome();
  write_mesh(test_support::cycle(12), test_support::shuffled_order(12));
  machine.type("r");
  machine.then([&] {
    EXPECT_FALSE(machine.display().in_graphics());
    EXPECT_EQ(trimmed(16), figure_row("  Best found", 2) + "  RCM");
    EXPECT_EQ(trimmed(21), kIndent + "Resequence Nodes? Y/N");
  });
  machine.type("y");
  run_tarvelo();
  EXPECT_EQ(records_bandwidth(), 2);
  expect_only_node_lines_moved(12);
}

TEST(ReorderDialogNotices, NothingToReorderIsSaidAndNothingChanges) {
  using tarvelo_test::member_file_line;
  using tarvelo_test::mesh_file;
  using tarvelo_test::node_file_line;
  const std::string node1 = node_file_line("1", "0", "0", "0");
  const std::string node2 = node_file_line("2", "0", "5", "0");
  const std::string node5 = node_file_line("5", "5", "5", "0");
  struct Case {
    std::string mesh;
    std::string notice;
  };
  std::vector<Case> cases = {
      {mesh_file({}, {}), "No node records - nothing to reorder."},
      {mesh_file({node1, node2}, {}), "No member records - nothing to reorder."},
      {mesh_file({node1, node5}, {member_file_line("1", "5", "A"), member_file_line("5", "1", "A"),
                                  member_file_line("1", "3", "B")}),
       "Member   3 - Node Number   3 NOT in file!"},
      {mesh_file({node1, node2, node_file_line("2", "9", "9", "9")},
                 {member_file_line("1", "2", "A")}),
       "Node Number   2 ALREADY in file!"},
  };
  for (const tarvelo_test::AbsentNodeMesh& absent : tarvelo_test::meshes_with_an_absent_node()) {
    cases.push_back({absent.bytes, "Member " + test_support::right(absent.member, 3) +
                                       " - Node Number " + test_support::right(absent.node, 3) +
                                       " NOT in file!"});
  }
  for (const Case& c : cases) {
    test_support::ProgramRun run;
    Tarvelo program(run.machine.pc());
    run.machine.write_file("BRIDGE.MSH", c.mesh);
    run.machine.type("r");
    run.machine.then(
        [&] { EXPECT_EQ(run.trimmed_row(10), kIndent + c.notice + "  Press ANY key"); });
    run.machine.type("Y");
    run.machine.then([&] { EXPECT_EQ(run.trimmed_row(2), kMenuTitle); });
    run.machine.type("0Y");
    program.run(test_support::launch_block("BRIDGE.JOB"));
    EXPECT_TRUE(run.machine.script_done()) << c.notice;
    EXPECT_EQ(run.machine.file("BRIDGE.MSH"), c.mesh) << c.notice;
  }
}

}  // namespace
}  // namespace tarvelo
