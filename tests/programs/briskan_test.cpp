#include "briskan/briskan.h"

#include <gtest/gtest.h>

#include "common/record_line.h"
#include "tests/programs/briskan_lines.h"

namespace briskan {
namespace {

using briskan_test::CaseLines;
using briskan_test::kMember3;
using briskan_test::kMember5;
using briskan_test::kNode7;
using briskan_test::kNode9;
using briskan_test::load_file;
using briskan_test::member_load_line;
using briskan_test::member_load_record;
using briskan_test::node_load_line;
using briskan_test::node_load_record;
using platform::keys::kEnter;
using test_support::dos_lines;

class BriskanTest : public ::testing::Test {
 protected:
  void write_load_file(const std::vector<CaseLines>& cases) {
    machine.write_file("BRIDGE.LDS", load_file(cases));
  }
  int run_briskan(int option_digit = 0) {
    return program.run(test_support::launch_block("BRIDGE.JOB", option_digit));
  }
  void then_finish() { machine.type("0Y"); }
  std::string row(int r) const { return run.row(r); }
  std::string trimmed(int r) const { return run.trimmed_row(r); }
  std::string title() const { return row(2).substr(10, 60); }
  std::string record(int c, int j, bool member = false) const {
    const LoadCase& load_case = program.cases().slot(c);
    const common::RecordList& loads = member ? load_case.member_loads : load_case.node_loads;
    return std::string(common::line_text(loads.record(j)));
  }

  test_support::ProgramRun run;
  platform::scripted::ScriptedPc& machine = run.machine;
  Briskan program{machine.pc()};
};

std::string menu_title(int load_case, const std::string& word) {
  return "BRISKAN  Main Menu - Load Case # " + std::to_string(load_case) + "  Members' weight " +
         word;
}

TEST_F(BriskanTest, StartsWithTheBannerAndReadsTheLoadFileIntoItsMainMenu) {
  write_load_file({{{kNode7, kNode9}, {kMember3}, 2}, {{}, {kMember5}, 0}});
  machine.then([&] {
    EXPECT_EQ(row(2), std::string(10, ' ') + menu_title(1, "INCLUDED") + std::string(10, ' '));
    EXPECT_EQ(row(2)[43], '1');
    EXPECT_EQ(row(2).substr(62, 8), "INCLUDED");
    EXPECT_EQ(trimmed(4), std::string(20, ' ') + "1) Edit Node LOAD records");
    EXPECT_EQ(trimmed(9), std::string(20, ' ') + "5) Edit Member LOAD records");
    EXPECT_EQ(trimmed(13), std::string(20, ' ') + "8) Print Node & Member LOAD records");
    EXPECT_EQ(trimmed(14), std::string(20, ' ') + "9) FILE all records to disk  (do OFTEN!)");
    EXPECT_EQ(trimmed(15),
              std::string(20, ' ') + "0) END BRISKAN - transfer to VOLMERIK Main Menu");
    EXPECT_EQ(trimmed(18), std::string(20, ' ') + "m) Modify LOAD case #");
    EXPECT_EQ(trimmed(19), std::string(20, ' ') + "a) Add     ''   ''");
    EXPECT_EQ(trimmed(20), std::string(20, ' ') + "d) Delete  ''   ''");
    EXPECT_EQ(trimmed(21), std::string(20, ' ') + "w) ignore/include WEIGHT of members");
    EXPECT_EQ(row(23).substr(7, 15), "Option Number? ");
  });
  then_finish();
  EXPECT_EQ(run_briskan(), 0);
  ASSERT_EQ(program.cases().case_count(), 2);
  EXPECT_EQ(program.cases().current(), 1);
  EXPECT_EQ(program.cases().slot(1).node_loads.count(), 2);
  EXPECT_EQ(program.cases().slot(1).member_loads.count(), 1);
  EXPECT_EQ(program.cases().slot(1).members_weight, 2);
  EXPECT_EQ(record(1, 1), node_load_record(kNode7));
  EXPECT_EQ(record(1, 2), node_load_record(kNode9));
  EXPECT_EQ(record(1, 1, true), member_load_record(kMember3));
  EXPECT_EQ(record(2, 1, true), member_load_record(kMember5));
  EXPECT_EQ(program.cases().slot(2).node_loads.count(), 0);
  EXPECT_EQ(std::string(common::line_text(program.cases().slot(2).node_loads.record(0))),
            std::string(80, static_cast<char>(205)));
}

TEST_F(BriskanTest, ModifyChoosesACaseAndIgnoresEveryKeyButTheCaseDigits) {
  write_load_file({{{kNode7}, {}, 0}, {{kNode9}, {}, 1}, {{}, {kMember3}, 0}});
  machine.type("m");
  machine.then(
      [&] { EXPECT_EQ(trimmed(15), std::string(29, ' ') + "Modify Load Case #( 1 - 3 )"); });
  machine.type("049x").press(kEnter).press(platform::keys::kUp).type("2");
  machine.then([&] { EXPECT_EQ(title(), menu_title(2, "INCLUDED")); });
  machine.type("M3");
  machine.then([&] { EXPECT_EQ(title(), menu_title(3, "IGNORED ")); });
  then_finish();
  run_briskan();
  EXPECT_EQ(program.cases().current(), 3);
  // The menu, the dialog once per key until "2", the menu, the dialog, the menu, the finish.
  EXPECT_EQ(machine.waits().size(), 1u + 7u + 1u + 1u + 1u + 1u);
}

TEST_F(BriskanTest, WithOneCaseModifyAndDeleteOnlyDrawTheMenuAgain) {
  write_load_file({{{kNode7}, {}, 0}});
  machine.type("mdMD");
  for (int i = 0; i < 4; ++i) {
    machine.then([&] { EXPECT_EQ(title(), menu_title(1, "IGNORED ")); });
  }
  then_finish();
  run_briskan();
  EXPECT_EQ(program.cases().case_count(), 1);
  EXPECT_EQ(program.cases().slot(1).node_loads.count(), 1);
}

TEST_F(BriskanTest, DeletingCaseTwoOfThreeMovesCaseThreeDownAndAddingGivesAnEmptyCaseThree) {
  write_load_file({{{kNode7}, {}, 0}, {{kNode9}, {}, 0}, {{}, {kMember3, kMember5}, 2}});
  machine.type("d");
  machine.then(
      [&] { EXPECT_EQ(trimmed(15), std::string(29, ' ') + "DELETE Load Case #( 1 - 3 )"); });
  machine.type("2");
  machine.then([&] { EXPECT_EQ(title(), menu_title(2, "INCLUDED")); });
  machine.type("a");
  machine.then([&] { EXPECT_EQ(title(), menu_title(3, "IGNORED ")); });
  then_finish();
  run_briskan();
  const LoadCaseSet& cases = program.cases();
  ASSERT_EQ(cases.case_count(), 3);
  EXPECT_EQ(cases.slot(2).node_loads.count(), 0);
  EXPECT_EQ(cases.slot(2).member_loads.count(), 2);
  EXPECT_EQ(cases.slot(2).members_weight, 2);
  EXPECT_EQ(record(2, 2, true), member_load_record(kMember5));
  EXPECT_EQ(cases.slot(3).member_loads.count(), 0);
  EXPECT_EQ(cases.slot(3).members_weight, 0);
  EXPECT_EQ(record(3, 1, true), std::string(80, ' '));
  EXPECT_EQ(record(3, 2, true), std::string(80, ' '));
}

TEST_F(BriskanTest, DeletingTheLastCaseMakesCaseOneCurrentAndAddingStopsAtEight) {
  write_load_file({{{kNode7}, {}, 0}, {{kNode9}, {}, 0}, {{kNode9}, {}, 0}});
  machine.type("d3");
  machine.then([&] { EXPECT_EQ(title(), menu_title(1, "IGNORED ")); });
  machine.type("aaaaaaa");
  machine.then([&] { EXPECT_EQ(title(), menu_title(8, "IGNORED ")); });
  machine.type("m1a");
  machine.then([&] { EXPECT_EQ(title(), menu_title(8, "IGNORED ")); });
  then_finish();
  run_briskan();
  EXPECT_EQ(program.cases().case_count(), 8);
}

TEST_F(BriskanTest, WeightRewritesOnlyItsWordAndTheNextKeyIsAMenuChoiceAtOnce) {
  write_load_file({{{kNode7}, {}, 2}});
  machine.type("w");
  machine.then([&] {
    EXPECT_EQ(title(), menu_title(1, "IGNORED "));
    // Anything else on the screen stays: the menu is not drawn anew.
    machine.screen().fast_print(1, 1, "marker");
  });
  machine.type("W");
  machine.then([&] {
    EXPECT_EQ(title(), menu_title(1, "INCLUDED"));
    EXPECT_EQ(row(1).substr(0, 6), "marker");
  });
  machine.type("x");
  machine.then([&] { EXPECT_EQ(trimmed(1), ""); });
  machine.type("w");
  then_finish();
  run_briskan();
  EXPECT_EQ(program.cases().slot(1).members_weight, 0);
}

TEST_F(BriskanTest, KeysInsideAnActionsDialogAreNeverMenuChoices) {
  write_load_file({{{kNode7}, {}, 0}, {{kNode9}, {}, 0}});
  // "d" chooses the disk in the report's chooser; the menu then waits for a key of its own.
  machine.type("8d");
  machine.then([&] { EXPECT_EQ(title(), menu_title(1, "IGNORED ")); });
  then_finish();
  run_briskan();
  EXPECT_EQ(program.cases().case_count(), 2);
  EXPECT_TRUE(machine.has_file("BRIDGE.LC1"));
}

}  // namespace
}  // namespace briskan
