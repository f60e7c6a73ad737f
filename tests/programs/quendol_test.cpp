#include "quendol/quendol.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/record_line.h"
#include "tests/programs/property_lines.h"
#include "tests/support/program_run.h"

namespace quendol {
namespace {

using platform::keys::kEnter;
using platform::scripted::row_of;
using quendol_test::file_line;
using quendol_test::property_line;
using test_support::dos_lines;
using test_support::line80;

const std::string kSteel = property_line(
    "IPE300", {"78.5", "2.1E+08", "8.1E+07", ".00538", "8.356E-05", "6.04E-06", "2.01E-07"});
const std::string kColumn = property_line(
    "HEB200", {"78.5", "2.1E+08", "8.1E+07", ".00781", "5.696E-05", "2.003E-05", "5.93E-07"});
const std::string kTie = property_line(
    "TIE", {"78.5", "2.1E+08", "8.1E+07", ".0012", ".0000001", ".0000001", ".0000002"});

class QuendolTest : public ::testing::Test {
 protected:
  void write_property_file(const std::vector<std::string>& records) {
    std::string count = std::to_string(records.size());
    std::vector<std::string> lines = {std::string(count.size() < 2 ? 1 : 0, ' ').append(count)};
    for (const std::string& record : records) lines.push_back(file_line(record));
    machine.write_file("BRIDGE.PRP", dos_lines(lines));
  }

  int run_quendol(int option_digit = 0) {
    return program.run(test_support::launch_block("BRIDGE.JOB", option_digit));
  }

  // Keys that end the program from its main menu.
  void then_finish() { machine.type("0Y"); }

  std::string row(int r) const { return run.row(r); }
  std::string trimmed(int r) const { return run.trimmed_row(r); }

  test_support::ProgramRun run;
  platform::scripted::ScriptedPc& machine = run.machine;
  Quendol program{machine.pc()};
};

TEST_F(QuendolTest, StartsWithTheBannerAndReadsThePropertyFileIntoItsMainMenu) {
  write_property_file({kSteel, kColumn});
  machine.then([&] {
    EXPECT_EQ(trimmed(2), std::string(29, ' ') + "QUENDOL  Main Menu");
    EXPECT_EQ(trimmed(4), std::string(20, ' ') + "1) Edit member PROPerty records");
    EXPECT_EQ(trimmed(7), std::string(20, ' ') + "4) Print all member PROPerty records");
    EXPECT_EQ(trimmed(16), std::string(20, ' ') + "9) FILE all records to disk  (do OFTEN!)");
    EXPECT_EQ(trimmed(17),
              std::string(20, ' ') + "0) END QUENDOL - transfer to VOLMERIK Main Menu");
    EXPECT_EQ(trimmed(23), std::string(7, ' ') + "Option Number?");
    EXPECT_EQ(row(23).substr(7, 15), "Option Number? ");
  });
  then_finish();
  EXPECT_EQ(run_quendol(), 0);
  ASSERT_EQ(program.records().count(), 2);
  EXPECT_EQ(common::line_text(program.records().record(1)), kSteel);
  EXPECT_EQ(common::line_text(program.records().record(2)), kColumn);
  EXPECT_EQ(common::line_text(program.records().line_array()[0]),
            std::string(80, static_cast<char>(205)));
}

TEST_F(QuendolTest, FilingWritesTheCountAndEveryRecordWithACommaInColumnTen) {
  write_property_file({kSteel, kColumn, kTie});
  std::string before = machine.file("BRIDGE.PRP");
  machine.type("9");
  then_finish();
  run_quendol();
  std::string after = machine.file("BRIDGE.PRP");
  EXPECT_EQ(after, dos_lines({" 3", file_line(kSteel), file_line(kColumn), file_line(kTie)}));
  EXPECT_EQ(after, before);
}

// A number field that "9" filed blank reads as 0; the name keeps its comma. Filed from the
// records read, the file reads back as the same records and files again byte for byte.
TEST_F(QuendolTest, ABlankFieldReadsAsZeroAndANameWithACommaAsItWasWritten) {
  std::string odd = property_line("A,B", {"", "2.1E+08", "", "1", "", "", "3"});
  std::string read = property_line("A,B", {"0", "2.1E+08", "0", "1", "0", "0", "3"});
  std::string filed = dos_lines({" 2", file_line(read), file_line(kTie)});
  for (const std::string& records : {dos_lines({" 2", file_line(odd), file_line(kTie)}), filed}) {
    test_support::ProgramRun again;
    Quendol quendol(again.machine.pc());
    again.machine.write_file("BRIDGE.PRP", records);
    again.machine.type("90Y");
    quendol.run(test_support::launch_block());
    EXPECT_EQ(common::line_text(quendol.records().record(1)), read);
    EXPECT_EQ(again.machine.file("BRIDGE.PRP"), filed);
  }
}

TEST_F(QuendolTest, ACarriageReturnInTheColumnsOfANumberIsABlankAndFilesBackAsRead) {
  std::string filed = property_line("A,B", {"1", "2.1E+08", "5", "1", "0", "0", "3"});
  std::string odd = filed;
  odd[28] = '\r';  // a carriage return alone, before the shear modulus in its columns
  write_property_file({odd});
  machine.type("9");
  then_finish();
  run_quendol();
  EXPECT_EQ(common::line_text(program.records().record(1)), filed);
  EXPECT_EQ(machine.file("BRIDGE.PRP"), dos_lines({" 1", file_line(filed)}));
}

TEST_F(QuendolTest, HandWrittenFilesReadFreeFormat) {
  machine.write_file("BRIDGE.PRP",
                     "2\nSTEEL, 78.5 2.1E8 8.1e7 .01 1E-4 1E-4 2E-4\n"
                     "  \"ALU, 6061\",27\t7E7,2.6E7 0.02 1d-5,2D-5 , 3E-5\n");
  then_finish();
  run_quendol();
  ASSERT_EQ(program.records().count(), 2);
  EXPECT_EQ(
      common::line_text(program.records().record(1)),
      property_line("STEEL", {"78.5", "2.1E+08", "8.1E+07", ".01", ".0001", ".0001", ".0002"}));
  EXPECT_EQ(
      common::line_text(program.records().record(2)),
      property_line("ALU, 6061", {"27", "7E+07", "2.6E+07", ".02", ".00001", ".00002", ".00003"}));
}

// The items of a file run on across lines: a record need not keep to one line, nor begin
// one, and blank lines between records are passed over. Filing writes each record on its
// own line again.
TEST_F(QuendolTest, RecordsReadAsOneStreamOfItemsAcrossLines) {
  machine.write_file("BRIDGE.PRP",
                     " 3 IPE300, 78.5 2.1E+08 8.1E+07 .00538 8.356E-05 6.04E-06 2.01E-07\r\n"
                     "\r\n"
                     "HEB200\r\n"
                     "78.5 2.1E+08\r\n"
                     "  8.1E+07,.00781\r\n"
                     "5.696E-05\r\n"
                     "\r\n"
                     "2.003E-05 5.93E-07\r\n"
                     "\r\n"
                     "   \r\n" +
                         file_line(kTie) + "\r\n");
  machine.type("9");
  then_finish();
  run_quendol();
  ASSERT_EQ(program.records().count(), 3);
  EXPECT_EQ(common::line_text(program.records().record(1)), kSteel);
  EXPECT_EQ(common::line_text(program.records().record(2)), kColumn);
  EXPECT_EQ(common::line_text(program.records().record(3)), kTie);
  EXPECT_EQ(machine.file("BRIDGE.PRP"),
            dos_lines({" 3", file_line(kSteel), file_line(kColumn), file_line(kTie)}));
}

TEST_F(QuendolTest, MoreThanSixtyFourRecordsKeepTheFirstSixtyFourAfterMessageNine) {
  std::vector<std::string> records;
  for (int i = 1; i <= 70; ++i)
    records.push_back(property_line(std::string("T").append(std::to_string(i)),
                                    {"1", "2", "0", "0", "0", "0", "0"}));
  write_property_file(records);
  then_finish();
  run_quendol();
  EXPECT_EQ(program.records().count(), 64);
  EXPECT_EQ(common::line_text(program.records().record(64)), records[63]);
  ASSERT_EQ(machine.holds().size(), 1u);
  EXPECT_EQ(row_of(machine.holds()[0], 25).substr(0, 46),
            "Maximum nuber of member type entries is:  64  ");
}

TEST_F(QuendolTest, ANumberTooWideForItsFieldIsStoredNearestWithANotice) {
  machine.write_file("BRIDGE.PRP", " 1\r\nWIDE, 123456.78 2.1E8 8E7 1 1 1 1\r\n");
  then_finish();
  run_quendol();
  EXPECT_EQ(common::field_get(program.records().record(1), 11, 7), " 123457");
  ASSERT_EQ(machine.holds().size(), 1u);
  EXPECT_EQ(row_of(machine.holds()[0], 25),
            test_support::line80(
                "1 value changed to fit. Property record 1: 123456.78 stored as 123457"));
  EXPECT_EQ(trimmed(25), "");
}

TEST_F(QuendolTest, ACountOfZeroOrLessGivesNoRecords) {
  for (const char* count : {" 0", "-3"}) {
    test_support::ProgramRun other;
    Quendol quendol(other.machine.pc());
    other.machine.write_file("BRIDGE.PRP", dos_lines({count, file_line(kSteel)}));
    other.machine.type("0Y");
    quendol.run(test_support::launch_block());
    EXPECT_EQ(quendol.records().count(), 0) << count;
  }
}

}  // namespace
}  // namespace quendol

namespace quendol {
namespace {

const std::string kBlank(80, ' ');

TEST_F(QuendolTest, TheCheckingPassListsEachFindingUnderTheProgressLine) {
  std::string no_modulus = property_line("STEEL", {"78.5", "0.0", "8.1E+07", "1"});
  std::string no_area = property_line("STEEL", {"0", "2.1E+08", "8.1E+07", ""});
  write_property_file({no_modulus, kBlank, no_area, property_line("STEEL", {"1", "1", "1", "1"})});
  machine.type("1").press(platform::keys::function(2));
  machine.then([&] {
    EXPECT_EQ(trimmed(1), "Checking record  4 out of  4 PROP Records");
    EXPECT_EQ(trimmed(2), "");
    EXPECT_EQ(trimmed(3), "Record  1 - Young's Modulus is NOT defined!");
    EXPECT_EQ(trimmed(4), "Record  2 - Member Type is NOT descriptive!");
    EXPECT_EQ(trimmed(5), "Record  2 - Young's Modulus is NOT defined!");
    EXPECT_EQ(trimmed(6), "Record  2 - Cross Sectional Area is NOT defined!");
    EXPECT_EQ(trimmed(7), "Record  3 - Member Type ALREADY in file!");
    EXPECT_EQ(trimmed(8), "Record  3 - Cross Sectional Area is NOT defined!");
    EXPECT_EQ(trimmed(9), "Record  4 - Member Type ALREADY in file!");
    EXPECT_EQ(trimmed(10), "");
    EXPECT_EQ(trimmed(25), "Press ANY key to continue ...");
  });
  machine.type(" ");
  machine.then([&] { EXPECT_EQ(trimmed(2), std::string(29, ' ') + "QUENDOL  Main Menu"); });
  then_finish();
  run_quendol();
  EXPECT_EQ(program.records().count(), 4);
}

TEST_F(QuendolTest, ACleanCheckReturnsToTheMenuWithoutWaitingForAKey) {
  write_property_file({kSteel, kColumn});
  machine.type("1").press(platform::keys::function(2));
  then_finish();
  run_quendol();
  // Main menu, editor, main menu again, finish dialog: no "Press ANY key" in between.
  ASSERT_EQ(machine.waits().size(), 4u);
  EXPECT_EQ(row_of(machine.waits()[2].screen, 2).substr(29, 18), "QUENDOL  Main Menu");
}

}  // namespace
}  // namespace quendol

namespace quendol {
namespace {

std::vector<std::string> report_head() {
  return {"----------------------------",
          "member PROPerties in file: " + std::string(1, ' ') + "BRIDGE.PRP",
          "----------------------------",
          "\n",
          " Member   Density  Young's   Shear   Xsection     Iyy        Izz      Torsion",
          "  Type             Modulus  Modulus   Area                            Constant",
          "--------- ###.### #.##E+## #.##E+## #.####E+## #.####E+## #.####E+## #.####E+##",
          " "};
}

TEST_F(QuendolTest, ThePropertyReportOnDiskHasTheTitleBlockHeaderLinesAndRecords) {
  write_property_file({kSteel, kTie});
  machine.type("4");
  machine.then([&] {
    EXPECT_EQ(trimmed(7), std::string(27, ' ') + "Print to:");
    EXPECT_EQ(trimmed(10), std::string(29, ' ') + "d) Disk");
    EXPECT_EQ(trimmed(12), std::string(29, ' ') + "p) Printer");
    EXPECT_EQ(trimmed(14), std::string(29, ' ') + "s) Screen");
    EXPECT_EQ(row(17).substr(21, 15), "Option Letter? ");
  });
  machine.type("x").press(platform::keys::kEscape).press(kEnter).type("d");
  then_finish();
  run_quendol();
  std::vector<std::string> lines = report_head();
  lines.push_back(kSteel);
  lines.push_back(kTie);
  EXPECT_EQ(machine.file("BRIDGE.CAT"), dos_lines(lines));
  EXPECT_EQ(machine.file("BRIDGE.CAT").substr(100, 3), "\n\r\n");
  // The chooser came back for x, Escape and ENTER.
  EXPECT_EQ(machine.waits().size(), 7u);
}

TEST_F(QuendolTest, AnEmptyPropertyReportHoldsTheTitleBlockAndHeaderLinesOnly) {
  machine.type("y4D");
  then_finish();
  run_quendol();
  EXPECT_EQ(machine.file("BRIDGE.CAT"), dos_lines(report_head()));
}

TEST_F(QuendolTest, ThePrinterGetsOneJobWithEveryRecordOnARowOfItsOwn) {
  write_property_file({kSteel, kTie});
  machine.type("4p");
  then_finish();
  run_quendol();
  std::vector<std::string> lines = report_head();
  lines.push_back(kSteel);
  lines.push_back(kTie);
  ASSERT_EQ(machine.printer().jobs.size(), 1u);
  EXPECT_EQ(machine.printer().jobs[0], dos_lines(lines));
}

TEST_F(QuendolTest, TheScreenReportPagesSixteenRecordsUnderTheHeaderLines) {
  std::vector<std::string> records;
  for (int i = 1; i <= 17; ++i)
    records.push_back(property_line(std::string("T").append(std::to_string(i)),
                                    {"1", "2", "0", "0", "0", "0", "0"}));
  write_property_file(records);
  machine.type("4s");
  machine.then([&] {
    EXPECT_EQ(trimmed(1),
              " Member   Density  Young's   Shear   Xsection     Iyy        Izz      Torsion");
    EXPECT_EQ(row(5), records[0]);
    EXPECT_EQ(row(20), records[15]);
    EXPECT_EQ(trimmed(21), "");
    EXPECT_EQ(trimmed(25), " Press ENTER key to continue...");
  });
  machine.type("ab");
  machine.then([&] { EXPECT_EQ(trimmed(25), " Press ENTER key to continue...ab"); });
  machine.press(kEnter);
  machine.then([&] {
    EXPECT_EQ(trimmed(3),
              "--------- ###.### #.##E+## #.##E+## #.####E+## #.####E+## #.####E+## #.####E+##");
    EXPECT_EQ(row(5), records[16]);
    EXPECT_EQ(trimmed(6), "");
    EXPECT_EQ(trimmed(25), " Press ENTER key to return...");
  });
  machine.press(kEnter);
  machine.then([&] { EXPECT_EQ(trimmed(2), std::string(29, ' ') + "QUENDOL  Main Menu"); });
  then_finish();
  run_quendol();
  EXPECT_FALSE(machine.has_file("BRIDGE.CAT"));
}

TEST_F(QuendolTest, SixteenRecordsOnTheScreenMakeOnePageAndAnEmptyListOnlyThePrompt) {
  for (int count : {16, 0}) {
    test_support::ProgramRun other;
    Quendol quendol(other.machine.pc());
    std::vector<std::string> lines = {std::string(" ").append(std::to_string(count))};
    for (int i = 1; i <= count; ++i) lines.push_back(file_line(kSteel));
    other.machine.write_file("BRIDGE.PRP", dos_lines(lines));
    other.machine.type("4s");
    other.machine.then([&] {
      EXPECT_EQ(other.trimmed_row(25), " Press ENTER key to return...") << count;
      if (count == 0) {
        for (int r = 1; r < 25; ++r) EXPECT_EQ(other.trimmed_row(r), "") << r;
      }
    });
    other.machine.press(kEnter).type("0Y");
    quendol.run(test_support::launch_block());
    EXPECT_TRUE(other.machine.script_done());
  }
}

TEST_F(QuendolTest, AJobNameWithoutADotNamesTheFileByItsLettersAlone) {
  test_support::ProgramRun other;
  Quendol quendol(other.machine.pc());
  other.machine.write_file("PRP", dos_lines({" 1", file_line(kSteel)}));
  other.machine.type("0Y");
  quendol.run(test_support::launch_block("BRIDGE"));
  EXPECT_EQ(quendol.records().count(), 1);
}

}  // namespace
}  // namespace quendol

namespace quendol {
namespace {

using platform::keys::function;
using platform::keys::kTab;

TEST_F(QuendolTest, RecordsTypedInTheEditorAreCheckedAndFiledInTheirFields) {
  machine.type("y1");
  machine.type("STEEL").press(kTab).type("78.5").press(kTab).type("2.1E+08").press(kTab);
  machine.type("8.1E+07").press(kTab).type(".005").press(kTab).type(".0001").press(kTab);
  machine.type(".0001").press(kTab).type(".0002");
  machine.press(function(2));
  machine.then([&] { EXPECT_EQ(trimmed(2), std::string(29, ' ') + "QUENDOL  Main Menu"); });
  machine.type("9");
  then_finish();
  run_quendol();
  EXPECT_EQ(
      machine.file("BRIDGE.PRP"),
      dos_lines(
          {" 1",
           "STEEL    ,   78.5  2.1E+08  8.1E+07       .005      .0001      .0001      .0002 "}));
}

TEST_F(QuendolTest, LeavingThroughTheEditorEndsAtOnceAndKeepsTheFile) {
  write_property_file({kSteel});
  std::string before = machine.file("BRIDGE.PRP");
  machine.type("1XYZ").press(function(1));
  machine.then([&] { EXPECT_EQ(row(25).substr(0, 25), "Leave without saving? Y/N"); });
  machine.type("y");
  EXPECT_EQ(run_quendol(), 0);
  EXPECT_TRUE(machine.script_done());
  EXPECT_EQ(machine.file("BRIDGE.PRP"), before);
}

}  // namespace
}  // namespace quendol

namespace quendol {
namespace {

TEST_F(QuendolTest, TheSampleJobsPropertiesAreCleanAndFileBackByteForByte) {
  std::ifstream sample(std::string(SUITE_EXAMPLES) + "/PORTAL.PRP", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(sample)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  machine.write_file("PORTAL.PRP", bytes);
  machine.type("1").press(platform::keys::function(2));
  machine.then([&] { EXPECT_EQ(trimmed(2), std::string(29, ' ') + "QUENDOL  Main Menu"); });
  machine.type("9");
  then_finish();
  program.run(test_support::launch_block("PORTAL.JOB"));
  EXPECT_EQ(program.records().count(), 4);
  EXPECT_EQ(machine.file("PORTAL.PRP"), bytes);
}

}  // namespace
}  // namespace quendol
