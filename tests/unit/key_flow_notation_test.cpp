// The notation of the key-flow cases: keys, screens and settings as their files write them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen.h"
#include "tests/support/key_flow/case_settings.h"
#include "tests/support/key_flow/keys.h"
#include "tests/support/key_flow/screens.h"

namespace key_flow {
namespace {

namespace keys = platform::keys;
using platform::Key;

// A plain key press carries a count of 0 and an empty text. The busy, see, held and action steps
// in the cases below fill those fields instead.
Step key(Key k) {
  return Step{Step::Kind::key, k, 0, ""};
}
// The cast keeps a char of 0x80 or more from going negative where char is signed.
Step typed(char c) {
  return key(Key::character(static_cast<std::uint8_t>(c)));
}

// Each text goes through one read_keys call, and its steps must come back in the order written.
// Blanks and line ends between keys make no step, so "9 0Y" is three keys and a blank to be typed
// is written <Space>.
TEST(KeyFlowKeys, CharactersNamedKeysRepeatsChecksAndActions) {
  struct Case {
    std::string text;
    std::vector<Step> steps;
  };
  // A '<' or '#' that is to be typed needs <lt> or <#>, since the bare characters open a name or a
  // comment, while a '>' outside a name stands for itself. A repeat is spread out, so <Right*3>
  // gives three equal steps. The UTF-8 characters become single code page 437 bytes: é (C3 A9) is
  // 130 and ═ (E2 95 90) is 205. A busy step without a number has the count 0, and an action keeps
  // its whole text unsplit.
  const Case cases[] = {
      {"9 0Y", {typed('9'), typed('0'), typed('Y')}},
      {"<Enter><esc><S-Tab><F2><F10><F12><C-End>",
       {key(keys::kEnter), key(keys::kEscape), key(keys::kShiftTab), key(keys::function(2)),
        key(keys::function(10)), key(keys::kF12), key(keys::kCtrlEnd)}},
      {"<Space><lt><#>>", {typed(' '), typed('<'), typed('#'), typed('>')}},
      {"<Right*3>", {key(keys::kRight), key(keys::kRight), key(keys::kRight)}},
      {"<x*2>", {typed('x'), typed('x')}},
      {"1 # the menu\n# a line of its own\n2", {typed('1'), typed('2')}},
      {"\xC3\xA9\xE2\x95\x90", {key(Key::character(130)), key(Key::character(205))}},  // é ═
      {"<busy Esc> <busy 3 n>",
       {Step{Step::Kind::busy, keys::kEscape, 0, ""},
        Step{Step::Kind::busy, Key::character('n'), 3, ""}}},
      {"<see main menu><held missing node>",
       {Step{Step::Kind::see, {}, 0, "main menu"}, Step{Step::Kind::held, {}, 0, "missing node"}}},
      {"<fail BRIDGE.MSH 6 70 2><fail LPT1: 3 27>",
       {Step{Step::Kind::action, {}, 0, "fail BRIDGE.MSH 6 70 2"},
        Step{Step::Kind::action, {}, 0, "fail LPT1: 3 27"}}},
      {"<disk full> <disk room>",
       {Step{Step::Kind::action, {}, 0, "disk full"},
        Step{Step::Kind::action, {}, 0, "disk room"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(read_keys(c.text), c.steps) << c.text;
}

// A row without a column starts at column 1. Its text runs to the last quote of the line, so
// quotes inside it and blanks before the closing one are kept, and the carriage return after it is
// dropped. The rows stay in the order written, here 25 before 24.
TEST(KeyFlowScreens, RowsWithTheirColumnTextAndEnd) {
  Screens screens = read_screens(
      "# a comment\n"
      "[menu]\n"
      "2 \"   TITLE\"\n"
      "\n"
      "10:25 \"a \"quoted\" word  \"\r\n"
      "[prompt]\n"
      "25 \"Press \xE2\x95\x90\"...\n"
      "24 \"\"\n");
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(screens["menu"], (std::vector<RowText>{{2, 1, "   TITLE", false},
                                                   {10, 25, "a \"quoted\" word  ", false}}));
  // The three UTF-8 bytes of ═ have become the one screen byte CD, so a column counts characters,
  // not file bytes. The "..." after the quote is what sets the last field.
  EXPECT_EQ(screens["prompt"],
            (std::vector<RowText>{{25, 1, "Press \xCD", true}, {24, 1, "", false}}));
}

// The 14 characters printed at row 3, column 5 fill columns 5 to 18. A row that is not open also
// demands blanks from the end of its text to column 80, and an open one leaves that part free.
TEST(KeyFlowScreens, ARowMatchesItsTextAndWhatTheEndSays) {
  platform::TextScreen screen;
  screen.fast_print(3, 5, "Checking data.");
  platform::TextScreen::Snapshot shown = screen.snapshot();
  struct Case {
    RowText row;
    bool matches;
  };
  // Blanks in the wanted text count like other characters: four of them from column 1 match the
  // blank columns 1 to 4, and one at the end matches column 19. Being open frees only what follows
  // the text, so "Checking data." at column 1 still fails. An empty text that is not open asks for
  // a blank row, which row 4 is and row 3 is not.
  const Case cases[] = {
      {{3, 1, "    Checking data.", false}, true},
      {{3, 5, "Checking data.", false}, true},
      {{3, 5, "Checking", false}, false},  // the rest is not blank
      {{3, 5, "Checking", true}, true},
      {{3, 5, "Checking data. ", false}, true},
      {{3, 6, "Checking data.", false}, false},
      {{3, 1, "Checking data.", true}, false},
      {{4, 1, "", false}, true},
      {{3, 1, "", false}, false},
  };
  for (const Case& c : cases) {
    // An empty optional means the row matches, hence the negation.
    EXPECT_EQ(!row_mismatch(shown, c.row).has_value(), c.matches)
        << c.row.row << ":" << c.row.column << " \"" << c.row.text << "\""
        << (c.row.open ? "..." : "");
  }
  // The message quotes the full row so that a failed case shows what stood there: 4 blanks, 14
  // characters and 62 blanks make 80.
  EXPECT_EQ(*row_mismatch(shown, {3, 5, "Checking", false}),
            "row 3 from column 5: wanted \"Checking\" and blanks to column 80\n"
            "  the row: \"    Checking data." +
                std::string(62, ' ') + "\"");
}

// One line holds one setting, and a comment may follow the value.
TEST(KeyFlowSettings, EachSettingAndTheirDefaults) {
  CaseSettings settings = read_settings(
      "job PORTAL.JOB  # the sample job\n"
      "option 5\n"
      "printer lp\n"
      "print-time-limit 0.2\n"
      "disk 64k read-only\n");
  EXPECT_EQ(settings.job, "PORTAL.JOB");
  EXPECT_EQ(settings.option_digit, 5);
  EXPECT_EQ(settings.printer, CaseSettings::Printer::lp);
  EXPECT_EQ(settings.print_time_limit, 0.2);
  EXPECT_EQ(settings.disk_size, "64k");
  EXPECT_TRUE(settings.disk_read_only);
  // The tray is what an empty text gives. It has no word of its own in the notation: "printer
  // tray" is refused in the mistakes below.
  EXPECT_EQ(read_settings("").printer, CaseSettings::Printer::tray);
}

// What the reader says of the text: its notation error, or that it read the text.
std::string error_of(void (*read)(std::string_view), const std::string& text) {
  // Only a notation error is turned into text. Another exception passes through and fails the test
  // under its own name.
  try {
    read(text);
  } catch (const NotationError& error) {
    return error.what();
  }
  // This text equals none of the wanted messages, so a mistake that goes unnoticed shows up as an
  // ordinary mismatch.
  return "(read without an error)";
}

TEST(KeyFlowNotation, AMistakeIsToldWithItsLine) {
  // The three wrappers drop the readers' different results and capture nothing, so each converts
  // to the plain function pointer in Case. Inside this test the name keys means the wrapper, not
  // the namespace.
  auto keys = [](std::string_view text) { read_keys(text); };
  auto screens = [](std::string_view text) { read_screens(text); };
  auto settings = [](std::string_view text) { read_settings(text); };
  struct Case {
    void (*read)(std::string_view);
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {keys, "1\n<Enter", "line 2: a '<' without its '>'"},
      {keys, "<Enter\n>", "line 1: a '<' without its '>'"},
      {keys, "<Ret>", "line 1: no key, check or action is named <Ret>"},
      {keys, "<disk gone>", "line 1: no key, check or action is named <disk gone>"},
      {keys, "\n\n<Up*0>", "line 3: a repeat wants a count of 1 or more: <Up*0>"},
      {keys, "<busy x Esc>", "line 1: <busy N KEY> wants a count of looks: x Esc"},
      {keys, "<fail BRIDGE.MSH 0 70>",
       "line 1: <fail NAME N CODE [TIMES]> wants counts of 1 or more: <fail BRIDGE.MSH 0 70>"},
      {keys, "<fail BRIDGE.MSH 6>",
       "line 1: <fail NAME N CODE [TIMES]> wants counts of 1 or more: <fail BRIDGE.MSH 6>"},
      {keys, "\x01", "line 1: a character the PC keyboard does not type"},
      {keys, "\xFF", "line 1: a byte that is no UTF-8"},
      {screens, "25 \"x\"", "line 1: a row before the first \"[NAME]\""},
      {screens, "[a]\n26 \"x\"", "line 2: \"26\" is no row or column (1 to 25)"},
      {screens, "[a]\n1:0 \"x\"", "line 2: \"0\" is no row or column (1 to 80)"},
      {screens, "[a]\n1 x", "line 2: a row wants its text in quotes"},
      {screens, "[a]\n1 \"x\" y", "line 2: after the text's closing quote only \"...\" may follow"},
      {screens, "[a]\n1:80 \"xy\"", "line 2: the text runs past column 80"},
      {screens, "[a]\n[a]", "line 2: a second screen named a"},
      {screens, "[a]\n1 \"\xE2\x82\xAC\"",
       "line 2: a character that the PC's screen does not show"},
      {settings, "option 12", "line 1: no setting \"option 12\""},
      {settings, "\nprinter tray", "line 2: no setting \"printer tray\""},
      {settings, "job", "line 1: the setting job wants a value"},
      {settings, "job A.JOB B.JOB", "line 1: more than the setting job takes"},
      {settings, "disk 64k slow", "line 1: a disk is SIZE or SIZE read-only"},
      {settings, "disk 64k read-only twice", "line 1: more than the setting disk takes"},
      {settings, "print-time-limit soon", "line 1: print-time-limit wants seconds: soon"},
  };
  for (const Case& c : cases) EXPECT_EQ(error_of(c.read, c.text), c.message) << c.text;
}

}  // namespace
}  // namespace key_flow
