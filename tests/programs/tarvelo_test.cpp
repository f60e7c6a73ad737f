#include "tarvelo/tarvelo.h"

#include <gtest/gtest.h>

#include "common/record_line.h"
#include "tests/programs/tarvelo_lines.h"
#include "tests/support/program_run.h"

namespace tarvelo {
namespace {

using platform::keys::kEnter;
using platform::scripted::row_of;
using tarvelo_test::kMenuTitle;
using tarvelo_test::member_file_line;
using tarvelo_test::member_record;
using tarvelo_test::mesh_file;
using tarvelo_test::node_file_line;
using tarvelo_test::node_record;
using test_support::dos_lines;

const std::string kNode1 = node_file_line("1", "0", "0", "0", "111111");
const std::string kNode2 = node_file_line("2", "0", "120", "0");
const std::string kColumn = member_file_line("1", "2", "COLUMN", "00");

class TarveloTest : public ::testing::Test {
 protected:
  int run_tarvelo(int option_digit = 0) {
    return program.run(test_support::launch_block("BRIDGE.JOB", option_digit));
  }
  void then_finish() { machine.type("0Y"); }
  std::string node(int n) const {
    return std::string(common::line_text(program.mesh().nodes.record(n)));
  }
  std::string member(int m) const {
    return std::string(common::line_text(program.mesh().members.record(m)));
  }
  std::string row(int r) const { return run.row(r); }
  std::string trimmed(int r) const { return run.trimmed_row(r); }

  test_support::ProgramRun run;
  platform::scripted::ScriptedPc& machine = run.machine;
  Tarvelo program{machine.pc()};
};

TEST_F(TarveloTest, ReadsTheMeshFileIntoItsRecordLinesAndShowsTheMainMenu) {
  machine.write_file("BRIDGE.MSH", mesh_file({kNode1, kNode2}, {kColumn}));
  machine.then([&] {
    const std::string indent(20, ' ');
    const std::vector<std::string> menu = {
        "",
        kMenuTitle,
        "",
        indent + "1) Edit NODE records",
        "",
        "",
        indent + "4) Print all NODE records",
        "",
        "",
        indent + "5) Edit MEMBER records",
        "",
        "",
        indent + "8) Print all MEMBER records",
        "",
        "",
        indent + "9) FILE ALL records to disk  (do OFTEN!)",
        indent + "0) END TARVELO - transfer to VOLMERIK Main Menu",
        "",
        indent + "m) Minimize node bandwidth",
        indent + "v) ViewMesh - GRAPHICS of structure",
        indent + "r) Reorder nodes for the smallest bandwidth",
        "",
        std::string(7, ' ') + "Option Number?",
        "",
        "",
    };
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(trimmed(r), menu[r - 1]) << r;
    EXPECT_EQ(row(23).substr(7, 15), "Option Number? ");
  });
  then_finish();
  EXPECT_EQ(run_tarvelo(), 0);
  ASSERT_EQ(program.mesh().nodes.count(), 2);
  ASSERT_EQ(program.mesh().members.count(), 1);
  EXPECT_EQ(node(1), "        1         0        0        0  1 1 1   1 1 1" + std::string(28, ' '));
  EXPECT_EQ(node(2), node_record(kNode2));
  EXPECT_EQ(member(1), "        1   2    0    0         0   COLUMN" + std::string(38, ' '));
  EXPECT_EQ(node(0), std::string(80, static_cast<char>(205)));
  EXPECT_EQ(node(3), std::string(80, ' '));
}

TEST_F(TarveloTest, FilingWritesTheFileItReadByteForByte) {
  const std::string odd_node = node_file_line("128", "10.5", "-.25", "1.2E-07", "101010");
  const std::string member = member_file_line("128", "7", "IPE300", "10", "-22.5");
  const std::string bytes = mesh_file({kNode1, odd_node, kNode2}, {kColumn, member});
  machine.write_file("BRIDGE.MSH", bytes);
  machine.type("9");
  machine.then([&] { EXPECT_EQ(trimmed(2), kMenuTitle); });
  then_finish();
  run_tarvelo();
  EXPECT_EQ(machine.file("BRIDGE.MSH"), bytes);
  EXPECT_EQ(common::field_get(program.mesh().nodes.record(2), 12, 8), "    10.5");
  EXPECT_EQ(common::field_get(program.mesh().nodes.record(2), 7, 3), "128");
  EXPECT_EQ(common::field_get(program.mesh().nodes.record(1), 12, 8), "       0");
}

TEST_F(TarveloTest, TheExampleOfTheFileLayoutIsWrittenExactly) {
  const std::string expected =
      " 2 \r\n"
      "  1        0        0        0 1 1 1 1 1 1\r\n"
      "  2        0      120        0 0 0 0 0 0 0\r\n"
      " 1 \r\n"
      "  1   2 0 0      0 COLUMN   \r\n";
  machine.write_file("BRIDGE.MSH",
                     "2\n1 0 0 0 1 1 1 1 1 1\n2,0,120,0,0,0,0,0,0,0\n1\n1 2 0 0 0 COLUMN\n");
  machine.type("9");
  then_finish();
  run_tarvelo();
  EXPECT_EQ(machine.file("BRIDGE.MSH"), expected);
}

// Blank fields, as "9" files what the editor left blank, read as 0, and so does a wholly blank
// record; a type name keeps its comma. Filed from the records read, the file reads back as the
// same records and files again byte for byte.
TEST_F(TarveloTest, BlankFieldsReadAsZeroAndATypeWithACommaAsItWasWritten) {
  const std::string gappy = node_file_line("3", "", "2.5", "", "1 1   ");
  const std::string comma = member_file_line("3", "", "A,B C", " 1", "");
  const std::string bytes = mesh_file({gappy, std::string(42, ' '), kNode1}, {comma});
  const std::string zeros = node_file_line("3", "0", "2.5", "0", "101000");
  const std::string zero = node_file_line("0", "0", "0", "0", "000000");
  const std::string named = member_file_line("3", "0", "A,B C", "01", "0");
  const std::string filed = mesh_file({zeros, zero, kNode1}, {named});
  for (const std::string& file : {bytes, filed}) {
    test_support::ProgramRun again;
    Tarvelo tarvelo(again.machine.pc());
    again.machine.write_file("BRIDGE.MSH", file);
    again.machine.type("90Y");
    tarvelo.run(test_support::launch_block());
    EXPECT_EQ(tarvelo.mesh().nodes.count(), 3);
    EXPECT_EQ(std::string(common::line_text(tarvelo.mesh().nodes.record(1))), node_record(zeros));
    EXPECT_EQ(std::string(common::line_text(tarvelo.mesh().nodes.record(2))), node_record(zero));
    EXPECT_EQ(std::string(common::line_text(tarvelo.mesh().members.record(1))),
              member_record(named));
    EXPECT_EQ(common::field_get(tarvelo.mesh().members.record(1), 37, 9), "A,B C    ");
    EXPECT_EQ(again.machine.file("BRIDGE.MSH"), filed);
  }
}

TEST_F(TarveloTest, HandWrittenLinesReadFreeFormatEachRecordFromItsOwnLine) {
  machine.write_file("BRIDGE.MSH",
                     "\n  3\n"
                     "1 0 0 0 1 1 1 1 1 1\n"
                     "2\t12.0, 5 ,1E1\n"  // the missing codes read as 0
                     " 3 6 6.5 -.0 0 0 0 0 0 0 surplus items\n"
                     "2\n"
                     "1 2 1 1 90 \"HEB, 200\"\n"
                     "2,3,0,0,0,  IPE 300\n");
  then_finish();
  run_tarvelo();
  ASSERT_EQ(program.mesh().nodes.count(), 3);
  EXPECT_EQ(node(1), node_record(node_file_line("1", "0", "0", "0", "111111")));
  EXPECT_EQ(node(2), node_record(node_file_line("2", "12", "5", "10")));
  EXPECT_EQ(node(3), node_record(node_file_line("3", "6", "6.5", "0")));
  ASSERT_EQ(program.mesh().members.count(), 2);
  EXPECT_EQ(member(1), member_record(member_file_line("1", "2", "HEB, 200", "11", "90")));
  EXPECT_EQ(member(2), member_record(member_file_line("2", "3", "IPE 300", "00")));
}

TEST_F(TarveloTest, CountsAboveTheLimitsKeepTheFirstRecordsAfterMessagesFifteenAndSixteen) {
  std::vector<std::string> nodes;
  for (int n = 1; n <= 130; ++n)
    nodes.push_back(node_file_line(std::to_string(n % 1000), "1", "2", "3"));
  std::vector<std::string> members;
  for (int m = 1; m <= 300; ++m)
    members.push_back(member_file_line("1", std::to_string(m % 1000), "ROD20"));
  machine.write_file("BRIDGE.MSH", mesh_file(nodes, members));
  then_finish();
  run_tarvelo();
  EXPECT_EQ(program.mesh().nodes.count(), 128);
  EXPECT_EQ(node(128), node_record(nodes[127]));
  EXPECT_EQ(node(129), std::string(80, ' '));
  EXPECT_EQ(program.mesh().members.count(), 256);
  EXPECT_EQ(member(1), member_record(members[0]));
  EXPECT_EQ(member(256), member_record(members[255]));
  EXPECT_EQ(member(257), std::string(80, ' '));
  ASSERT_EQ(machine.holds().size(), 2u);
  EXPECT_EQ(row_of(machine.holds()[0], 25),
            test_support::line80("Maximum number of nodes is:  128 "));
  EXPECT_EQ(row_of(machine.holds()[1], 25),
            test_support::line80("Maximum number of members is:  256 "));
  EXPECT_EQ(trimmed(25), "");
}

// A node count below 0 ends the reading; after one of 0, which "9" writes for members typed
// before any node, the members are read, and the file may as well end there.
TEST_F(TarveloTest, ANegativeNodeCountEndsTheReadingAndMembersWithoutNodesReadBack) {
  struct Case {
    std::vector<std::string> lines;
    int members;
  };
  const Case cases[] = {
      {{"-3", " 1 ", kColumn}, 0},
      {{" 0 ", " 1 ", kColumn}, 1},
      {{" 0 ", "", ""}, 0},
  };
  for (const Case& c : cases) {
    test_support::ProgramRun other;
    Tarvelo tarvelo(other.machine.pc());
    other.machine.write_file("BRIDGE.MSH", dos_lines(c.lines));
    other.machine.type("0Y");
    tarvelo.run(test_support::launch_block());
    EXPECT_EQ(tarvelo.mesh().nodes.count(), 0) << c.lines[0];
    EXPECT_EQ(tarvelo.mesh().members.count(), c.members) << c.lines[0];
    std::string first(common::line_text(tarvelo.mesh().members.record(1)));
    EXPECT_EQ(first, c.members == 1 ? member_record(kColumn) : std::string(80, ' '));
  }
}

TEST_F(TarveloTest, AnEmptyJobIsFiledAsTwoCountLines) {
  machine.type("y9");
  then_finish();
  run_tarvelo();
  EXPECT_EQ(machine.file("BRIDGE.MSH"), " 0 \r\n 0 \r\n");
}

TEST_F(TarveloTest, FilingShowsTheWritingNoticeAndComesBackToTheMenu) {
  machine.write_file("BRIDGE.MSH", mesh_file({kNode1}, {}));
  machine.then(
      [&] { machine.disk().fail_ahead("BRIDGE.MSH", 1, platform::failure::kDiskNotReady); });
  machine.type("9");
  machine.then([&] {
    EXPECT_EQ(trimmed(10), std::string(24, ' ') + "Wait - Writing Data to Disk");
    EXPECT_EQ(trimmed(2), "");
  });
  machine.press(kEnter);
  machine.then([&] { EXPECT_EQ(trimmed(2), kMenuTitle); });
  then_finish();
  run_tarvelo();
  EXPECT_EQ(machine.file("BRIDGE.MSH"), mesh_file({kNode1}, {}));
}

TEST_F(TarveloTest, OtherKeysAtTheMenuDrawItAgainAndDoNothingElse) {
  const std::string bytes = mesh_file({kNode1, kNode2}, {kColumn});
  machine.write_file("BRIDGE.MSH", bytes);
  machine.press(platform::keys::function(1)).press(kEnter).type("x2");
  then_finish();
  run_tarvelo();
  ASSERT_EQ(machine.waits().size(), 6u);
  for (int w = 0; w < 5; ++w)
    EXPECT_EQ(row_of(machine.waits()[w].screen, 2), test_support::line80(kMenuTitle)) << w;
  EXPECT_TRUE(machine.holds().empty());
  EXPECT_EQ(program.mesh().nodes.count(), 2);
  EXPECT_EQ(machine.file("BRIDGE.MSH"), bytes);
}

TEST_F(TarveloTest, AWriteInANewOrderThenTheRereadPutTheNodeLinesInThatOrder) {
  const std::string node3 = node_file_line("3", "6", "6.5", "0");
  machine.write_file("BRIDGE.MSH", mesh_file({kNode1, kNode2, node3}, {kColumn}));
  machine.then([&] {
    NodeList& order = program.write_order();
    EXPECT_EQ(order[1], 1);
    EXPECT_EQ(order[3], 3);
    order[1] = 3;
    order[2] = 1;
    order[3] = 2;
    program.write_mesh();
    EXPECT_EQ(program.write_order()[1], 1);
    program.reread_mesh();
    EXPECT_EQ(trimmed(15), std::string(24, ' ') + "Wait - Reading BRIDGE.MSH from Disk");
  });
  then_finish();
  run_tarvelo();
  EXPECT_EQ(machine.file("BRIDGE.MSH"), mesh_file({node3, kNode1, kNode2}, {kColumn}));
  EXPECT_EQ(program.mesh().nodes.count(), 3);
  EXPECT_EQ(node(1), node_record(node3));
  EXPECT_EQ(node(2), node_record(kNode1));
  EXPECT_EQ(node(3), node_record(kNode2));
  EXPECT_EQ(member(1), member_record(kColumn));
}

}  // namespace
}  // namespace tarvelo

namespace tarvelo {
namespace {

TEST_F(TarveloTest, ARereadLeavesNoEarlierRecordBehindItsOwn) {
  machine.write_file("BRIDGE.MSH", mesh_file({kNode1, kNode2}, {kColumn, kColumn}));
  machine.then([&] {
    machine.write_file("BRIDGE.MSH", mesh_file({kNode2}, {kColumn}));
    program.reread_mesh();
    EXPECT_EQ(program.mesh().nodes.count(), 1);
    EXPECT_EQ(node(1), node_record(kNode2));
    EXPECT_EQ(node(2), std::string(80, ' '));
    EXPECT_EQ(program.mesh().members.count(), 1);
    EXPECT_EQ(member(2), std::string(80, ' '));
    // No nodes and the file ends: the members stay as they were.
    machine.write_file("BRIDGE.MSH", dos_lines({" 0 ", ""}));
    program.reread_mesh();
    EXPECT_EQ(program.mesh().nodes.count(), 0);
    EXPECT_EQ(node(1), std::string(80, ' '));
    EXPECT_EQ(program.mesh().members.count(), 1);
  });
  then_finish();
  run_tarvelo();
}

}  // namespace
}  // namespace tarvelo

namespace tarvelo {
namespace {

// A node number of 1000 does not become 999, which may be a real node: it is stored as 0,
// which names none, and the checks report it; filed, it reads back as itself.
TEST_F(TarveloTest, ANodeNumberThatDoesNotFitBecomesNoNodeAndIsReported) {
  machine.write_file("BRIDGE.MSH",
                     dos_lines({"2", "999 0 0 0", "1000 0 5 0", "1", "999 1000 0 0 0 COL"}));
  machine.then([&] {
    EXPECT_EQ(trimmed(1), "2 values changed to fit as BRIDGE.MSH was read:");
    EXPECT_EQ(trimmed(3), "Node record 2: 1000 stored as 0");
    EXPECT_EQ(trimmed(4), "Member record 1: 1000 stored as 0");
  });
  machine.type(" ").type("1").press(platform::keys::function(2));
  machine.then([&] { EXPECT_EQ(trimmed(3), "Record   2 - Node Number NOT Valid!"); });
  machine.type(" 5").press(platform::keys::function(2));
  machine.then([&] { EXPECT_EQ(trimmed(2), "Record   1 - Member NOT Valid!"); });
  machine.type(" 9");
  then_finish();
  run_tarvelo();
  EXPECT_EQ(node(2).substr(6, 3), "  0");
  EXPECT_EQ(member(1).substr(6, 7), "999   0");
  const std::string filed =
      mesh_file({node_file_line("999", "0", "0", "0"), node_file_line("0", "0", "5", "0")},
                {member_file_line("999", "0", "COL", "00")});
  EXPECT_EQ(machine.file("BRIDGE.MSH"), filed);

  test_support::ProgramRun again;
  Tarvelo reread(again.machine.pc());
  again.machine.write_file("BRIDGE.MSH", filed);
  again.machine.type("0Y");
  reread.run(test_support::launch_block());
  EXPECT_TRUE(again.machine.holds().empty());
  EXPECT_EQ(common::line_text(reread.mesh().nodes.record(2)), node(2));
  EXPECT_EQ(common::line_text(reread.mesh().members.record(1)), member(1));
}

// Several values that do not fit are listed after the reading, each named, a page of 20 at a
// time; and a control character in a type name is a blank in its own column, one before the
// name dropped as a blank there is, so that the name files back as itself.
TEST_F(TarveloTest, ValuesChangedToFitAreListedAPageAtATimeAndControlCharactersKeepTheirColumns) {
  std::vector<std::string> lines = {"22"};
  for (int n = 1; n <= 22; ++n) lines.push_back(std::to_string(n) + " 123456789 0 0 0 0 0 0 0 0");
  lines.insert(lines.end(), {"3",
                             "1 2 0 0 0 \x1b"
                             "COLUMN",
                             "1 2 0 0 0 CO\x1bL\x01U\x7fMN", "1 2 0 0 0 \"\tBEAM\""});
  machine.write_file("BRIDGE.MSH", dos_lines(lines));
  auto told = [](int n) {
    return "Node record " + std::to_string(n) + ": 123456789 stored as 1.23E+08";
  };
  machine.then([&] {
    EXPECT_EQ(trimmed(1), "22 values changed to fit as BRIDGE.MSH was read:");
    EXPECT_EQ(trimmed(2), "");
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(trimmed(2 + n), told(n));
    EXPECT_EQ(trimmed(25), "Press ANY key to continue ...");
  });
  machine.type(" ");
  machine.then([&] {
    EXPECT_EQ(trimmed(1), "22 values changed to fit as BRIDGE.MSH was read:");
    EXPECT_EQ(trimmed(3), told(21));
    EXPECT_EQ(trimmed(4), told(22));
    EXPECT_EQ(trimmed(5), "");
  });
  machine.type(" ");
  machine.then([&] { EXPECT_EQ(trimmed(2), kMenuTitle); });
  then_finish();
  run_tarvelo();
  EXPECT_TRUE(machine.holds().empty());
  EXPECT_EQ(member(1).substr(36, 9), "COLUMN   ");
  EXPECT_EQ(member(2).substr(36, 9), "CO L U MN");
  EXPECT_EQ(member(3).substr(36, 9), "BEAM     ");
}

// A full member list: at record 256, Down, F5 and F3 say on row 25 why they do nothing.
TEST_F(TarveloTest, AFullMemberListSaysWhyAtItsLastRecord) {
  std::vector<std::string> members;
  for (int m = 1; m <= 256; ++m) members.push_back(member_file_line("1", "2", "ROD20"));
  const std::string bytes = mesh_file({kNode1, kNode2}, members);
  for (platform::Key key :
       {platform::keys::kDown, platform::keys::function(5), platform::keys::function(3)}) {
    test_support::ProgramRun other;
    Tarvelo tarvelo(other.machine.pc());
    other.machine.write_file("BRIDGE.MSH", bytes);
    other.machine.type("5").press(platform::Key::extended(117)).press(key);
    other.machine.then([&] {
      EXPECT_EQ(other.trimmed_row(25), "This list holds 256 records at most");
      EXPECT_EQ(other.row(20).substr(30, 7), "  256  ");
      EXPECT_EQ(other.machine.screen().beeps(), 1);
    });
    other.machine.press(platform::keys::function(1)).type("Y");
    tarvelo.run(test_support::launch_block());
    EXPECT_TRUE(other.machine.script_done());
    EXPECT_EQ(tarvelo.mesh().members.count(), 256);
    EXPECT_EQ(other.machine.file("BRIDGE.MSH"), bytes);
  }
}

}  // namespace
}  // namespace tarvelo
