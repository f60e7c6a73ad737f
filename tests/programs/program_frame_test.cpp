// The program frame as each of the three programs has it, tested once over all three: the
// new-file question, the option digit's bit value 4, the finish dialog, and the error
// handler's disk and printer prompts and its restarts after a full disk. What makes a program
// differ here is its side below; a failure names the program (ProgramFrame/Briskan...) and,
// inside a test, its case.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "briskan/briskan.h"
#include "quendol/quendol.h"
#include "tarvelo/tarvelo.h"
#include "tests/programs/briskan_lines.h"
#include "tests/programs/property_lines.h"
#include "tests/programs/tarvelo_lines.h"
#include "tests/support/program_run.h"

namespace {

using platform::Key;
using platform::keys::kEnter;
using platform::scripted::row_of;
using test_support::dos_lines;
using test_support::line80;
namespace failure = platform::failure;

const std::string kDashes = "----------------------------";

// Each side: the program, its texts as the frame shows them, a small job in the file layout the
// program writes and the same job as a hand writes it (free format), the records that job
// gives, and one report of it.
struct Tarvelo {
  using Program = tarvelo::Tarvelo;
  static constexpr std::string_view kName = "TARVELO";
  static constexpr std::string_view kDataFile = "BRIDGE.MSH";
  static constexpr std::string_view kBanner = "TARVELO  node and member MESH editor";
  static constexpr std::string_view kNewFileQuestion = "Do you want to continue? Y/N ";
  static std::string menu_title() { return tarvelo_test::kMenuTitle; }

  static std::string node_1() { return tarvelo_test::node_file_line("1", "0", "0", "0", "111111"); }
  static std::string node_2() { return tarvelo_test::node_file_line("2", "0", "120", "0"); }
  static std::string job_file() {
    return tarvelo_test::mesh_file({node_1(), node_2()},
                                   {tarvelo_test::member_file_line("1", "2", "COLUMN", "00")});
  }
  static std::string hand_written_job() {
    return "2\n1 0 0 0 1 1 1 1 1 1\n2 0 120 0 0 0 0 0 0 0\n1\n1 2 0 0 0 COLUMN\n";
  }
  // Nodes and members.
  static std::vector<int> records(const Program& program) {
    return {program.mesh().nodes.count(), program.mesh().members.count()};
  }
  static inline const std::vector<int> kJobRecords = {2, 1};
  static inline const std::vector<int> kNoRecords = {0, 0};

  // Opening, node count, two nodes, member count, the member, closing.
  static constexpr int kFilingOperations = 7;
  // A full disk opens the mesh file again, the screen kept as it is.
  static constexpr bool kRestartClearsTheScreen = false;

  static constexpr std::string_view kReportKey = "4";
  static constexpr std::string_view kReportFile = "BRIDGE.NDS";
  static constexpr std::string_view kReportTitle = "nodes in MESH file:";
  static std::string last_reported_record() { return tarvelo_test::node_record(node_2()); }
};

struct Briskan {
  using Program = briskan::Briskan;
  static constexpr std::string_view kName = "BRISKAN";
  static constexpr std::string_view kDataFile = "BRIDGE.LDS";
  static constexpr std::string_view kBanner = "BRISKAN  node and member LOAD editor";
  static constexpr std::string_view kNewFileQuestion = "Do you want to continue? Y/N ";
  static std::string menu_title() {
    return std::string(10, ' ') + "BRISKAN  Main Menu - Load Case # 1  Members' weight IGNORED";
  }

  static std::string job_file() {
    using briskan_test::kMember3;
    using briskan_test::kNode7;
    return briskan_test::load_file({{{kNode7}, {}, 0}, {{}, {kMember3}, 1}});
  }
  static std::string hand_written_job() {
    return "2\n1 0 0\n7 1000 0 -2.5E7 0 0 0\n0 1 1\n3 12 1.5 1.5 YA\n";
  }
  // Cases, the current case, and the loads of all cases.
  static std::vector<int> records(const Program& program) {
    const briskan::LoadCaseSet& cases = program.cases();
    int loads = 0;
    for (int c = 1; c <= cases.case_count(); ++c) {
      loads += cases.slot(c).node_loads.count() + cases.slot(c).member_loads.count();
    }
    return {cases.case_count(), cases.current(), loads};
  }
  static inline const std::vector<int> kJobRecords = {2, 1, 2};
  // One case, the current one, without loads.
  static inline const std::vector<int> kNoRecords = {1, 1, 0};

  // Opening, the case count, a header and a load for each of the two cases, closing.
  static constexpr int kFilingOperations = 7;
  // A full disk starts the whole write step again: the screen cleared, the wait notice.
  static constexpr bool kRestartClearsTheScreen = true;

  static constexpr std::string_view kReportKey = "8";
  static constexpr std::string_view kReportFile = "BRIDGE.LC1";
  static constexpr std::string_view kReportTitle = "node LOADs";
  static std::string last_reported_record() {
    return briskan_test::node_load_record(briskan_test::kNode7);
  }
};

struct Quendol {
  using Program = quendol::Quendol;
  static constexpr std::string_view kName = "QUENDOL";
  static constexpr std::string_view kDataFile = "BRIDGE.PRP";
  static constexpr std::string_view kBanner = "QUENDOL  member PROPerty editor";
  static constexpr std::string_view kNewFileQuestion = " Do you want to continue? Y/N ";
  static std::string menu_title() { return std::string(29, ' ') + "QUENDOL  Main Menu"; }

  static std::string job_file() {
    return dos_lines({" 2", quendol_test::kSteel, quendol_test::kAlu});
  }
  static std::string hand_written_job() {
    return "2\nSTEEL,78.5,2.1E8,8.1E7,.005,.0001,.0001,.0002\n"
           "ALU,27,7E7,2.6E7,.004,.0001,.0001,.0002\n";
  }
  // Property records.
  static std::vector<int> records(const Program& program) { return {program.records().count()}; }
  static inline const std::vector<int> kJobRecords = {2};
  static inline const std::vector<int> kNoRecords = {0};

  // Opening, the count, two records, closing.
  static constexpr int kFilingOperations = 5;
  // A full disk opens the property file again, the screen kept as it is.
  static constexpr bool kRestartClearsTheScreen = false;

  static constexpr std::string_view kReportKey = "4";
  static constexpr std::string_view kReportFile = "BRIDGE.CAT";
  static constexpr std::string_view kReportTitle = "member PROPerties";
  // The record line: the file's comma in column 10 is a blank there.
  static std::string last_reported_record() {
    std::string record = quendol_test::kAlu;
    record[9] = ' ';
    return record;
  }
};

// One program on a scripted PC of its own, started on BRIDGE.JOB.
template <class Side>
struct OneRun {
  test_support::ProgramRun run;
  platform::scripted::ScriptedPc& machine = run.machine;
  typename Side::Program program{machine.pc()};

  int start(int option_digit = 0) {
    return program.run(test_support::launch_block("BRIDGE.JOB", option_digit));
  }
  std::string row(int r) const { return run.row(r); }
  std::string trimmed(int r) const { return run.trimmed_row(r); }
  std::string data_file() const { return machine.file(std::string(Side::kDataFile)); }
  std::vector<int> records() const { return Side::records(program); }
};

std::string indented(int blanks, std::string_view text) {
  return std::string(static_cast<std::size_t>(blanks), ' ').append(text);
}

const std::string kDiskPrompt =
    " Check DISK drive & write PROTECT!  Press ENTER key to continue...";
const std::string kPrinterPrompt =
    " Check printer for POWER & PAPER!  Press ENTER key to continue...";
const std::string kDiskFullPrompt =
    " Disk FULL!  Put in another disk. Press ENTER key to continue...";

template <class Side>
class ProgramFrame : public ::testing::Test {};

struct SideNames {
  template <class Side>
  static std::string GetName(int) {
    std::string name(Side::kName);
    for (std::size_t i = 1; i < name.size(); ++i) name[i] = static_cast<char>(name[i] - 'A' + 'a');
    return name;
  }
};

using Sides = ::testing::Types<Tarvelo, Briskan, Quendol>;
TYPED_TEST_SUITE(ProgramFrame, Sides, SideNames);

TYPED_TEST(ProgramFrame, AMissingFileShowsTheNewFileMessageThenYesGivesAnEmptyJob) {
  using Side = TypeParam;
  OneRun<Side> one;
  const std::string data_file(Side::kDataFile);
  one.machine.then([&] {
    EXPECT_EQ(one.trimmed(10), indented(24, Side::kBanner));
    EXPECT_EQ(one.trimmed(15), indented(24, "Wait - Reading " + data_file + " from Disk"));
    EXPECT_EQ(one.row(25), line80(std::string(Side::kNewFileQuestion)));
    EXPECT_EQ(one.machine.screen().cursor_row(), 25);
    EXPECT_EQ(one.machine.screen().cursor_column(),
              static_cast<int>(Side::kNewFileQuestion.size()) + 1);
  });
  one.machine.type("y");
  one.machine.then([&] { EXPECT_EQ(one.trimmed(2), Side::menu_title()); });
  one.machine.type("0Y");
  EXPECT_EQ(one.start(), 0);
  EXPECT_TRUE(one.machine.script_done());
  EXPECT_EQ(one.records(), Side::kNoRecords);
  ASSERT_EQ(one.machine.holds().size(), 1u);
  EXPECT_EQ(row_of(one.machine.holds()[0], 25), line80(data_file + " is a NEW file!"));
  EXPECT_FALSE(one.machine.has_file(data_file));
}

TYPED_TEST(ProgramFrame, AnyKeyButYesAtTheNewFileQuestionEndsWithoutWriting) {
  const struct {
    const char* name;
    Key key;
  } answers[] = {{"N", Key::character('N')}, {"Enter", kEnter}, {"Esc", platform::keys::kEscape}};
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.name);
    OneRun<TypeParam> one;
    one.machine.press(answer.key);
    EXPECT_EQ(one.start(), 0);
    EXPECT_TRUE(one.machine.script_done());
    EXPECT_TRUE(std::filesystem::is_empty(one.run.folder.path()));
  }
}

TYPED_TEST(ProgramFrame, OptionDigitsWithBitValueFourEndAtZeroWithoutTheDialog) {
  for (int digit : {4, 5, 6, 7}) {
    SCOPED_TRACE("option digit " + std::to_string(digit));
    OneRun<TypeParam> one;
    one.machine.type("y0");
    EXPECT_EQ(one.start(digit), 0);
    EXPECT_TRUE(one.machine.script_done());
  }
}

TYPED_TEST(ProgramFrame, TheFinishDialogReturnsToTheMenuOnAnyKeyButYesWithTheRecordsToFile) {
  using Side = TypeParam;
  OneRun<Side> one;
  one.machine.write_file(std::string(Side::kDataFile), Side::hand_written_job());
  auto expect_dialog = [&] {
    EXPECT_EQ(one.trimmed(10), indented(19, std::string(Side::kName) + " has finished."));
    EXPECT_EQ(one.trimmed(12), indented(19, "Press N for another chance to FILE."));
    EXPECT_EQ(one.row(14).substr(19, 49), "Do you want to return to VOLMERIK Main Menu? Y/N ");
  };
  auto expect_menu = [&] { EXPECT_EQ(one.trimmed(2), Side::menu_title()); };
  one.machine.type("0").then(expect_dialog).type("N").then(expect_menu);
  one.machine.type("0").then(expect_dialog).press(kEnter).then(expect_menu);
  // The records are still there to file: in the program's own layout.
  one.machine.type("9").type("0y");
  EXPECT_EQ(one.start(), 0);
  EXPECT_TRUE(one.machine.script_done());
  EXPECT_EQ(one.records(), Side::kJobRecords);
  EXPECT_EQ(one.data_file(), Side::job_file());
}

TYPED_TEST(ProgramFrame, AWriteProtectedDiskIsRetriedAfterTheDiskPromptForAsLongAsItFails) {
  using Side = TypeParam;
  const std::string data_file(Side::kDataFile);
  // The opening of the file, and a line of it.
  for (int failing : {1, 3}) {
    SCOPED_TRACE("operation " + std::to_string(failing));
    OneRun<Side> one;
    one.machine.write_file(data_file, Side::job_file());
    one.machine.then(
        [&] { one.machine.disk().fail_ahead(data_file, failing, failure::kPermissionDenied, 2); });
    one.machine.type("9");
    for (int i = 0; i < 2; ++i) {
      one.machine.then([&] { EXPECT_EQ(one.trimmed(25), kDiskPrompt); });
      one.machine.press(kEnter);
    }
    one.machine.then([&] { EXPECT_EQ(one.trimmed(25), ""); });
    one.machine.type("0Y");
    one.start();
    EXPECT_TRUE(one.machine.script_done());
    EXPECT_EQ(one.data_file(), Side::job_file());
  }
}

TYPED_TEST(ProgramFrame, AFullDiskWritesTheDataFileAgainWholeWhereverTheWriteStood) {
  using Side = TypeParam;
  const std::string data_file(Side::kDataFile);
  for (int failing = 1; failing <= Side::kFilingOperations; ++failing) {
    SCOPED_TRACE("operation " + std::to_string(failing));
    OneRun<Side> one;
    one.machine.write_file(data_file, Side::job_file());
    one.machine.then(
        [&] { one.machine.disk().fail_ahead(data_file, failing, failure::kDiskFull); });
    one.machine.type("9");
    one.machine.then([&] {
      EXPECT_EQ(one.trimmed(25), kDiskFullPrompt);
      EXPECT_EQ(one.trimmed(10), indented(24, "Wait - Writing Data to Disk"));
      // Only a restart of the whole step clears the screen, and this mark with it; the opening
      // fails once more.
      one.machine.screen().fast_print(1, 1, "mark");
      one.machine.disk().fail_ahead(data_file, 1, failure::kDiskFull);
    });
    one.machine.press(kEnter);
    one.machine.then([&] {
      EXPECT_EQ(one.trimmed(1), Side::kRestartClearsTheScreen ? "" : "mark");
      EXPECT_EQ(one.trimmed(10), indented(24, "Wait - Writing Data to Disk"));
      EXPECT_EQ(one.trimmed(25), kDiskFullPrompt);
    });
    one.machine.press(kEnter);
    one.machine.then([&] { EXPECT_EQ(one.trimmed(2), Side::menu_title()); });
    one.machine.type("0Y");
    one.start();
    EXPECT_TRUE(one.machine.script_done());
    EXPECT_EQ(one.data_file(), Side::job_file());
    EXPECT_EQ(one.records(), Side::kJobRecords);
  }
}

TYPED_TEST(ProgramFrame, AFullDiskWritesTheReportFileAgainFromItsTitleBlock) {
  using Side = TypeParam;
  const std::string report_file(Side::kReportFile);
  const std::string title(Side::kReportTitle);
  // A line of the title block, and one after it.
  for (int failing : {4, 6}) {
    SCOPED_TRACE("operation " + std::to_string(failing));
    OneRun<Side> one;
    one.machine.write_file(std::string(Side::kDataFile), Side::job_file());
    one.machine.disk().fail(report_file, failing, failure::kDiskFull);
    one.machine.type(std::string(Side::kReportKey) + "d");
    one.machine.then([&] {
      EXPECT_EQ(one.trimmed(25), kDiskFullPrompt);
      EXPECT_EQ(one.trimmed(10), indented(24, "Wait - Writing Data to " + report_file));
    });
    one.machine.press(kEnter).type("0Y");
    one.start();
    EXPECT_TRUE(one.machine.script_done());
    std::string report = one.machine.file(report_file);
    EXPECT_EQ(report.find(kDashes + "\r\n" + title), 0u);
    EXPECT_EQ(report.find(title), report.rfind(title));
    EXPECT_TRUE(report.ends_with(Side::last_reported_record() + "\r\n"));
  }
}

TYPED_TEST(ProgramFrame, APrinterOutOfPaperGetsThePrinterPromptAndTheJobGoesThroughOnce) {
  using Side = TypeParam;
  OneRun<Side> one;
  one.machine.write_file(std::string(Side::kDataFile), Side::job_file());
  one.machine.disk().fail("LPT1:", 3, failure::kOutOfPaper);
  one.machine.type(std::string(Side::kReportKey) + "p");
  one.machine.then([&] { EXPECT_EQ(one.trimmed(25), kPrinterPrompt); });
  one.machine.press(kEnter).type("0Y");
  one.start();
  EXPECT_TRUE(one.machine.script_done());
  ASSERT_EQ(one.machine.printer().jobs.size(), 1u);
  const std::string& job = one.machine.printer().jobs[0];
  EXPECT_EQ(job.find(kDashes + "\r\n" + std::string(Side::kReportTitle)), 0u);
  const std::string record = Side::last_reported_record();
  EXPECT_NE(job.find(record), std::string::npos);
  EXPECT_EQ(job.find(record), job.rfind(record));
}

}  // namespace
