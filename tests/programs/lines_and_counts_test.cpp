// Data files whose lines do not fit their counts, in all three programs: an empty line put in
// where a record belongs, a count line that holds more than its count, a count where a record
// belongs, a count line that lost its blanks, a record cut short. The program says which line
// and what belonged there, held on the status line, and ends before it keeps anything, so that
// "9" cannot file what the misread shifted; the file stays as it was. Lines past the last
// record that the counts give are told, and the program goes on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "briskan/briskan.h"
#include "quendol/quendol.h"
#include "tarvelo/tarvelo.h"
#include "tests/programs/briskan_lines.h"
#include "tests/programs/property_lines.h"
#include "tests/programs/tarvelo_lines.h"
#include "tests/support/program_run.h"

namespace {

using platform::scripted::row_of;
using test_support::dos_lines;

struct Program {
  std::string file;
  std::function<std::unique_ptr<common::Program>(platform::Pc&)> make;
};

const Program kTarvelo{"BRIDGE.MSH", [](platform::Pc& pc) -> std::unique_ptr<common::Program> {
                         return std::make_unique<tarvelo::Tarvelo>(pc);
                       }};
const Program kBriskan{"BRIDGE.LDS", [](platform::Pc& pc) -> std::unique_ptr<common::Program> {
                         return std::make_unique<briskan::Briskan>(pc);
                       }};
const Program kQuendol{"BRIDGE.PRP", [](platform::Pc& pc) -> std::unique_ptr<common::Program> {
                         return std::make_unique<quendol::Quendol>(pc);
                       }};

const std::string kNode1 = tarvelo_test::node_file_line("1", "0", "0", "0", "111111");
const std::string kNode2 = tarvelo_test::node_file_line("2", "0", "120", "0");
const std::string kColumn = tarvelo_test::member_file_line("1", "2", "COLUMN");
const std::string kBeam = tarvelo_test::member_file_line("2", "1", "BEAM");
const std::string kSteel = quendol_test::file_line(quendol_test::property_line(
    "STEEL", {"78.5", "2.1E+08", "8.1E+07", ".005", ".0001", ".0001", ".0002"}));

// Runs the program on a file of the lines, with the keys given, and checks that it held the
// one notice on the status line; the file as the run left it.
std::string file_after_notice(const Program& program, const std::vector<std::string>& lines,
                              const char* keys, const std::string& notice) {
  test_support::ProgramRun run;
  run.machine.write_file(program.file, dos_lines(lines));
  std::unique_ptr<common::Program> started = program.make(run.machine.pc());
  run.machine.type(keys);
  EXPECT_EQ(started->run(test_support::launch_block()), 0) << notice;
  EXPECT_TRUE(run.machine.script_done()) << notice;
  EXPECT_EQ(run.machine.holds().size(), 1u) << notice;
  if (!run.machine.holds().empty()) {
    EXPECT_EQ(row_of(run.machine.holds()[0], 25), test_support::line80(notice));
  }
  return run.machine.file(program.file);
}

struct UnfitCase {
  const char* what;
  const Program* program;
  std::vector<std::string> lines;
  std::string notice;  // row 25, held
};

TEST(LinesAndCounts, ALineThatDoesNotFitIsNamedAndTheProgramEndsWithTheFileAsItWas) {
  using briskan_test::kMember3;
  using briskan_test::kNode7;
  using briskan_test::kNode9;
  const UnfitCase cases[] = {
      {"an empty line after the node count",
       &kTarvelo,
       {" 2 ", "", kNode1, kNode2, " 1 ", kColumn},
       "Line 2 is empty where node record 1 belongs: BRIDGE.MSH"},
      {"an empty line among the members, its last one pushed past the count",
       &kTarvelo,
       {" 2 ", kNode1, kNode2, " 2 ", kColumn, "", kBeam},
       "Line 6 is empty where member record 2 belongs: BRIDGE.MSH"},
      {"a count line that holds a whole record",
       &kTarvelo,
       {" 2   1        0        0        0 1 1 1 1 1 1", kNode2, " 1 ", kColumn},
       "Line 1 holds more than the node count: BRIDGE.MSH"},
      {"a record line where the member count belongs",
       &kTarvelo,
       {" 1 ", kNode1, kNode2, " 1 ", kColumn},
       "Line 3 holds more than the member count: BRIDGE.MSH"},
      {"the member count where a node belongs",
       &kTarvelo,
       {" 3 ", kNode1, kNode2, " 1 ", kColumn},
       "Line 4 holds a count where node record 3 belongs: BRIDGE.MSH"},
      {"the member count, its trailing blank cut, where a node belongs: named once the shift shows",
       &kTarvelo,
       {" 3 ", kNode1, kNode2, " 1", kColumn},
       "Line 4 holds a count where node record 3 belongs: BRIDGE.MSH"},
      {"a case header that lost its blanks",
       &kBriskan,
       {" 1 ", "110", kNode7, kMember3},
       "Line 2 holds only part of case 1's header: BRIDGE.LDS"},
      {"a count line that lost its blanks and a record cut short after it",
       &kBriskan,
       {"1", " 1  1  0 ", "  7        1000", kMember3},
       "Line 3 holds only part of case 1 node load record 1: BRIDGE.LDS"},
      {"an empty line among the node loads, the last one pushed past the count",
       &kBriskan,
       {" 1 ", " 2  0  0 ", kNode7, "", kNode9},
       "Line 4 is empty where case 1 node load record 2 belongs: BRIDGE.LDS"},
      {"a property record cut short, the next one's numbers shifted into it",
       &kQuendol,
       {" 2", "STEEL, 78.5 2.1E8 8.1E7", "ALU, 27 7E7 2.6E7 .004 .0001 .0001 .0002"},
       "Line 2 holds only part of property record 1: BRIDGE.PRP"},
  };
  for (const UnfitCase& c : cases) {
    EXPECT_EQ(file_after_notice(*c.program, c.lines, "", c.notice), dos_lines(c.lines)) << c.what;
  }
}

// Lines past the last record the counts give are not filed by "9": told, and the records the
// counts give are read.
TEST(LinesAndCounts, LinesPastTheLastRecordAreToldAndTheRecordsRead) {
  struct Case {
    const Program* program;
    std::vector<std::string> lines;
    std::string notice;
  };
  const Case cases[] = {
      {&kTarvelo,
       {" 1 ", kNode1, " 1 ", kColumn, "", kBeam, "notes"},
       "Line 6 and what follows lie past the last record the counts give: BRIDGE.MSH"},
      {&kBriskan,
       {" 1 ", " 1  0  0 ", briskan_test::kNode7, briskan_test::kNode9},
       "Line 4 and what follows lie past the last record the counts give: BRIDGE.LDS"},
      {&kQuendol,
       {" 0", kSteel},
       "Line 2 and what follows lie past the last record the counts give: BRIDGE.PRP"},
  };
  for (const Case& c : cases) {
    std::size_t past = c.program == &kTarvelo ? 3 : 1;
    std::vector<std::string> kept(c.lines.begin(), c.lines.end() - static_cast<long>(past));
    EXPECT_EQ(file_after_notice(*c.program, c.lines, "90Y", c.notice), dos_lines(kept));
  }
}

}  // namespace
