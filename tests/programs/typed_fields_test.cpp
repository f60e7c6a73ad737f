// What the user types into fields, in all three programs. Whatever the record editor lets the
// user type into a field, the program files it and reads it back at its next start as the
// same record: a number field that reads as no number (".", "--5") as it stands, one with a
// blank inside closed up to what it reads as, texts with commas and quotes as they are. The
// same holds when an editor has cut the trailing blanks of the file's lines. A key a field
// refuses beeps and says why.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "briskan/briskan.h"
#include "common/record_line.h"
#include "quendol/quendol.h"
#include "tarvelo/tarvelo.h"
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
};

std::string line_1(const common::RecordList& records) {
  return std::string(common::line_text(records.record(1)));
}

const ProgramUnder kTarvelo{"TARVELO", "BRIDGE.MSH",
                            [](platform::Pc& pc) { return std::make_unique<tarvelo::Tarvelo>(pc); },
                            [](common::Program& program, bool member) {
                              const auto& mesh = dynamic_cast<tarvelo::Tarvelo&>(program).mesh();
                              return line_1(member ? mesh.members : mesh.nodes);
                            }};
const ProgramUnder kBriskan{"BRISKAN", "BRIDGE.LDS",
                            [](platform::Pc& pc) { return std::make_unique<briskan::Briskan>(pc); },
                            [](common::Program& program, bool member) {
                              const briskan::LoadCase& loads =
                                  dynamic_cast<briskan::Briskan&>(program).cases().slot(1);
                              return line_1(member ? loads.member_loads : loads.node_loads);
                            }};
const ProgramUnder kQuendol{"QUENDOL", "BRIDGE.PRP",
                            [](platform::Pc& pc) { return std::make_unique<quendol::Quendol>(pc); },
                            [](common::Program& program, bool) {
                              return line_1(dynamic_cast<quendol::Quendol&>(program).records());
                            }};

struct OddField {
  const ProgramUnder* program;
  bool member;  // edited with "5" rather than "1"
  int tabs;     // to reach the field
  std::string typed;
  int column;
  std::string stored;  // the field in the record read back
};

TEST(TypedFields, WhatTheEditorTakesIsFiledAndReadBackAsTheSameRecordInEveryProgram) {
  const OddField cases[] = {
      {&kTarvelo, false, 1, ".", 12, "       ."},
      {&kTarvelo, false, 2, "--5", 21, "     --5"},
      {&kTarvelo, false, 3, "1 5", 30, "      15"},
      {&kTarvelo, false, 0, "+", 7, "  +"},
      {&kTarvelo, true, 1, "-", 11, "  -"},
      {&kTarvelo, true, 4, "E", 28, "     E"},
      {&kTarvelo, true, 5, ",\"x", 37, ",\"x      "},
      {&kBriskan, false, 1, ".", 9, "          ."},
      {&kBriskan, false, 6, "d", 69, "          d"},
      {&kBriskan, false, 0, "--5", 3, "--5"},
      {&kBriskan, true, 2, "+.E-", 9, "       +.E-"},
      {&kBriskan, true, 3, "- 2 e", 21, "        -2e"},
      {&kBriskan, true, 4, "9", 40, "9 "},
      {&kQuendol, false, 1, ".", 11, "      ."},
      {&kQuendol, false, 0, "A,B \"C", 1, "A,B \"C   "},
      {&kQuendol, false, 7, "- 1", 70, "        -1"},
  };
  for (const OddField& c : cases) {
    for (bool cut : {false, true}) {
      std::string label = c.program->name + " \"" + c.typed + "\"" + (cut ? ", cut" : "");
      test_support::ProgramRun typing;
      std::unique_ptr<common::Program> first = c.program->make(typing.machine.pc());
      typing.machine.type("y").type(c.member ? "5" : "1");
      for (int i = 0; i < c.tabs; ++i) typing.machine.press(kTab);
      typing.machine.type(c.typed).press(platform::keys::function(2));
      // Past the checks' key wait, if there is one; at the menu a blank does nothing.
      typing.machine.type(" 9").type("0Y");
      first->run(test_support::launch_block());
      std::string filed = typing.machine.file(c.program->file);

      test_support::ProgramRun again;
      again.machine.write_file(c.program->file,
                               cut ? test_support::without_trailing_blanks(filed) : filed);
      std::unique_ptr<common::Program> second = c.program->make(again.machine.pc());
      again.machine.type("9").type("0Y");
      second->run(test_support::launch_block());
      EXPECT_TRUE(again.machine.holds().empty()) << label;
      EXPECT_EQ(again.machine.file(c.program->file), filed) << label;
      std::string expected(80, ' ');
      expected.replace(static_cast<std::size_t>(c.column - 1), c.stored.size(), c.stored);
      EXPECT_EQ(c.program->first_record(*second, c.member), expected) << label;
    }
  }
}

// 1,5 typed into a number field is 15, ten times too much: the beep comes with a reason.
TEST(TypedFields, ADecimalCommaBeepsAndTheStatusLineSaysWhyInEveryProgram) {
  struct Case {
    const ProgramUnder* program;
    int column;
    std::string stored;
  };
  const Case cases[] = {
      {&kTarvelo, 12, "      15"}, {&kBriskan, 9, "         15"}, {&kQuendol, 11, "     15"}};
  for (const Case& c : cases) {
    test_support::ProgramRun run;
    std::unique_ptr<common::Program> program = c.program->make(run.machine.pc());
    run.machine.type("y1").press(kTab).type("1,");
    run.machine.then([&] {
      EXPECT_EQ(run.trimmed_row(25), "The decimal point is '.'") << c.program->name;
      EXPECT_EQ(run.machine.screen().beeps(), 1) << c.program->name;
    });
    run.machine.type("5").press(platform::keys::function(2)).type(" 0Y");
    program->run(test_support::launch_block());
    EXPECT_EQ(c.program->first_record(*program, false).substr(c.column - 1, c.stored.size()),
              c.stored)
        << c.program->name;
  }
}

}  // namespace
