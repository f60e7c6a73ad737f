#include "platform/record_editor/record_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "briskan/load_records.h"
#include "common/record_kind.h"
#include "common/record_line.h"
#include "common/screens/editing_pass.h"
#include "platform/record_editor/keys.h"
#include "platform/scripted/scripted_pc.h"
#include "quendol/property_records.h"
#include "tarvelo/mesh/mesh_records.h"
#include "tests/support/program_run.h"

namespace platform {
namespace {

using common::RecordKind;
using scripted::ScriptedPc;

// The record kinds of the programs, as the editor gets them: property records (a text field
// and reals), node records (a whole number, reals and flags) and member loads (a code).
using briskan::member_load_kind;
using quendol::property_kind;
using tarvelo::node_kind;

constexpr Key kF1 = keys::function(1);
constexpr Key kF2 = keys::function(2);
constexpr Key kF3 = keys::function(3);
constexpr Key kF4 = keys::function(4);
constexpr Key kF5 = keys::function(5);
constexpr Key kF6 = keys::function(6);
constexpr Key kCtrlHome = Key::extended(119);
constexpr Key kCtrlEnd = Key::extended(117);

std::string blanks(int count) {
  return std::string(static_cast<std::size_t>(count), ' ');
}

// A record kind's editing screen and line array on a scripted PC, handed to the editor as
// the programs hand it.
class Editing {
 public:
  Editing(const RecordKind& kind, int record_limit, int lines_in_use = 11)
      : kind_(kind),
        tables_(common::make_service_tables(kind.fields)),
        lines_(common::make_line_array(record_limit)),
        line_limit_(record_limit + 1),
        lines_in_use_(lines_in_use) {
    // Beyond the line limit: the editor must never write here.
    lines_.back() = common::line_from(std::string(80, '#'));
  }

  ScriptedPc& keys() { return machine_; }
  Editing& type(std::string_view text) {
    machine_.type(text);
    return *this;
  }
  Editing& press(Key key, int times = 1) {
    for (int i = 0; i < times; ++i) machine_.press(key);
    return *this;
  }
  Editing& then(std::function<void()> check) {
    machine_.then(std::move(check));
    return *this;
  }

  // Draws the editing screen and runs the editor to its end.
  void run() {
    common::draw_editing_screen(machine_.pc(), kind_);
    menu_service(machine_.pc(), MenuServiceCall{lines_, line_limit_, lines_in_use_,
                                                tables_.format_table, tables_.position_table});
    EXPECT_TRUE(machine_.script_done());
    EXPECT_EQ(lines_[0], common::rule_line());
    EXPECT_EQ(common::line_text(lines_.back()), std::string(80, '#'));
    EXPECT_LE(lines_in_use_, line_limit_);
  }

  void set_line(int n, std::string_view text) {
    lines_[static_cast<std::size_t>(n)] = common::line_from(text);
  }
  void set_records(int count, const std::string& prefix = "L") {
    for (int n = 1; n <= count; ++n) set_line(n, prefix + std::to_string(n));
  }
  std::string line(int n) const {
    return std::string(common::line_text(lines_[static_cast<std::size_t>(n)]));
  }
  std::string trimmed_line(int n) const {
    std::string text = line(n);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  std::string field(int n, int column, int width) const {
    return line(n).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(width));
  }
  int lines_in_use() const { return lines_in_use_; }
  int exit_request() { return tables_.exit_request(); }
  std::vector<RecordLine>& lines() { return lines_; }
  // Every line with its trailing blanks removed, for comparisons that print readably.
  std::vector<std::string> texts() const {
    std::vector<std::string> all;
    for (int n = 0; n < static_cast<int>(lines_.size()); ++n) all.push_back(trimmed_line(n));
    return all;
  }

  TextScreen& screen() { return machine_.screen(); }
  std::string row(int r) { return screen().row_text(r); }
  int beeps() { return screen().beeps(); }
  std::string record_number() { return screen().text_at(20, 31, 7); }

 private:
  ScriptedPc machine_{std::filesystem::temp_directory_path()};
  const RecordKind& kind_;
  common::ServiceTables tables_;
  std::vector<RecordLine> lines_;
  int line_limit_;
  int lines_in_use_;
};

struct TypingCase {
  const RecordKind* kind;
  int tabs;  // to reach the field: its place among the kind's fields
  std::string typed;
  std::string field;  // after the edit ends
  int beeps;
  std::string reason;  // on the status line, for the last key refused
};

TEST(RecordEditor, TypingFollowsTheFieldKindAndRefusedKeysBeepSayWhyAndChangeNothing) {
  const std::string text = "A text takes no control characters";
  const std::string real = "A real number takes only digits + - . E e D d";
  const std::string whole = "A whole number takes only digits + -";
  const std::string code = "A code takes only letters and digits";
  const TypingCase cases[] = {
      {&property_kind(), 0, "IPE 300", "IPE 300  ", 0, ""},
      {&property_kind(), 0, "\x82\xfe~", "\x82\xfe~      ", 0, ""},
      {&property_kind(), 0,
       "A\x7f\x1b\xff\x01"
       "B",
       "AB       ", 4, text},
      {&property_kind(), 0, "ABCDEFGHIJ", "ABCDEFGHI", 1, "The field is full"},
      {&property_kind(), 1, "7.85E+1", "7.85E+1", 0, ""},
      {&property_kind(), 2, "-2.1d8", "  -2.1d8", 0, ""},
      {&property_kind(), 3, "1 5e-3D", " 1 5e-3D", 0, ""},
      {&property_kind(), 1, "12a,x5", "   12.5", 2, real},
      {&property_kind(), 1, "1,5", "    1.5", 0, ""},
      {&node_kind(), 0, "+12", "+12", 0, ""},
      {&node_kind(), 0, "1.5e", " 15", 2, whole},
      {&node_kind(), 0, "1,", "  1", 1, "A whole number has no decimal point"},
      {&node_kind(), 0, "1234", "123", 1, "The field is full"},
      {&node_kind(), 4, "1", "1", 0, ""},
      {&node_kind(), 9, "-x+.7", "7", 4, "A flag takes only a digit"},
      {&member_load_kind(), 4, "YA", "YA", 0, ""},
      {&member_load_kind(), 4, "y-", "y ", 1, code},
      {&member_load_kind(), 4, "x9Z", "x9", 1, "The field is full"},
      {&member_load_kind(), 1, "-7", " -7", 0, ""},
  };
  for (const TypingCase& c : cases) {
    Editing editing(*c.kind, 20);
    editing.press(keys::kTab, c.tabs).type(c.typed);
    editing.then([&] { EXPECT_EQ(editing.row(25), test_support::line80(c.reason)) << c.typed; });
    editing.press(kF2);
    editing.run();
    EXPECT_EQ(editing.row(25), blanks(80)) << c.typed;
    const common::FieldTriple& field = c.kind->fields[static_cast<std::size_t>(c.tabs)];
    ASSERT_EQ(static_cast<int>(c.field.size()), field.width) << c.typed;
    std::string expected = blanks(80);
    expected.replace(static_cast<std::size_t>(field.column - 1), c.field.size(), c.field);
    EXPECT_EQ(editing.line(1), expected) << c.typed;
    EXPECT_EQ(editing.beeps(), c.beeps) << c.typed;
    EXPECT_EQ(editing.exit_request(), 0);
  }
}

TEST(RecordEditor, WhyAKeyWasRefusedStaysWhileTheCursorIsInTheFieldAndGoesWithIt) {
  Editing editing(property_kind(), 20);
  const std::string real = test_support::line80("A real number takes only digits + - . E e D d");
  editing.press(keys::kTab).type("1x");
  editing.then([&] { EXPECT_EQ(editing.row(25), real); });
  editing.type("5");
  editing.then([&] { EXPECT_EQ(editing.row(25), real); });
  editing.press(keys::kTab);
  editing.then([&] { EXPECT_EQ(editing.row(25), blanks(80)); });
  editing.press(keys::function(7));
  editing.then([&] {
    EXPECT_EQ(editing.row(25),
              test_support::line80("That key does nothing here; F4 shows the keys"));
  });
  editing.press(keys::kDown);
  editing.then([&] { EXPECT_EQ(editing.row(25), blanks(80)); });
  editing.press(kF2).run();
  EXPECT_EQ(editing.field(1, 11, 7), "     15");
  EXPECT_EQ(editing.beeps(), 2);
}

TEST(RecordEditor, AnEditedFieldIsJustifiedWhenTheCursorLeavesIt) {
  // Each way of leaving the density field of line 2 after typing 12 into it; the last one
  // is F2 alone, which ends the edit.
  const std::vector<std::vector<Key>> leaving = {
      {keys::kTab},
      {keys::kShiftTab},
      {keys::kEnter},
      {keys::kDown},
      {keys::kUp},
      {keys::kPageUp},
      {kF5},
      {kF3},
      {keys::kRight, keys::kRight, keys::kRight, keys::kRight, keys::kRight, keys::kRight},
      {},
  };
  for (std::size_t i = 0; i < leaving.size(); ++i) {
    Editing editing(property_kind(), 20);
    editing.set_records(3);
    editing.press(keys::kDown).press(keys::kTab).type("12");
    for (Key key : leaving[i]) editing.press(key);
    editing.press(kF2).run();
    EXPECT_EQ(editing.field(2, 11, 7), "     12") << i;
    EXPECT_EQ(editing.field(2, 1, 9), "L2       ") << i;
  }
}

TEST(RecordEditor, TextIsLeftJustifiedAndFieldsPassedThroughStayAsTheyWere) {
  Editing editing(property_kind(), 20);
  editing.set_line(1, "  AB      " + blanks(4) + "5");
  editing.set_line(2, "  CD");
  // Line 1 only passed through; line 2's name typed with leading blanks.
  editing.press(keys::kTab).press(keys::kTab).press(keys::kDown).press(keys::kShiftTab, 2);
  editing.type("  EF").press(kF2).run();
  EXPECT_EQ(editing.trimmed_line(1), "  AB          5");
  EXPECT_EQ(editing.field(2, 1, 9), "EF       ");
}

TEST(RecordEditor, TypingIntoAFieldJustMovedToReplacesItAndMovingInsideOverwrites) {
  Editing editing(property_kind(), 20);
  editing.set_line(1, "IPE300    " + blanks(3) + "7850");
  editing.set_line(2, "HEB200    " + blanks(3) + "7850");
  // Line 1: replace the density; line 2: change one digit of it.
  editing.press(keys::kTab).type("12");
  editing.press(keys::kDown).press(keys::kRight, 5).type("6");
  editing.then([&] { EXPECT_EQ(editing.screen().text_at(20, 71, 10), " Overwrite"); });
  editing.press(kF2).run();
  EXPECT_EQ(editing.field(1, 11, 7), "     12");
  EXPECT_EQ(editing.field(2, 11, 7), "   7860");
  EXPECT_EQ(editing.beeps(), 0);
}

TEST(RecordEditor, InsertModePushesTheRestOnOrIntoTheBlanksInFront) {
  Editing editing(property_kind(), 20);
  editing.set_line(1, "IPE300    " + blanks(3) + "7850");
  editing.set_line(2, "ABCDEFGHI");
  editing.press(keys::kInsert).then([&] {
    EXPECT_EQ(editing.screen().text_at(20, 71, 10), "    Insert");
  });
  // Into the text, which has room on the right.
  editing.press(keys::kRight, 3).type("X");
  // Into the number, whose right end is full: the front moves left.
  editing.press(keys::kTab).press(keys::kRight, 3).type("1");
  // A full field with no blank anywhere refuses.
  editing.press(keys::kDown).press(keys::kShiftTab).press(keys::kRight, 2).type("Z");
  // Back to overwrite.
  editing.press(keys::kInsert).type("Y");
  editing.then([&] { EXPECT_EQ(editing.screen().text_at(20, 71, 10), " Overwrite"); });
  editing.press(kF2).run();
  EXPECT_EQ(editing.field(1, 1, 9), "IPEX300  ");
  EXPECT_EQ(editing.field(1, 11, 7), "  17850");
  EXPECT_EQ(editing.field(2, 1, 9), "ABYDEFGHI");
  EXPECT_EQ(editing.beeps(), 1);
  // The mode is shown only while editing.
  EXPECT_EQ(editing.screen().text_at(20, 71, 10), blanks(10));
}

TEST(RecordEditor, BackspaceAndDelTakeOutACharacterInsideTheField) {
  Editing editing(property_kind(), 20);
  editing.set_line(1, "IPE300    " + blanks(3) + "7850");
  editing.press(keys::kEnd).press(keys::kBackspace);    // IPE30
  editing.press(keys::kHome).press(keys::kDelete);      // PE30
  editing.press(keys::kBackspace);                      // at the field's start: beep
  editing.press(keys::kEnd).press(keys::kDelete);       // after the text: a blank goes
  editing.press(keys::kRight, 5).press(keys::kDelete);  // at the end stop: beep
  editing.press(keys::kTab).press(keys::kRight, 4).press(keys::kBackspace);  // 7 goes
  editing.press(kF2).run();
  EXPECT_EQ(editing.field(1, 1, 9), "PE30     ");
  EXPECT_EQ(editing.field(1, 11, 7), "    850");
  EXPECT_EQ(editing.beeps(), 2);
}

TEST(RecordEditor, TheCursorMovesBetweenAndInsideFieldsAndAcrossLines) {
  Editing editing(property_kind(), 20);
  editing.set_records(3);
  std::vector<std::pair<int, int>> seen;  // line, cursor column at each wait
  auto note = [&] {
    EXPECT_EQ(editing.screen().cursor_row(), 12);
    EXPECT_TRUE(editing.screen().cursor_visible());
    seen.emplace_back(std::stoi(editing.record_number()), editing.screen().cursor_column());
  };
  editing.then(note);
  for (int i = 0; i < 8; ++i) editing.press(keys::kTab).then(note);
  editing.press(keys::kShiftTab).then(note);
  editing.press(keys::kShiftTab).then(note);
  editing.press(keys::kLeft).then(note);      // into the name's end stop
  editing.press(keys::kLeft).then(note);      // onto its last cell
  editing.press(keys::kRight, 2).then(note);  // back into the density
  editing.press(keys::kHome).then(note);      // already at the field start: to the line start
  editing.press(keys::kEnd).then(note);       // the end of the text L1
  editing.press(keys::kEnd).then(note);       // the last field's text end: empty, its start
  editing.press(keys::kEnter).then(note);     // the next line's first field
  editing.press(keys::kHome).then(note);      // a field just entered: stays, now editable
  editing.press(kF2).run();
  const std::vector<std::pair<int, int>> expected = {
      {1, 1},  {1, 11}, {1, 19}, {1, 28}, {1, 37}, {1, 48}, {1, 59}, {1, 70}, {2, 1}, {1, 70},
      {1, 59}, {1, 58}, {1, 57}, {1, 59}, {1, 1},  {1, 3},  {1, 70}, {2, 1},  {2, 1},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(editing.beeps(), 0);
  EXPECT_FALSE(editing.screen().cursor_visible());
}

TEST(RecordEditor, KeysThatHaveNowhereToGoBeep) {
  Editing editing(property_kind(), 20);
  editing.press(keys::kLeft).press(keys::kUp).press(keys::kShiftTab).press(keys::kPageUp);
  editing.press(keys::kHome).press(keys::kHome).press(keys::function(7));
  // On a blank line End goes to the text end, to the last field, and then has nowhere to go.
  editing.press(kCtrlEnd).press(keys::kEnd, 3);
  editing.press(kF2).run();
  // Home in a field just entered only makes it editable in place; the second one beeps.
  EXPECT_EQ(editing.beeps(), 7);
}

TEST(RecordEditor, TheWindowShowsTheLinesAroundTheCurrentOneAndItsNumber) {
  Editing editing(property_kind(), 40, 31);
  editing.set_records(30, "NAME");
  editing.then([&] {
    for (int row = 7; row <= 10; ++row) EXPECT_EQ(editing.row(row), blanks(80)) << row;
    EXPECT_EQ(editing.row(11), std::string(80, common::kRuleCharacter));
    for (int row = 12; row <= 17; ++row) EXPECT_EQ(editing.row(row), editing.line(row - 11));
    EXPECT_EQ(editing.row(20).substr(17, 37), "Record Number    1  in Editing Window");
  });
  editing.press(keys::kDown, 7).then([&] {
    for (int row = 7; row <= 17; ++row) EXPECT_EQ(editing.row(row), editing.line(row - 4));
    EXPECT_EQ(editing.record_number(), "    8  ");
    // Field cells keep the program's reverse bars, the rest of the row stays normal.
    EXPECT_EQ(editing.screen().cell(12, 1).attribute, kReverse);
    EXPECT_EQ(editing.screen().cell(12, 9).attribute, kReverse);
    EXPECT_EQ(editing.screen().cell(12, 10).attribute, kNormal);
    EXPECT_EQ(editing.screen().cell(12, 79).attribute, kReverse);
    EXPECT_EQ(editing.screen().cell(12, 80).attribute, kNormal);
    EXPECT_EQ(editing.screen().cell(13, 1).attribute, kNormal);
  });
  editing.press(kCtrlEnd).then([&] {
    // The last line: rows below it blank.
    EXPECT_EQ(editing.record_number(), "   30  ");
    EXPECT_EQ(editing.row(12), editing.line(30));
    for (int row = 13; row <= 17; ++row) EXPECT_EQ(editing.row(row), blanks(80)) << row;
  });
  editing.press(kF2).run();
  EXPECT_EQ(editing.lines_in_use(), 31);
  EXPECT_EQ(editing.beeps(), 0);
}

TEST(RecordEditor, PageKeysMoveTenLinesAndStopAtTheEnds) {
  Editing editing(property_kind(), 40, 31);
  editing.set_records(30);
  std::vector<std::string> numbers;
  auto note = [&] { numbers.push_back(editing.record_number()); };
  for (Key key : {keys::kPageDown, keys::kPageDown, keys::kPageDown, keys::kPageDown, keys::kPageUp,
                  keys::kPageUp, kCtrlHome, keys::kPageUp}) {
    editing.press(key).then(note);
  }
  editing.press(kF2).run();
  const std::vector<std::string> expected = {"   11  ", "   21  ", "   30  ", "   30  ",
                                             "   20  ", "   10  ", "    1  ", "    1  "};
  EXPECT_EQ(numbers, expected);
  EXPECT_EQ(editing.beeps(), 2);
  EXPECT_EQ(editing.lines_in_use(), 31);
}

TEST(RecordEditor, DownFromTheLastLineShowsANewBlankLineUpToTheLimit) {
  Editing editing(property_kind(), 12);  // lines 1 to 12 may be filled; 11 in use
  editing.press(keys::kDown, 9).then([&] { EXPECT_EQ(editing.record_number(), "   10  "); });
  editing.press(keys::kDown).type("ELEVEN").press(keys::kDown).type("TWELVE");
  editing.press(keys::kDown, 2);  // beyond the limit: beep, beep
  editing.then([&] { EXPECT_EQ(editing.record_number(), "   12  "); });
  editing.press(kF2).run();
  EXPECT_EQ(editing.lines_in_use(), 13);
  EXPECT_EQ(editing.trimmed_line(11), "ELEVEN");
  EXPECT_EQ(editing.trimmed_line(12), "TWELVE");
  EXPECT_EQ(editing.beeps(), 2);
}

TEST(RecordEditor, AddLineAndDupLinePutALineBelowAndDelLineTakesItOut) {
  Editing editing(property_kind(), 20);
  editing.set_records(3);
  editing.press(kF5).type("NEW");  // 1 NEW 2 3
  editing.press(kF3).then([&] {    // 1 NEW NEW 2 3
    EXPECT_EQ(editing.record_number(), "    3  ");
    EXPECT_EQ(editing.row(11).substr(0, 3), "NEW");
  });
  editing.press(keys::kDown).press(kF6);  // 1 NEW NEW 3
  editing.press(kF2).run();
  EXPECT_EQ(editing.trimmed_line(1), "L1");
  EXPECT_EQ(editing.trimmed_line(2), "NEW");
  EXPECT_EQ(editing.trimmed_line(3), "NEW");
  EXPECT_EQ(editing.trimmed_line(4), "L3");
  for (int n = 5; n <= 20; ++n) EXPECT_EQ(editing.line(n), blanks(80)) << n;
  EXPECT_EQ(editing.lines_in_use(), 12);
}

TEST(RecordEditor, DelLineShiftsLaterLinesUpAndBlanksTheOnlyLine) {
  Editing editing(property_kind(), 20, 4);
  editing.set_records(3);
  editing.press(kF6).press(kF6);  // line 1 goes twice: L3 alone
  editing.then([&] {
    EXPECT_EQ(editing.row(12), editing.line(1));
    EXPECT_EQ(editing.row(13), blanks(80));
  });
  editing.press(kF6).press(kF6);  // the only line is blanked; a blank only line beeps not
  editing.press(kF2).run();
  EXPECT_EQ(editing.lines_in_use(), 2);
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(editing.line(n), blanks(80)) << n;
  EXPECT_EQ(editing.beeps(), 0);
}

TEST(RecordEditor, AtTheLimitAFilledLastLineRefusesNewLinesAndABlankOneMakesRoom) {
  {
    Editing editing(property_kind(), 5, 6);  // lines 1 to 5, all filled
    editing.set_records(5);
    editing.press(kF5).press(kF3).press(kCtrlEnd).press(kF5).press(kF2).run();
    EXPECT_EQ(editing.beeps(), 3);
    EXPECT_EQ(editing.lines_in_use(), 6);
    for (int n = 1; n <= 5; ++n)
      EXPECT_EQ(editing.trimmed_line(n), std::string("L").append(std::to_string(n)));
  }
  {
    Editing editing(property_kind(), 5, 6);
    editing.set_records(4);
    editing.press(kF3).press(kF3).press(kF2).run();
    EXPECT_EQ(editing.beeps(), 1);
    EXPECT_EQ(editing.lines_in_use(), 6);
    const char* expected[] = {"L1", "L1", "L2", "L3", "L4"};
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(editing.trimmed_line(n), expected[n - 1]);
  }
}

TEST(RecordEditor, UndoAndRedoStepThroughEachLineChange) {
  Editing editing(property_kind(), 20);
  editing.set_records(3);
  const std::vector<std::string> original = editing.texts();
  editing.type("A").press(keys::kTab).type("7");  // one edit of line 1
  editing.press(kF5).type("B");                   // an added line, then its edit
  editing.press(kF3);                             // a duplicated line
  editing.press(keys::kDown).press(kF6);          // a deleted line (L2)
  std::vector<std::string> edited;
  editing.then([&] { edited = editing.texts(); });
  editing.press(keys::kCtrlZ, 5).then([&] {
    EXPECT_EQ(editing.texts(), original);
    EXPECT_EQ(editing.record_number(), "    1  ");
  });
  editing.press(keys::kCtrlZ);  // nothing left: beep
  editing.press(keys::kCtrlY, 5).then([&] { EXPECT_EQ(editing.texts(), edited); });
  editing.press(keys::kCtrlY);            // nothing left: beep
  editing.press(keys::kCtrlZ).type("C");  // a new change forgets what could be redone
  editing.press(keys::kCtrlY);            // beep
  editing.press(kF2).run();
  EXPECT_EQ(editing.beeps(), 3);
  EXPECT_EQ(editing.trimmed_line(4), "C");
  EXPECT_EQ(editing.trimmed_line(5), "L3");
  EXPECT_EQ(editing.lines_in_use(), 13);
}

TEST(RecordEditor, UndoTakesBackTheTypingOnTheCurrentLine) {
  Editing editing(property_kind(), 20);
  editing.set_records(2);
  editing.press(keys::kTab).type("99").press(keys::kCtrlZ);
  editing.then([&] { EXPECT_EQ(editing.row(12), editing.line(1)); });
  editing.press(kF2).run();
  EXPECT_EQ(editing.trimmed_line(1), "L1");
}

TEST(RecordEditor, F1AsksAndOnlyYesLeaves) {
  for (Key yes : {Key::character('Y'), Key::character('y')}) {
    Editing editing(property_kind(), 20);
    editing.type("X").press(kF1).then([&] {
      EXPECT_EQ(editing.row(25).substr(0, 26), "Leave without saving? Y/N ");
      EXPECT_EQ(editing.screen().cursor_row(), 25);
    });
    editing.press(yes).run();
    EXPECT_EQ(editing.exit_request(), 1);
    EXPECT_EQ(editing.row(25), blanks(80));
  }
  for (Key no : {Key::character('N'), keys::kEnter, kF1, Key::character('1')}) {
    Editing editing(property_kind(), 20);
    editing.press(kF1).press(no).then([&] {
      EXPECT_EQ(editing.row(25), blanks(80));
      EXPECT_EQ(editing.screen().cursor_row(), 12);
    });
    editing.type("X").press(kF2).run();
    EXPECT_EQ(editing.exit_request(), 0);
    EXPECT_EQ(editing.trimmed_line(1), "X");
  }
}

// The question stands alone on the status line, over a reason given before it, and the reason
// is back once the question is answered no.
TEST(RecordEditor, F1AsksOnTheStatusLineClearedOfAReasonShownThere) {
  Editing editing(property_kind(), 20);
  const std::string reason = test_support::line80("A real number takes only digits + - . E e D d");
  editing.press(keys::kTab).type("x").press(kF1);
  editing.then(
      [&] { EXPECT_EQ(editing.row(25), test_support::line80("Leave without saving? Y/N")); });
  editing.type("N").then([&] { EXPECT_EQ(editing.row(25), reason); });
  editing.press(kF2).run();
  EXPECT_EQ(editing.exit_request(), 0);
}

// At the last line the limit allows, Down, Tab from the last field, F5 and F3 have no line to
// go to or to put in: each beeps and says why, as a refused key does, and the lines stay.
TEST(RecordEditor, AFullListSaysWhyNoLineCanBeAddedAsARefusedKeyDoes) {
  const std::vector<std::vector<Key>> keys_at_the_last_line = {
      {keys::kDown},
      {keys::kTab, keys::kTab, keys::kTab, keys::kTab, keys::kTab, keys::kTab, keys::kTab,
       keys::kTab},
      {kF5},
      {kF3}};
  for (const std::vector<Key>& pressed : keys_at_the_last_line) {
    Editing editing(property_kind(), 12, 13);
    editing.set_records(12);
    std::vector<std::string> before = editing.texts();
    editing.press(kCtrlEnd).then([&] { EXPECT_EQ(editing.record_number(), "   12  "); });
    for (Key key : pressed) editing.press(key);
    editing.then([&] {
      EXPECT_EQ(editing.row(25), test_support::line80("This list holds 12 records at most"));
      EXPECT_EQ(editing.record_number(), "   12  ");
    });
    editing.press(kF2).run();
    EXPECT_EQ(editing.beeps(), 1) << pressed.size();
    EXPECT_EQ(editing.texts(), before) << pressed.size();
    EXPECT_EQ(editing.lines_in_use(), 13);
  }
}

TEST(RecordEditor, HelpListsEveryKeyFromTheKeyTableAndPutsTheScreenBack) {
  Editing editing(node_kind(), 20);
  editing.set_records(3);
  TextScreen::Snapshot before{};
  editing.press(keys::kDown).type("5").then([&] { before = editing.screen().snapshot(); });
  editing.press(kF4).then([&] {
    std::string shown;
    for (int row = 1; row <= 25; ++row) shown += editing.row(row) + "\n";
    for (const record_editor::Binding& binding : record_editor::bindings()) {
      EXPECT_NE(shown.find(record_editor::key_name(binding)), std::string::npos) << binding.name;
      EXPECT_NE(shown.find(binding.help), std::string::npos) << binding.help;
    }
    EXPECT_EQ(editing.row(3).substr(2, 18), "F1 (Esc 1, Alt+1) ");
    EXPECT_EQ(editing.row(8).substr(2, 18), "F6 (Esc 6, Alt+6) ");
    EXPECT_NE(shown.find("Flags          digits"), std::string::npos);
  });
  editing.press(keys::kPageDown).then([&] {
    TextScreen::Snapshot after = editing.screen().snapshot();
    EXPECT_EQ(after.cells, before.cells);
    EXPECT_EQ(after.cursor_row, before.cursor_row);
    EXPECT_EQ(after.cursor_column, before.cursor_column);
    EXPECT_TRUE(after.cursor_visible);
  });
  editing.type("6").press(kF2).run();
  // The key that closed the help did nothing else.
  EXPECT_EQ(editing.field(2, 7, 3), " 56");
}

TEST(RecordEditor, GivesTheCursorBackAsItFoundIt) {
  Editing editing(property_kind(), 20);
  editing.keys().then([&] { EXPECT_TRUE(editing.screen().cursor_visible()); });
  editing.press(kF2);
  common::draw_editing_screen(editing.keys().pc(), property_kind());
  editing.screen().locate(3, 44);
  std::vector<RecordLine> lines = common::make_line_array(20);
  int lines_in_use = 11;
  common::ServiceTables tables = common::make_service_tables(property_kind().fields);
  menu_service(editing.keys().pc(), MenuServiceCall{lines, 21, lines_in_use, tables.format_table,
                                                    tables.position_table});
  EXPECT_FALSE(editing.screen().cursor_visible());
  EXPECT_EQ(editing.screen().cursor_row(), 3);
  EXPECT_EQ(editing.screen().cursor_column(), 44);
}

// Many keys at random: whatever they do, line 0, the lines at or past the limit and the
// columns between fields stay as they were, and undoing every step gives the lines back.
TEST(RecordEditor, RandomKeysKeepTheLinesInBoundsAndUndoGivesThemBack) {
  std::mt19937 random(20261222);
  std::vector<Key> choices;
  for (const record_editor::Binding& binding : record_editor::bindings()) {
    if (binding.key != kF1 && binding.key != kF2) choices.push_back(binding.key);
  }
  for (char c : std::string("0123456789+-.E dxA")) {
    for (int i = 0; i < 3; ++i) choices.push_back(Key::character(static_cast<std::uint8_t>(c)));
  }
  for (int round = 0; round < 20; ++round) {
    Editing editing(node_kind(), 15, 6);
    for (int n = 1; n <= 5; ++n) {
      common::field_put(editing.lines()[static_cast<std::size_t>(n)], std::to_string(n), 7, 3,
                        true);
    }
    const std::vector<std::string> original = editing.texts();
    for (int i = 0; i < 300; ++i) {
      editing.press(
          choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)]);
    }
    // Leaving the field first: undo and redo give back its justified form.
    std::vector<std::string> edited;
    // Twice, as the last key may have opened the help.
    editing.press(kCtrlHome, 2).then([&] { edited = editing.texts(); });
    editing.press(keys::kCtrlZ, 400).then([&] { EXPECT_EQ(editing.texts(), original) << round; });
    editing.press(keys::kCtrlY, 400).then([&] { EXPECT_EQ(editing.texts(), edited) << round; });
    editing.press(kF2).run();
    for (int n = 1; n <= 15; ++n) {
      std::string text = editing.line(n);
      for (int column :
           {1, 2, 3, 4, 5, 6, 10, 11, 20, 29, 38, 39, 41, 43, 45, 46, 47, 49, 51, 53, 80}) {
        EXPECT_EQ(text[static_cast<std::size_t>(column - 1)], ' ') << n << ' ' << column;
      }
    }
    for (int n = editing.lines_in_use(); n <= 15; ++n) EXPECT_EQ(editing.line(n), blanks(80));
  }
}

TEST(RecordEditor, DamagedTablesNeverLetTheEditorWriteOutsideTheLine) {
  Editing editing(property_kind(), 20);
  // A field past column 80 and a field of width 0 are dropped; the exit request still goes
  // into the word after the last position.
  std::vector<std::uint16_t> format = {1 + 256 * 5, 1 + 256 * 9, 2 + 256 * 0, 0};
  std::vector<std::uint16_t> position = {1 + 256 * 12, 75 + 256 * 12, 20 + 256 * 12, 7};
  std::vector<RecordLine> lines = common::make_line_array(20);
  int lines_in_use = 11;
  editing.keys().press(keys::kTab).type("ABCDEFGHIJ").press(kF2);
  common::draw_editing_screen(editing.keys().pc(), property_kind());
  menu_service(editing.keys().pc(), MenuServiceCall{lines, 21, lines_in_use, format, position});
  EXPECT_EQ(std::string(common::line_text(lines[2])), "ABCDE" + blanks(75));
  EXPECT_EQ(position[3], 0);
}

}  // namespace
}  // namespace platform
