// Every number item of a data file, in the programs' own columns as well, is read as its
// number text: "9" then files each as the number text of its value, a whole number rounded
// half to even and a text that holds no number as 0. The file so written reads back as the
// same records and is written again byte for byte. The expected lines are the examples'
// numbers in their number texts, written out by hand and placed by the tests' own line
// builders.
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

using briskan_test::load_file;
using briskan_test::member_load_line;
using briskan_test::node_load_line;
using quendol_test::file_line;
using quendol_test::property_line;
using tarvelo_test::member_file_line;
using tarvelo_test::mesh_file;
using tarvelo_test::node_file_line;
using test_support::dos_lines;

using MakeProgram = std::function<std::unique_ptr<common::Program>(platform::Pc&)>;

struct FiledCase {
  const char* what;
  std::string file;
  MakeProgram make;
  std::string given;  // the file's bytes
  std::string filed;  // what "9" writes after reading them
};

const MakeProgram kTarvelo = [](platform::Pc& pc) -> std::unique_ptr<common::Program> {
  return std::make_unique<tarvelo::Tarvelo>(pc);
};
const MakeProgram kBriskan = [](platform::Pc& pc) -> std::unique_ptr<common::Program> {
  return std::make_unique<briskan::Briskan>(pc);
};
const MakeProgram kQuendol = [](platform::Pc& pc) -> std::unique_ptr<common::Program> {
  return std::make_unique<quendol::Quendol>(pc);
};

// The file that "9" writes once the program has read the bytes, and that no start-up notice
// was held for them.
std::string filed_after_reading(const FiledCase& c, const std::string& bytes) {
  test_support::ProgramRun run;
  run.machine.write_file(c.file, bytes);
  std::unique_ptr<common::Program> program = c.make(run.machine.pc());
  run.machine.type("9").type("0Y");
  program->run(test_support::launch_block());
  EXPECT_TRUE(run.machine.script_done()) << c.what;
  EXPECT_TRUE(run.machine.holds().empty()) << c.what;
  return run.machine.file(c.file);
}

TEST(NumberTexts, EachNumberOfTheFileIsFiledInItsNumberTextAndThenFilesAsItself) {
  const FiledCase cases[] = {
      {"a property file in the program's own columns holding 0.01 and 1E-06", "BRIDGE.PRP",
       kQuendol,
       dos_lines({" 1", file_line(property_line("STEEL", {"78.5", "2.1E+08", "8.1E+07", "0.01",
                                                          "1E-06", "1E-06", "2E-06"}))}),
       dos_lines({" 1", file_line(property_line("STEEL", {"78.5", "2.1E+08", "8.1E+07", ".01",
                                                          ".000001", ".000001", ".000002"}))})},
      {"a mesh file holding -0, -0.0 and -1e-50, each the number text of zero", "BRIDGE.MSH",
       kTarvelo,
       mesh_file({node_file_line("1", "-0", "-0.0", "-1e-50")},
                 {member_file_line("1", "1", "ROD", "00", "-0")}),
       mesh_file({node_file_line("1", "0", "0", "0")},
                 {member_file_line("1", "1", "ROD", "00", "0")})},
      {"10.50, +5, 0007, &H0A and 1D2", "BRIDGE.MSH", kTarvelo,
       mesh_file({node_file_line("+5", "10.50", "0007", "&H0A")},
                 {member_file_line("5", "5", "ROD", "00", "1D2")}),
       mesh_file({node_file_line("5", "10.5", "7", "10")},
                 {member_file_line("5", "5", "ROD", "00", "100")})},
      {"node numbers 2.5 and 3.5, which are 2 and 4, each half to the even neighbour", "BRIDGE.MSH",
       kTarvelo,
       mesh_file({node_file_line("2.5", "0", "0", "0"), node_file_line("3.5", "1", "0", "0")}, {}),
       mesh_file({node_file_line("2", "0", "0", "0"), node_file_line("4", "1", "0", "0")}, {})},
      {"a member load 4 4.5, which is 4 4, and values 1.50E+03 and abc", "BRIDGE.LDS", kBriskan,
       load_file({{{node_load_line("7", {"1.50E+03", "abc"})},
                   {member_load_line("4", "4.5", "1.50E+03", "abc", "YA")}}}),
       load_file({{{node_load_line("7", {"1500", "0"})},
                   {member_load_line("4", "4", "1500", "0", "YA")}}})},
  };
  for (const FiledCase& c : cases) {
    EXPECT_EQ(filed_after_reading(c, c.given), c.filed) << c.what;
    EXPECT_EQ(filed_after_reading(c, c.filed), c.filed) << c.what;
  }
}

}  // namespace
