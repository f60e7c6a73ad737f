#include <gtest/gtest.h>

#include "briskan/briskan.h"
#include "common/record_line.h"
#include "tests/programs/briskan_lines.h"

namespace briskan {
namespace {

using briskan_test::CaseLines;
using briskan_test::load_file;
using briskan_test::member_load_line;
using briskan_test::node_load_line;
using platform::keys::function;
using platform::keys::kTab;
using test_support::dos_lines;

struct CheckCase {
  const char* what;
  std::vector<std::string> loads;     // load file lines of case 2
  std::vector<std::string> findings;  // the rows under the progress line
};

// Case 2 of two holds the loads; one editing pass ("1" or "5") over them with F2 at once.
// Returns the rows the checking pass left, from row 1, with the status row last.
std::vector<std::string> checking_rows(const CheckCase& c, bool member_loads) {
  test_support::ProgramRun run;
  Briskan briskan(run.machine.pc());
  CaseLines second;
  (member_loads ? second.member_loads : second.node_loads) = c.loads;
  run.machine.write_file("BRIDGE.LDS", load_file({{{node_load_line("1", {"1"})}, {}, 0}, second}));
  std::vector<std::string> rows;
  run.machine.type("m2").type(member_loads ? "5" : "1").press(function(2));
  run.machine.then([&] {
    for (int r = 1; r <= 3 + static_cast<int>(c.findings.size()); ++r) {
      rows.push_back(run.trimmed_row(r));
    }
    rows.push_back(run.trimmed_row(25));
  });
  if (!c.findings.empty()) run.machine.type(" ");
  run.machine.type("0Y");
  briskan.run(test_support::launch_block());
  EXPECT_TRUE(run.machine.script_done()) << c.what;
  return rows;
}

// A pass that finds nothing returns to the menu without waiting: the rows are the menu's.
std::vector<std::string> expected_rows(const std::string& progress,
                                       const std::vector<std::string>& findings) {
  if (findings.empty()) {
    return {"", "          BRISKAN  Main Menu - Load Case # 2  Members' weight IGNORED", "", ""};
  }
  std::vector<std::string> rows = {progress, ""};
  rows.insert(rows.end(), findings.begin(), findings.end());
  rows.push_back("");
  rows.push_back("Press ANY key to continue ...");
  return rows;
}

std::string node_at(const std::string& node) {
  return node_load_line(node, {"1"});
}

// The progress line after the last record: its number stands in the gap.
std::string progress(const char* kind, int count) {
  std::string number = "  " + std::to_string(count);
  return "Checking record " + number + " out of " + number + " LOAD " + kind +
         " Records, Load Case 2";
}

TEST(BriskanChecks, TheNodeLoadCheckListsDuplicatesAndNodesThatReadAsZero) {
  const std::string blank_line(75, ' ');
  const CheckCase cases[] = {
      {"4, 7, 4",
       {node_at("4"), node_at("7"), node_at("4")},
       {"Record   3 - Node Number ALREADY in file!"}},
      {"a blank node field after a 0",
       {node_at("0"), node_load_line("", {"5"})},
       {"Record   1 - Node Number NOT Valid!", "Record   2 - Node Number ALREADY in file!",
        "Record   2 - Node Number NOT Valid!"}},
      {"a blank line between two loads",
       {node_at("4"), blank_line, node_at("5")},
       {"Record   2 - Node Number NOT Valid!"}},
      {"negative nodes pass", {node_at("-3"), node_at("12")}, {}},
  };
  for (const CheckCase& c : cases) {
    EXPECT_EQ(checking_rows(c, false),
              expected_rows(progress("node", static_cast<int>(c.loads.size())), c.findings))
        << c.what;
  }
}

TEST(BriskanChecks, TheMemberLoadCheckListsDuplicatesBadMembersAndBadDirectionCodes) {
  const std::string blank(34, ' ');
  auto on = [](const char* begin, const char* end, const char* code) {
    return member_load_line(begin, end, "1", "1", code);
  };
  const CheckCase cases[] = {
      {"YA and ZA on 3-12, and 12-3",
       {on("3", "12", "YA"), on("3", "12", "ZA"), on("12", "3", "YA")},
       {}},
      {"YA twice on 3-12",
       {on("3", "12", "YA"), on("3", "12", "YA")},
       {"Record   2 - Member ALREADY in file!"}},
      {"5-5 and 0-5",
       {on("5", "5", "XL"), on("0", "5", "XP")},
       {"Record   1 - Member NOT Valid!", "Record   2 - Member NOT Valid!"}},
      {"4-4.5 in the file, which reads as 4-4",
       {on("4", "4.5", "XL"), on("4", "5.5", "XL")},
       {"Record   1 - Member NOT Valid!"}},
      {"codes not among the nine",
       {on("1", "2", "ya"), on("1", "3", "Y"), on("1", "4", ""), on("1", "5", "A_"),
        on("1", "6", "AY"), on("1", "7", "XX")},
       {"Record   1 - NEED  XA, YA, ZA, XP, YP, ZP, XL, YL, or ZL !",
        "Record   2 - NEED  XA, YA, ZA, XP, YP, ZP, XL, YL, or ZL !",
        "Record   3 - NEED  XA, YA, ZA, XP, YP, ZP, XL, YL, or ZL !",
        "Record   4 - NEED  XA, YA, ZA, XP, YP, ZP, XL, YL, or ZL !",
        "Record   5 - NEED  XA, YA, ZA, XP, YP, ZP, XL, YL, or ZL !",
        "Record   6 - NEED  XA, YA, ZA, XP, YP, ZP, XL, YL, or ZL !"}},
      {"two blank lines before a load",
       {blank, blank, on("1", "2", "ZP")},
       {"Record   1 - Member NOT Valid!",
        "Record   1 - NEED  XA, YA, ZA, XP, YP, ZP, XL, YL, or ZL !",
        "Record   2 - Member ALREADY in file!", "Record   2 - Member NOT Valid!",
        "Record   2 - NEED  XA, YA, ZA, XP, YP, ZP, XL, YL, or ZL !"}},
  };
  for (const CheckCase& c : cases) {
    EXPECT_EQ(checking_rows(c, true),
              expected_rows(progress("member", static_cast<int>(c.loads.size())), c.findings))
        << c.what;
  }
}

class BriskanEditing : public ::testing::Test {
 protected:
  int run_briskan() { return program.run(test_support::launch_block()); }
  std::string trimmed(int r) const { return run.trimmed_row(r); }
  test_support::ProgramRun run;
  platform::scripted::ScriptedPc& machine = run.machine;
  Briskan program{machine.pc()};
};

TEST_F(BriskanEditing, TheEditingScreenShowsTheCaseAndTheHeaderLinesOfItsKind) {
  machine.type("ya").type("1");
  machine.then([&] {
    EXPECT_EQ(trimmed(1), "    Load Case #2");
    EXPECT_EQ(trimmed(2),
              "  Node       _____applied Forces______           _____applied Moments_____");
    EXPECT_EQ(trimmed(4),
              "  ###   +#.####E+## +#.####E+## +#.####E+## +#.####E+## +#.####E+## +#.####E+##");
  });
  machine.press(function(2)).type("5");
  machine.then([&] {
    EXPECT_EQ(trimmed(1), "    Load Case #2");
    EXPECT_EQ(trimmed(5), "### ### +#.####E+## +#.####E+##        --");
    EXPECT_EQ(machine.screen().row_text(5).substr(0, 42),
              "### ### +#.####E+## +#.####E+##        -- ");
  });
  machine.press(function(2)).type("0Y");
  run_briskan();
  EXPECT_TRUE(machine.script_done());
}

TEST_F(BriskanEditing, LoadsTypedInTheEditorAreCheckedAndFiledInTheirFields) {
  machine.type("y").type("w1");
  machine.type("7").press(kTab).type("1000").press(kTab).type("0").press(kTab).type("-2.5E+07");
  machine.press(function(2));
  machine.type("5");
  machine.type("3").press(kTab).type("12").press(kTab).type("1.5").press(kTab).type("1.5");
  machine.press(kTab).type("YA").press(function(2));
  machine.then([&] {
    EXPECT_EQ(trimmed(2).substr(10),
              "BRISKAN  Main Menu - Load Case # 1  Members' weight INCLUDED");
  });
  machine.type("9").type("0Y");
  run_briskan();
  EXPECT_EQ(machine.file("BRIDGE.LDS"),
            dos_lines({" 1 ", " 1  1  1 ",
                       "  7        1000           0    -2.5E+07" + std::string(36, ' '),
                       "  3  12         1.5         1.5 YA"}));
}

TEST_F(BriskanEditing, LeavingThroughTheEditorEndsAtOnceAndKeepsTheFile) {
  std::string bytes = load_file({{{node_load_line("4", {"1"})}, {}, 0}});
  machine.write_file("BRIDGE.LDS", bytes);
  machine.type("1").press(function(6)).press(function(1)).type("Y");
  EXPECT_EQ(run_briskan(), 0);
  EXPECT_TRUE(machine.script_done());
  EXPECT_EQ(machine.file("BRIDGE.LDS"), bytes);
}

TEST_F(BriskanEditing, TheRecordCountIsTheLastLineThatIsNotBlank) {
  std::vector<std::string> loads;
  for (int i = 1; i <= 5; ++i) loads.push_back(node_load_line(std::to_string(i), {"1"}));
  machine.write_file("BRIDGE.LDS", load_file({{loads, {}, 0}}));
  // Five blank lines added after the last record stay off the count.
  machine.type("1").press(platform::keys::kCtrlEnd);
  for (int i = 0; i < 5; ++i) machine.press(platform::keys::kDown);
  machine.press(function(2)).type("0Y");
  run_briskan();
  EXPECT_EQ(program.cases().slot(1).node_loads.count(), 5);
}

}  // namespace
}  // namespace briskan
