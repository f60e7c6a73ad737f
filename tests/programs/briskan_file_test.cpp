#include <gtest/gtest.h>

#include "briskan/briskan.h"
#include "common/record_line.h"
#include "tests/programs/briskan_lines.h"

namespace briskan {
namespace {

using briskan_test::case_header;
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
using platform::scripted::row_of;
using test_support::dos_lines;

// One run of BRISKAN on a load file of the given bytes, with the keys given after it.
struct BriskanRun {
  explicit BriskanRun(const std::string& bytes) {
    if (!bytes.empty()) machine.write_file("BRIDGE.LDS", bytes);
  }
  int start() { return program.run(test_support::launch_block()); }
  std::string file() const { return machine.file("BRIDGE.LDS"); }
  std::string record(int c, int j, bool member = false) const {
    const LoadCase& load_case = program.cases().slot(c);
    const common::RecordList& loads = member ? load_case.member_loads : load_case.node_loads;
    return std::string(common::line_text(loads.record(j)));
  }

  test_support::ProgramRun run;
  platform::scripted::ScriptedPc& machine = run.machine;
  Briskan program{machine.pc()};
};

// "9" files the value fields the editor left blank as blanks, and a wholly blank record as a
// line of blanks. Read, each of them is a number item that holds no number: it takes the
// number text of 0. A blank code stays blank, and a case header keeps a weight of 2. Filed
// from the records read, the file reads back as the same records and is filed again byte for
// byte.
TEST(BriskanFile, WhatTheProgramWroteReadsBackAndFilesAgainByteForByte) {
  std::string blanks = node_load_line("12", {"", "3.5", "", "", "", "-1E-08"});
  std::string no_code = member_load_line("1", "2", "", "-7.25", "");
  std::string bytes = load_file({{{kNode7, blanks, std::string(75, ' '), kNode9},
                                  {kMember3, std::string(34, ' '), no_code},
                                  2},
                                 {{kNode9}, {kMember5}, 0},
                                 {{}, {kMember5, kMember3}, 1}});
  EXPECT_EQ(blanks.size(), 75u);
  EXPECT_EQ(no_code.size(), 34u);
  std::string zeros = node_load_line("12", {"0", "3.5", "0", "0", "0", "-1E-08"});
  std::string zero_code = member_load_line("1", "2", "0", "-7.25", "");
  std::string filed = load_file({{{kNode7, zeros, node_load_line("0", {}), kNode9},
                                  {kMember3, member_load_line("0", "0", "0", "0", ""), zero_code},
                                  2},
                                 {{kNode9}, {kMember5}, 0},
                                 {{}, {kMember5, kMember3}, 1}});
  for (const std::string& file : {bytes, filed}) {
    BriskanRun run(file);
    run.machine.type("9").type("0Y");
    run.start();
    EXPECT_EQ(run.file(), filed);
    EXPECT_EQ(run.record(1, 2), node_load_record(zeros));
    EXPECT_EQ(run.record(1, 3, true), member_load_record(zero_code));
    EXPECT_EQ(run.record(1, 3), node_load_record(node_load_line("0", {})));
    EXPECT_TRUE(run.machine.holds().empty());
  }
}

TEST(BriskanFile, NumbersReadFreeFormatTakeTheirNumberTextInTheirFields) {
  // Commas, single blanks, small e and D exponents, a node load over two lines, and codes
  // cut to two characters after their leading blanks (control characters among them).
  BriskanRun run(
      " 1\r\n2,2,0\r\n7 1000 0 -2.5E+07 0 0 0\r\n  8,1.5e2,-.25\r\n 0 1D3  0  12\r\n"
      "3,12,1.5,1.5,YA\r\n12 3 2.5d-1 4E+00   \x01\tzlxx\n");
  run.machine.type("0Y");
  run.start();
  std::string node7 = run.record(1, 1);
  EXPECT_EQ(node7.substr(0, 5), "    7");
  EXPECT_EQ(node7.substr(8, 11), "       1000");
  EXPECT_EQ(node7.substr(32, 11), "   -2.5E+07");
  for (int column : {31, 55, 67, 79}) EXPECT_EQ(node7.substr(column - 2, 2), " 0") << column;
  EXPECT_EQ(node7, node_load_record(node_load_line("7", {"1000", "0", "-2.5E+07"})));
  EXPECT_EQ(run.record(1, 2),
            node_load_record(node_load_line("8", {"150", "-.25", "0", "1000", "0", "12"})));
  EXPECT_EQ(run.record(1, 1, true), member_load_record(kMember3));
  EXPECT_EQ(run.record(1, 1, true).substr(0, 7), "  3  12");
  EXPECT_EQ(run.record(1, 1, true).substr(39, 2), "YA");
  EXPECT_EQ(run.record(1, 2, true),
            member_load_record(member_load_line("12", "3", ".25", "4", "zl")));
}

TEST(BriskanFile, AnEmptyCaseInTheMiddleIsReadWithTheRestAndTheSaveTellsWhichCasesMoved) {
  BriskanRun run(dos_lines(
      {" 3 ", case_header(1, 0, 0), kNode7, case_header(0, 0, 1), case_header(1, 0, 2), kNode9}));
  run.machine.type("m3");
  run.machine.then([&] {
    EXPECT_EQ(run.run.row(2).substr(10, 60),
              "BRISKAN  Main Menu - Load Case # 3  Members' weight INCLUDED");
    EXPECT_EQ(run.record(3, 1), node_load_record(kNode9));
    EXPECT_EQ(run.program.cases().slot(2).members_weight, 1);
    EXPECT_EQ(run.run.trimmed_row(25), "");
  });
  run.machine.type("9");
  run.machine.then([&] {
    EXPECT_EQ(run.run.row(2).substr(10, 34), "BRISKAN  Main Menu - Load Case # 1");
    EXPECT_EQ(run.run.trimmed_row(25), "Case 2 had no loads and is not filed; case 3 is now 2");
  });
  // The notice is said once: the next menu has none.
  run.machine.type("x");
  run.machine.then([&] { EXPECT_EQ(run.run.trimmed_row(25), ""); });
  run.machine.type("0Y");
  run.start();
  EXPECT_EQ(run.file(), load_file({{{kNode7}, {}, 0}, {{kNode9}, {}, 2}}));
  EXPECT_EQ(run.program.cases().case_count(), 2);
}

TEST(BriskanFile, SavingThreeCasesWhoseSecondIsEmptyFilesTwoAndMovesTheThirdDown) {
  BriskanRun run(load_file({{{kNode7}, {}, 0}, {{kNode9}, {}, 1}, {{}, {kMember3}, 2}}));
  // Case 2 loses its only node load in the editor.
  run.machine.type("m2")
      .type("1")
      .press(platform::keys::function(6))
      .press(platform::keys::function(2));
  run.machine.type("m3").type("9");
  run.machine.then([&] {
    EXPECT_EQ(run.run.row(2).substr(10, 60),
              "BRISKAN  Main Menu - Load Case # 1  Members' weight IGNORED ");
  });
  run.machine.type("0Y");
  run.start();
  EXPECT_EQ(run.file(), load_file({{{kNode7}, {}, 0}, {{}, {kMember3}, 2}}));
  const LoadCaseSet& cases = run.program.cases();
  ASSERT_EQ(cases.case_count(), 2);
  EXPECT_EQ(cases.slot(2).members_weight, 2);
  EXPECT_EQ(run.record(2, 1, true), member_load_record(kMember3));
  EXPECT_EQ(cases.slot(3).members_weight, 0);
}

TEST(BriskanFile, DeletingCaseTwoOfThreeFilesTheOtherTwoInOrder) {
  CaseLines first{{kNode7}, {kMember3}, 0}, second{{kNode9}, {}, 1}, third{{}, {kMember5}, 2};
  BriskanRun run(load_file({first, second, third}));
  run.machine.type("d2").type("9").type("0Y");
  run.start();
  EXPECT_EQ(run.file(), load_file({first, third}));
}

TEST(BriskanFile, ASoleEmptyCaseIsFiledAsTwoLinesAndAgainAlike) {
  BriskanRun run("");
  run.machine.type("y").type("ww9");
  run.machine.then([&] {
    EXPECT_EQ(run.file(), dos_lines({" 1 ", " 0  0  0 "}));
    run.machine.write_file("BRIDGE.LDS", dos_lines({" 1 ", " 0  0  7 "}));
  });
  run.machine.type("9").type("0Y");
  run.start();
  EXPECT_EQ(run.file(), dos_lines({" 1 ", " 0  0  0 "}));

  BriskanRun again(dos_lines({" 1 ", " 0  0  -3 "}));
  again.machine.type("9").type("0Y");
  again.start();
  EXPECT_EQ(again.file(), dos_lines({" 1 ", " 0  0 -3 "}));
}

TEST(BriskanFile, ANegativeCountReadsAsNoRecordsAndIsNeverWrittenBackNegative) {
  BriskanRun run(dos_lines({" 1 ", "-1  2  0 ", kMember3, kMember5}));
  run.machine.type("9").type("0Y");
  run.start();
  EXPECT_EQ(run.file(), load_file({{{}, {kMember3, kMember5}, 0}}));
}

TEST(BriskanFile, ACaseAboveALimitShowsMessageSixOrSevenAndEndsWithoutTheMenu) {
  struct Case {
    int nodes, members;
    std::string message;
  };
  const Case cases[] = {
      {129, 0, "FATAL Error! Maximum number of nodes is:  128 "},
      {129, 129, "FATAL Error! Maximum number of nodes is:  128 "},
      {3, 129, "FATAL Error! Maximum number of members is:  128 "},
  };
  for (const Case& c : cases) {
    std::string bytes = dos_lines(
        {" 2 ", case_header(1, 0, 0), kNode7, case_header(c.nodes, c.members, 0), kNode9});
    BriskanRun run(bytes);
    EXPECT_EQ(run.start(), 0);
    ASSERT_EQ(run.machine.holds().size(), 1u) << c.nodes;
    EXPECT_EQ(row_of(run.machine.holds()[0], 25).substr(0, c.message.size()), c.message);
    EXPECT_TRUE(run.machine.waits().size() == 1u) << "no key was asked for";
    EXPECT_EQ(run.file(), bytes);
  }
}

TEST(BriskanFile, AFileThatCannotBeALoadFileIsRefusedByNameAndTheProgramEnds) {
  struct Case {
    std::string bytes;
    std::string notice;
  };
  const Case cases[] = {
      {dos_lines({" 0 ", case_header(0, 0, 0)}), "0 load cases (1 to 8 can be) in BRIDGE.LDS"},
      {dos_lines({" 9 "}), "9 load cases (1 to 8 can be) in BRIDGE.LDS"},
      {dos_lines({"-2 "}), "-2 load cases (1 to 8 can be) in BRIDGE.LDS"},
      {dos_lines({"two"}), "No number in line 1 where one belongs: BRIDGE.LDS"},
      {dos_lines({" 1 ", " 1 x 0"}), "No number in line 2 where one belongs: BRIDGE.LDS"},
      {dos_lines({" 2", "", " 1  0  0 ", kNode7, " 0  0 -"}),
       "No number in line 5 where one belongs: BRIDGE.LDS"},
  };
  for (const Case& c : cases) {
    BriskanRun run(c.bytes);
    EXPECT_EQ(run.start(), 0);
    ASSERT_EQ(run.machine.holds().size(), 1u) << c.notice;
    EXPECT_EQ(row_of(run.machine.holds()[0], 25).substr(0, c.notice.size() + 1), c.notice + " ");
    EXPECT_EQ(run.run.trimmed_row(25), "");
    EXPECT_EQ(run.file(), c.bytes);
  }
}

// Only the counts and settings place the rest of the file; a load's value that is no number
// reads as 0, as the checks and reports read it, and never locks the user out of the file.
TEST(BriskanFile, ALoadValueThatIsNoNumberReadsAsZero) {
  BriskanRun run(dos_lines({" 1", "", " 2  0  0 ", "  7 1000 lots 0 0 0 0", "9 - . E 0 0 --5"}));
  run.machine.type("0Y");
  run.start();
  EXPECT_EQ(run.record(1, 1), node_load_record(node_load_line("7", {"1000", "0"})));
  EXPECT_EQ(run.record(1, 2), node_load_record(node_load_line("9", {})));
  EXPECT_TRUE(run.machine.holds().empty());
}

TEST(BriskanFile, AFileThatEndsEarlyGoesToTheFallbackWithWhatWasRead) {
  BriskanRun run(dos_lines({" 2 ", case_header(2, 0, 0), kNode7}));
  run.machine.then([&] {
    EXPECT_EQ(run.run.trimmed_row(24), " ERROR:# 62 recovery at line 1040 NOT provided!");
  });
  run.machine.press(kEnter).type("N");
  run.machine.then(
      [&] { EXPECT_EQ(run.run.row(2).substr(10, 34), "BRISKAN  Main Menu - Load Case # 1"); });
  run.machine.type("0Y");
  run.start();
  EXPECT_TRUE(run.machine.script_done());
  EXPECT_EQ(run.program.cases().slot(1).node_loads.count(), 1);
  EXPECT_EQ(run.record(1, 1), node_load_record(kNode7));
}

}  // namespace
}  // namespace briskan
