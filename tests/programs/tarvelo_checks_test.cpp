// The checking passes' findings, as tables of records. The passes without findings, a long
// list that scrolls, the recount after an edit and leaving from the editor are key-flow cases
// (cases/tarvelo/checks-*, editor-*).
#include <gtest/gtest.h>

#include "tarvelo/tarvelo.h"
#include "tests/programs/tarvelo_lines.h"
#include "tests/support/program_run.h"

namespace tarvelo {
namespace {

using tarvelo_test::edit_unchanged;
using tarvelo_test::member_file_line;
using tarvelo_test::mesh_file;
using tarvelo_test::node_file_line;

struct CheckCase {
  const char* what;
  std::vector<std::string> nodes;
  std::vector<std::string> members;
  std::vector<std::string> findings;  // the rows under the progress line
};

// Runs one editing pass ("1" or "5") over the case's records and returns the screen rows the
// checking pass left, with the status row last.
std::vector<std::string> checking_rows(const CheckCase& c, const char* menu_key, int first_row) {
  test_support::ProgramRun run;
  Tarvelo tarvelo(run.machine.pc());
  run.machine.write_file("BRIDGE.MSH", mesh_file(c.nodes, c.members));
  std::vector<std::string> rows;
  edit_unchanged(run.machine, menu_key);
  run.machine.then([&] {
    for (int r = 1; r < first_row + static_cast<int>(c.findings.size()) + 1; ++r) {
      rows.push_back(run.trimmed_row(r));
    }
    rows.push_back(run.trimmed_row(25));
  });
  run.machine.type(" ").type("0Y");
  tarvelo.run(test_support::launch_block());
  EXPECT_TRUE(run.machine.script_done()) << c.what;
  return rows;
}

std::vector<std::string> expected_rows(const std::string& progress, bool empty_line,
                                       const std::vector<std::string>& findings) {
  std::vector<std::string> rows = {progress};
  if (empty_line) rows.push_back("");
  rows.insert(rows.end(), findings.begin(), findings.end());
  rows.push_back("");
  rows.push_back("Press ANY key to continue ...");
  return rows;
}

std::string node_at(const std::string& number, const std::string& x = "0",
                    const std::string& y = "0", const std::string& z = "0") {
  return node_file_line(number, x, y, z);
}

TEST(TarveloChecks, TheNodeCheckListsDuplicatesAndZeroNumbersUnderTheProgressLine) {
  const std::string blank(42, ' ');
  const CheckCase cases[] = {
      {"three alike",
       {node_at("5"), node_at("5"), node_at("1"), node_at("5")},
       {},
       {"Record   2 - Node Number ALREADY in file!", "Record   4 - Node Number ALREADY in file!"}},
      {"blank and zero numbers",
       {node_at("1"), blank, node_at("2"), node_at("0")},
       {},
       {"Record   2 - Node Number NOT Valid!", "Record   4 - Node Number ALREADY in file!",
        "Record   4 - Node Number NOT Valid!"}},
      {"2.5 and 3.5 in the file, which read as 2 and 4, each half to the even neighbour",
       {node_at("2"), node_at("2.5"), node_at("4"), node_at("3.5")},
       {},
       {"Record   2 - Node Number ALREADY in file!", "Record   4 - Node Number ALREADY in file!"}},
  };
  for (const CheckCase& c : cases) {
    EXPECT_EQ(checking_rows(c, "1", 3),
              expected_rows("Checking record   4 out of   4 MESH node Records", true, c.findings))
        << c.what;
  }
}

TEST(TarveloChecks, TheMemberCheckReportsEachFindingInItsOrder) {
  const std::vector<std::string> nodes = {
      node_at("1", "0", "10"),     node_at("2"), node_at("3", "4"), node_at("4", "4"),
      node_at("5", "0", "0", "3"),
  };
  const CheckCase cases[] = {
      {"one of each",
       nodes,
       {
           member_file_line("1", "2", "COLUMN"),  // downward
           member_file_line("2", "1", "COLUMN"),  // upward, not the same member
           member_file_line("1", "2", "COLUMN"),  // again
           member_file_line("3", "3", "TIE"),
           member_file_line("0", "4", "TIE"),
           member_file_line("7", "9", "TIE"),  // neither end exists: no geometry
           member_file_line("3", "4", "TIE"),  // zero length, not downward
           member_file_line("2", "5", ""),
           member_file_line("5", "2", "X"),
       },
       {
           "Record   1 - Vertical Member points in the -Y DIRECTION!",
           "Record   3 - Member ALREADY in file!",
           "Record   3 - Vertical Member points in the -Y DIRECTION!",
           "Record   4 - Member NOT Valid!",
           "Record   4 - Member has ZERO length!",
           "Record   5 - Member NOT Valid!",
           "Record   5 - Node Number NOT in file!",
           "Record   6 - Node Number NOT in file!",
           "Record   6 - Node Number NOT in file!",
           "Record   7 - Member has ZERO length!",
           "Record   8 - Member Type is NOT descriptive!",
       }},
      {"a node record that reads as 0 carries node 0",
       {std::string(42, ' '), node_at("4", "1"), node_at("1", "0", "-2")},
       {member_file_line("0", "4", "TIE"), member_file_line("4", "0", "TIE"),
        member_file_line("3", "0", "TIE"), member_file_line("1", "0", "TIE")},
       {"Record   1 - Member NOT Valid!", "Record   2 - Member NOT Valid!",
        "Record   3 - Member NOT Valid!", "Record   3 - Node Number NOT in file!",
        "Record   4 - Member NOT Valid!"}},
  };
  for (const CheckCase& c : cases) {
    std::string count = std::to_string(c.members.size());
    std::string progress =
        "Checking record   " + count + " out of   " + count + " MESH member Records";
    EXPECT_EQ(checking_rows(c, "5", 2), expected_rows(progress, false, c.findings)) << c.what;
  }
}

}  // namespace
}  // namespace tarvelo
