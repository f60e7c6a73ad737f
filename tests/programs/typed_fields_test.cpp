// What the user types into fields, in all three programs. Whatever the record editor lets the
// user type into a field, the program files it as it stands, and at its next start reads each
// number field as the number text of its value: one that reads as no number (".", "--5"), and
// a field left blank, as 0, one with a blank inside closed up to what it reads as, "10.50" as
// 10.5; texts with commas and quotes as they are. The same holds when an editor has cut the
// trailing blanks of the file's lines. The records read then file and read back as
// themselves, byte for byte. A comma typed into a real number is its decimal point.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "briskan/briskan.h"
#include "common/record_line.h"
#include "quendol/quendol.h"
#include "tarvelo/tarvelo.h"
#include "tests/programs/briskan_lines.h"
#include "tests/programs/property_lines.h"
#include "tests/programs/tarvelo_lines.h"
#include "tests/support/program_run.h"

namespace {

using platform::keys::kTab;

// A program as these tests drive it: which file it keeps and where its first record is.
struct ProgramUnder {
  std::string name;
  std::string file;
  std::function<std::unique_ptr<common::Program>(platform::Pc&)> make;
  // Record 1 of the node (false) or member (true) kind, or the property record.
  std::function<std::string(common::Program&, bool)> first_record;
  // A record of each kind as the program reads a blank one: 0 in every number field.
  std::string zero_record[2];
};

std::string line_1(const common::RecordList& records) {
  return std::string(common::line_text(records.record(1)));
}

const ProgramUnder kTarvelo{
    "TARVELO",
    "BRIDGE.MSH",
    [](platform::Pc& pc) { return std::make_unique<tarvelo::Tarvelo>(pc); },
    [](common::Program& program, bool member) {
      const auto& mesh = dynamic_cast<tarvelo::Tarvelo&>(program).mesh();
      return line_1(member ? mesh.members : mesh.nodes);
    },
    {tarvelo_test::node_record(tarvelo_test::node_file_line("0", "0", "0", "0", "000000")),
     tarvelo_test::member_record(tarvelo_test::member_file_line("0", "0", "", "00", "0"))}};
const ProgramUnder kBriskan{
    "BRISKAN",
    "BRIDGE.LDS",
    [](platform::Pc& pc) { return std::make_unique<briskan::Briskan>(pc); },
    [](common::Program& program, bool member) {
      const briskan::LoadCase& loads = dynamic_cast<briskan::Briskan&>(program).cases().slot(1);
      return line_1(member ? loads.member_loads : loads.node_loads);
    },
    {briskan_test::node_load_record(briskan_test::node_load_line("0", {})),
     briskan_test::member_load_record(briskan_test::member_load_line("0", "0", "0", "0", ""))}};
const ProgramUnder kQuendol{
    "QUENDOL",
    "BRIDGE.PRP",
    [](platform::Pc& pc) { return std::make_unique<quendol::Quendol>(pc); },
    [](common::Program& program, bool) {
      return line_1(dynamic_cast<quendol::Quendol&>(program).records());
    },
    {quendol_test::property_line("", {"0", "0", "0", "0", "0", "0", "0"}), ""}};

struct OddField {
  const ProgramUnder* program;
  bool member;  // edited with "5" rather than "1"
  int tabs;     // to reach the field
  std::string typed;
  int column;
  std::string stored;  // the field in the record read back
};

// Types the field into record 1 and files it; the file.
std::string typed_and_filed(const OddField& c) {
  test_support::ProgramRun typing;
  std::unique_ptr<common::Program> program = c.program->make(typing.machine.pc());
  typing.machine.type("y").type(c.member ? "5" : "1");
  for (int i = 0; i < c.tabs; ++i) typing.machine.press(kTab);
  typing.machine.type(c.typed).press(platform::keys::function(2));
  // Past the checks' key wait, if there is one; at the menu a blank does nothing.
  typing.machine.type(" 9").type("0Y");
  program->run(test_support::launch_block());
  return typing.machine.file(c.program->file);
}

// Reads the file, files it again and gives record 1 of the kind, the file in filed.
std::string read_and_filed(const OddField& c, const std::string& bytes, std::string& filed) {
  test_support::ProgramRun again;
  again.machine.write_file(c.program->file, bytes);
  std::unique_ptr<common::Program> program = c.program->make(again.machine.pc());
  again.machine.type("9").type("0Y");
  program->run(test_support::launch_block());
  EXPECT_TRUE(again.machine.holds().empty()) << c.typed;
  filed = again.machine.file(c.program->file);
  return c.program->first_record(*program, c.member);
}

TEST(TypedFields, WhatTheEditorTakesReadsBackInNumberTextsAndThenFilesAsItselfInEveryProgram) {
  const OddField cases[] = {
      {&kTarvelo, false, 1, ".", 12, "       0"},
      {&kTarvelo, false, 2, "--5", 21, "       0"},
      {&kTarvelo, false, 3, "1 5", 30, "      15"},
      {&kTarvelo, false, 1, "10.50", 12, "    10.5"},
      {&kTarvelo, false, 0, "+", 7, "  0"},
      {&kTarvelo, true, 1, "-", 11, "  0"},
      {&kTarvelo, true, 4, "E", 28, "     0"},
      {&kTarvelo, true, 4, "-0", 28, "     0"},
      {&kTarvelo, true, 5, ",\"x", 37, ",\"x      "},
      {&kBriskan, false, 1, ".", 9, "          0"},
      {&kBriskan, false, 6, "d", 69, "          0"},
      {&kBriskan, false, 2, "1D2", 21, "        100"},
      {&kBriskan, false, 0, "--5", 3, "  0"},
      {&kBriskan, false, 0, "+07", 3, "  7"},
      {&kBriskan, true, 2, "+.E-", 9, "          0"},
      {&kBriskan, true, 3, "- 2 e", 21, "         -2"},
      {&kBriskan, true, 4, "9", 40, "9 "},
      {&kQuendol, false, 1, ".", 11, "      0"},
      {&kQuendol, false, 2, "0007", 19, "       7"},
      {&kQuendol, false, 3, ".1E-05", 28, " .000001"},
      {&kQuendol, false, 0, "A,B \"C", 1, "A,B \"C   "},
      {&kQuendol, false, 7, "- 1", 70, "        -1"},
  };
  for (const OddField& c : cases) {
    std::string typed = typed_and_filed(c);
    std::string expected = c.program->zero_record[c.member ? 1 : 0];
    expected.replace(static_cast<std::size_t>(c.column - 1), c.stored.size(), c.stored);
    std::string filed, filed_again, cut_filed;
    for (bool cut : {false, true}) {
      std::string label = c.program->name + " \"" + c.typed + "\"" + (cut ? ", cut" : "");
      std::string& into = cut ? cut_filed : filed;
      EXPECT_EQ(read_and_filed(c, cut ? test_support::without_trailing_blanks(typed) : typed, into),
                expected)
          << label;
    }
    EXPECT_EQ(cut_filed, filed) << c.typed;
    EXPECT_EQ(read_and_filed(c, filed, filed_again), expected) << c.typed;
    EXPECT_EQ(filed_again, filed) << c.typed;
  }
}

// A comma typed into a real number is its decimal point: 1,5 shows and files as 1.5, where it
// would otherwise be 15, a value ten times too large.
TEST(TypedFields, ACommaInARealNumberIsItsDecimalPointInEveryProgram) {
  struct Case {
    const ProgramUnder* program;
    bool member;
    int tabs;
    int column;
    std::string stored;
  };
  const Case cases[] = {
      {&kTarvelo, false, 1, 12, "     1.5"},   {&kTarvelo, true, 4, 28, "   1.5"},
      {&kBriskan, false, 1, 9, "        1.5"}, {&kBriskan, true, 3, 21, "        1.5"},
      {&kQuendol, false, 1, 11, "    1.5"},
  };
  for (const Case& c : cases) {
    test_support::ProgramRun run;
    std::unique_ptr<common::Program> program = c.program->make(run.machine.pc());
    run.machine.type("y").type(c.member ? "5" : "1");
    for (int i = 0; i < c.tabs; ++i) run.machine.press(kTab);
    run.machine.type("1,5");
    run.machine.then([&] {
      EXPECT_EQ(run.row(12).substr(static_cast<std::size_t>(c.column - 1), 3), "1.5")
          << c.program->name;
      EXPECT_EQ(run.trimmed_row(25), "") << c.program->name;
      EXPECT_EQ(run.machine.screen().beeps(), 0) << c.program->name;
    });
    run.machine.press(platform::keys::function(2)).type(" 9").type("0Y");
    program->run(test_support::launch_block());
    EXPECT_EQ(c.program->first_record(*program, c.member)
                  .substr(static_cast<std::size_t>(c.column - 1), c.stored.size()),
              c.stored)
        << c.program->name;
    EXPECT_NE(run.machine.file(c.program->file).find(c.stored), std::string::npos)
        << c.program->name;
  }
}

}  // namespace
