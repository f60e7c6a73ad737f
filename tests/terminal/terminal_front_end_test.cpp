/*
 * Runs a probe program in a terminal emulator and checks both directions of the terminal front
 * end: what its screen looks like and which PC key codes come out of the bytes sent to it. Tests
 * mostly start with ready_probe, which waits for the complete first screen, then send bytes,
 * signals or a new size and wait for the result. The probe reports the last key on row 7 with a
 * running count, the typed text on row 8 and a hold on row 9. Because of the count, a repeated key
 * is told from the one before it, and a lost or extra key shows up at the next one.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/terminal/glyphs.h"
#include "tests/terminal/pty_terminal.h"

namespace terminal_test {
namespace {

// Rows of the probe's own 80 x 25 screen, counted from 1. The table of byte values takes eight
// rows of 32 cells from kFirstTableRow on, rows 11 to 18.
constexpr int kKeyRow = 7;
constexpr int kTypedRow = 8;
constexpr int kHoldRow = 9;
constexpr int kFirstTableRow = 11;

// Returns without waiting for a screen, which the tests with an unusual size need, as the normal
// first screen may not come. An empty Size gives the default 80 x 25.
std::unique_ptr<PtyTerminal> start_probe(Size size = {},
                                         std::vector<std::string> environment = {}) {
  Launch launch{{TERMINAL_PROBE}, size, {}, std::move(environment)};
  return std::make_unique<PtyTerminal>(std::move(launch));
}

// The whole first screen is there once the cursor has been put at its place, last.
bool shows_first_screen(PtyTerminal& probe, int top = 0, int left = 0) {
  // The offsets are the blank rows and columns around a centred screen. In a terminal of 31 rows
  // and 100 columns they are 3 and 10, so the key line is awaited on row 10 and the cursor at row
  // 25, column 50. "key   0: none" also means that no key has been delivered yet.
  return probe.wait_for([&] {
    return probe.contains(top + kKeyRow, "key   0: none") && probe.cursor_row() == top + 22 &&
           probe.cursor_column() == left + 40;
  });
}

// The probe started and showing its screen in an 80 x 25 terminal.
std::unique_ptr<PtyTerminal> ready_probe(std::vector<std::string> environment = {}) {
  auto probe = start_probe({}, std::move(environment));
  // An ASSERT cannot be used in a function that returns a value, so a missing screen is reported
  // here and the caller still gets the probe.
  EXPECT_TRUE(shows_first_screen(*probe)) << probe->screen_text();
  return probe;
}

// Makes the text the probe shows for a key: key_line(1, 0, 59) is "key   1: code   0 scan  59".
// Function and cursor keys have code 0 and a scan number; typed characters have a code and scan 0.
std::string key_line(int count, int code, int scan) {
  char line[64];
  std::snprintf(line, sizeof line, "key %3d: code %3d scan %3d", count, code, scan);
  return line;
}

// The program ended and left the terminal as it found it.
void expect_ended_with(PtyTerminal& terminal, int code) {
  auto exit = terminal.wait_exit();
  ASSERT_TRUE(exit) << "still running";
  EXPECT_EQ(exit->code, code);
  // A signal here would mean that the program was killed by it. It has to end by its own exit,
  // even after a request to stop, to have the chance to restore the terminal.
  EXPECT_FALSE(exit->signal);
  EXPECT_FALSE(terminal.alternate_screen());
  EXPECT_TRUE(terminal.cursor_visible());
}

bool shows_anywhere(PtyTerminal& terminal, std::string_view text) {
  return terminal.wait_for([&] {
    // The size is read inside the condition, so the search covers the rows the terminal has at
    // that moment, also after a resize.
    for (int row = 1; row <= terminal.size().rows; ++row) {
      if (terminal.contains(row, text)) return true;
    }
    return false;
  });
}

TEST(TerminalFrontEnd, CodePage437ArrivesAsItsUnicodeGlyphs) {
  auto probe = ready_probe();
  // row_characters holds one element per character, so substr counts 20 cells here; the same cut
  // on UTF-8 text would count bytes.
  EXPECT_EQ(utf8(probe->row_characters(3).substr(0, 20)), "╔═╗ ─ ▀ ▄ ↑↓→← ° ¼  ");
  for (int line = 0; line < 8; ++line) {
    std::u32string expected;
    for (int byte = line * 32; byte < line * 32 + 32; ++byte) {
      expected += platform::cp437_to_unicode(static_cast<std::uint8_t>(byte));
    }
    EXPECT_EQ(utf8(probe->row_characters(kFirstTableRow + line).substr(0, 32)), utf8(expected))
        << "bytes " << line * 32 << " on";
  }
  // The last cell is checked by itself because writing there can make a terminal scroll, which
  // would move the whole picture up a row.
  EXPECT_EQ(probe->row_characters(25).back(), U'\u2588') << "the bottom right cell";
}

// A row of blanks with these bytes from column 1 on, as a terminal without Unicode shows it.
std::string ascii_shown(const std::vector<int>& bytes) {
  platform::terminal::TextRow row{};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    row[i].character = static_cast<std::uint8_t>(bytes[i]);
  }
  std::string shown;
  // The expected text comes from the front end's own ascii_row, so by itself it shows that the
  // screen agrees with that function, not that the fallback is right. The test below therefore
  // also compares a row with a written-out text.
  for (const platform::Cell& cell : platform::terminal::ascii_row(row)) {
    shown.push_back(static_cast<char>(cell.character));
  }
  return shown;
}

TEST(TerminalFrontEnd, WithoutUtf8TheGlyphsFallBackToAscii) {
  // LC_ALL overrides the other locale settings, so the probe finds a locale without UTF-8 whatever
  // the machine uses.
  auto probe = ready_probe({"LANG=C", "LC_ALL=C"});
  std::string expected =
      ascii_shown({201, 205, 187, 32, 196, 32, 223, 32, 220, 32, 24, 25, 26, 27, 32, 248, 32, 172});
  // Some glyphs need more than one column: the degree sign becomes "deg" and the quarter "1/4", so
  // 18 cells turn into 23 columns. This is why whole rows are compared below, not the first 32
  // columns.
  EXPECT_EQ(expected.substr(0, 23), "+=+ - ^ _ ^v><  deg 1/4");
  EXPECT_EQ(probe->row(3), expected);
  for (int line = 0; line < 8; ++line) {
    std::vector<int> bytes;
    for (int byte = line * 32; byte < line * 32 + 32; ++byte) bytes.push_back(byte);
    EXPECT_EQ(probe->row(kFirstTableRow + line), ascii_shown(bytes)) << "bytes " << line * 32;
  }
}

TEST(TerminalFrontEnd, ReverseCellsShowInReverseVideo) {
  auto probe = ready_probe();
  // substr counts from 0 and reverse from 1, so the ten cells from offset 10 are columns 11 to 20.
  // The blanks around the word are reversed too, and columns 10 and 21 mark the edges.
  EXPECT_EQ(probe->row(5).substr(10, 10), " REVERSE  ");
  for (int column = 11; column <= 20; ++column) EXPECT_TRUE(probe->reverse(5, column)) << column;
  EXPECT_FALSE(probe->reverse(5, 10));
  EXPECT_FALSE(probe->reverse(5, 21));
  EXPECT_FALSE(probe->reverse(1, 1));
  EXPECT_TRUE(probe->cursor_visible());
  EXPECT_EQ(probe->cursor_row(), 22);
  EXPECT_EQ(probe->cursor_column(), 40);
}

struct KeyCase {
  const char* name;
  std::string bytes;
  int code;
  int scan;
};

// What xterm, rxvt, tmux and the Linux console send, and what the program must get.
const std::vector<KeyCase>& key_cases() {
  // A case has to deliver exactly one key. Esc with a digit from 1 to 9 has scan 58 plus the
  // digit, so Esc 6 gives 64, and Esc 0 gives 68 like F10. The accented letter and the degree sign
  // arrive as their CP437 bytes, 130 and 248; the euro has none there and must not raise the
  // count.
  static const std::vector<KeyCase> cases = {
      {"F1", "\033OP", 0, 59},
      {"F1 rxvt", "\033[11~", 0, 59},
      {"F1 console", "\033[[A", 0, 59},
      {"F3", "\033OR", 0, 61},
      {"F4", "\033OS", 0, 62},
      {"F5", "\033[15~", 0, 63},
      {"F5 console", "\033[[E", 0, 63},
      {"F6", "\033[17~", 0, 64},
      {"F10", "\033[21~", 0, 68},
      {"Esc 1", "\0331", 0, 59},
      {"Esc 6", "\0336", 0, 64},
      {"Esc 0", "\0330", 0, 68},
      {"Up", "\033[A", 0, 72},
      {"Up application", "\033OA", 0, 72},
      {"Down", "\033[B", 0, 80},
      {"Left", "\033OD", 0, 75},
      {"Right", "\033[C", 0, 77},
      {"PgUp", "\033[5~", 0, 73},
      {"PgDn", "\033[6~", 0, 81},
      {"Home", "\033OH", 0, 71},
      {"Home vt", "\033[1~", 0, 71},
      {"Home rxvt", "\033[7~", 0, 71},
      {"End", "\033[F", 0, 79},
      {"End vt", "\033[4~", 0, 79},
      {"End rxvt", "\033[8~", 0, 79},
      {"Ins", "\033[2~", 0, 82},
      {"Del", "\033[3~", 0, 83},
      {"Shift+Tab", "\033[Z", 0, 15},
      {"Enter", "\r", 13, 0},
      {"Backspace", "\x7f", 8, 0},
      {"Ctrl+H", "\x08", 8, 0},
      {"Tab", "\t", 9, 0},
      {"Ctrl+Z", "\x1a", 26, 0},
      {"Ctrl+Y", "\x19", 25, 0},
      {"Ctrl+C", "\x03", 3, 0},
      {"lone Esc", "\033", 27, 0},
      {"letter", "k", 'k', 0},
      {"e acute", "\u00e9", 130, 0},
      {"degree", "\u00b0", 248, 0},
      {"euro, ignored, then a",
       "\u20ac"
       "a",
       'a', 0},
  };
  return cases;
}

TEST(TerminalFrontEnd, KeysArriveAsPcKeys) {
  auto probe = ready_probe();
  int count = 0;
  for (const KeyCase& key : key_cases()) {
    probe->send(key.bytes);
    // The count goes up before the key is awaited, so the first key is number 1. Waiting for its
    // line before the next send also keeps a lone Esc apart from the letter that follows it in the
    // table.
    std::string expected = key_line(++count, key.code, key.scan);
    EXPECT_TRUE(probe->wait_for_text(kKeyRow, expected))
        << key.name << ": wanted " << expected << ", shows " << probe->row(kKeyRow);
    // Stops at the first wrong key: after a lost or extra one the count would be off, and the
    // cases after it would fail for that reason alone.
    if (!probe->contains(kKeyRow, key_line(count, key.code, key.scan))) return;
  }
}

// Other terminal types: their own descriptions, and the sequences they send.
TEST(TerminalFrontEnd, KeysOfOtherTerminalTypes) {
  struct TypeCase {
    const char* type;
    std::vector<KeyCase> keys;
  };
  const TypeCase types[] = {
      {"screen", {{"F1", "\033OP", 0, 59}, {"Home", "\033[1~", 0, 71}, {"End", "\033[4~", 0, 79}}},
      {"tmux-256color", {{"F5", "\033[15~", 0, 63}, {"Up", "\033OA", 0, 72}}},
      {"rxvt", {{"F1", "\033[11~", 0, 59}, {"Home", "\033[7~", 0, 71}, {"End", "\033[8~", 0, 79}}},
      {"linux", {{"F1", "\033[[A", 0, 59}, {"F5", "\033[[E", 0, 63}, {"Home", "\033[1~", 0, 71}}},
  };
  for (const TypeCase& type : types) {
    SCOPED_TRACE(type.type);
    // A new probe for the type, so the key count starts at 0 again and TERM is set before the
    // front end looks up the terminal.
    auto probe = ready_probe({std::string("TERM=") + type.type});
    int count = 0;
    for (const KeyCase& key : type.keys) {
      probe->send(key.bytes);
      EXPECT_TRUE(probe->wait_for_text(kKeyRow, key_line(++count, key.code, key.scan)))
          << key.name << ": shows " << probe->row(kKeyRow);
    }
  }
}

TEST(TerminalFrontEnd, F2InAnyFormEndsTheProbeAndRestoresTheTerminal) {
  for (const char* f2 : {"\033OQ", "\033[12~", "\033[[B", "\0332"}) {
    // Skips the ESC, which would otherwise go raw into the test's own output.
    SCOPED_TRACE(f2 + 1);
    auto probe = ready_probe();
    EXPECT_TRUE(probe->alternate_screen());
    probe->send(f2);
    expect_ended_with(*probe, 0);
  }
}

// A person reaches for the digit after Esc in well under a second, but not always in half of
// one; after the wait the Esc stands alone and the digit is typed.
TEST(TerminalFrontEnd, EscThenADigitWithinASecondIsTheFunctionKey) {
  auto probe = ready_probe();
  probe->send("\033");
  // Used as a pause that goes on reading the terminal. At 600 ms the Esc is still held back, so
  // the 3 completes F3, scan 61, as key 1.
  probe->take_output_for(600ms);
  probe->send("3");
  EXPECT_TRUE(probe->wait_for_text(kKeyRow, key_line(1, 0, 61))) << probe->row(kKeyRow);
  probe->send("\033");
  // The Esc has to come by itself as key 2 once the wait for a digit is over, so the limit allows
  // for that wait. The 3 sent afterwards is then a plain character.
  EXPECT_TRUE(probe->wait_for_text(kKeyRow, key_line(2, 27, 0), 3s)) << probe->row(kKeyRow);
  probe->send("3");
  EXPECT_TRUE(probe->wait_for_text(kKeyRow, key_line(3, '3', 0))) << probe->row(kKeyRow);
}

// Where a digit after Esc means nothing, the Esc counts at once: a digit half a second later
// is a digit.
TEST(TerminalFrontEnd, OutsideTheEditorEscCountsAtOnce) {
  auto probe = ready_probe();
  // After p the probe is in the state where Esc with a digit has no meaning. The pause below is
  // shorter than the 600 ms in the test above, where the digit still made a function key.
  probe->send("p");
  ASSERT_TRUE(probe->wait_for_text(kKeyRow, key_line(1, 'p', 0))) << probe->row(kKeyRow);
  probe->send("\033");
  probe->take_output_for(500ms);
  probe->send("3");
  // Number 3 shows that the Esc was delivered by itself as key 2.
  EXPECT_TRUE(probe->wait_for_text(kKeyRow, key_line(3, '3', 0))) << probe->row(kKeyRow);
  EXPECT_TRUE(probe->wait_for_text(kTypedRow, "typed: p3")) << probe->row(kTypedRow);
  // Alt with a digit still comes in one piece, as the function key.
  probe->send("\0333");
  EXPECT_TRUE(probe->wait_for_text(kKeyRow, key_line(4, 0, 61))) << probe->row(kKeyRow);
}

TEST(TerminalFrontEnd, KeysTypedDuringAHoldAreKept) {
  auto probe = ready_probe();
  probe->send("h");
  // The keys must be sent during the hold to test anything, hence the wait for its notice. They
  // then have to appear after the h in the order they were typed.
  ASSERT_TRUE(probe->wait_for_text(kHoldRow, "holding"));
  probe->send("xy");
  EXPECT_TRUE(probe->wait_for_text(kHoldRow, "held"));
  EXPECT_TRUE(probe->wait_for_text(kTypedRow, "typed: hxy")) << probe->row(kTypedRow);
}

TEST(TerminalFrontEnd, TheBellRings) {
  auto probe = ready_probe();
  EXPECT_EQ(probe->bells(), 0);
  probe->send("g");
  EXPECT_TRUE(probe->wait_for([&] { return probe->bells() == 1; }));
}

TEST(TerminalFrontEnd, TooSmallATerminalShowsTheNeedAndRecoversWhenEnlarged) {
  // Size is rows first, then columns, while the message names columns first: {24, 80} is shown as
  // 80×24, one row too few.
  auto probe = start_probe({24, 80});
  ASSERT_TRUE(shows_anywhere(*probe, "needs 80×25, now 80×24")) << probe->screen_text();
  EXPECT_FALSE(probe->contains(1, "terminal probe"));
  // Typed blind, so not delivered.
  probe->send("a");
  probe->resize({23, 80});
  ASSERT_TRUE(shows_anywhere(*probe, "needs 80×25, now 80×23")) << probe->screen_text();
  probe->resize({25, 80});
  // The first screen has "key   0: none", so the a typed while it was hidden has been dropped. The
  // b below confirms this by arriving as key 1.
  EXPECT_TRUE(shows_first_screen(*probe)) << probe->screen_text();
  // Nine bytes are three glyphs of three bytes each in UTF-8.
  EXPECT_EQ(probe->row(3).substr(0, 9), "╔═╗");
  probe->send("b");
  EXPECT_TRUE(probe->wait_for_text(kKeyRow, key_line(1, 'b', 0))) << probe->row(kKeyRow);
}

TEST(TerminalFrontEnd, ALargerTerminalShowsTheScreenCentred) {
  auto probe = start_probe({31, 100});
  ASSERT_TRUE(shows_first_screen(*probe, 3, 10)) << probe->screen_text();
  // Row 1 of the probe lands on row 4, with 10 blanks before its 14 letters. In the same way the
  // reversed cell at row 5, column 11 is looked for at row 8, column 21.
  EXPECT_EQ(probe->row(4).substr(0, 24), std::string(10, ' ') + "terminal probe");
  EXPECT_TRUE(probe->reverse(8, 21));
  EXPECT_FALSE(probe->reverse(8, 11));
  probe->resize({25, 80});
  EXPECT_TRUE(shows_first_screen(*probe)) << probe->screen_text();
  EXPECT_TRUE(probe->contains(1, "terminal probe"));
  EXPECT_TRUE(probe->reverse(5, 11));
}

TEST(TerminalFrontEnd, TheSizeComesFromTheTerminalNotFromTheEnvironment) {
  // If LINES were believed, the terminal would be one row too small and the notice about the size
  // would come in place of the screen.
  auto probe = ready_probe({"LINES=24", "COLUMNS=80"});
  EXPECT_TRUE(probe->contains(1, "terminal probe"));
}

TEST(TerminalFrontEnd, ARequestToStopEndsWith128PlusTheSignalAndRestoresTheTerminal) {
  for (int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal_number);
    auto probe = ready_probe();
    ASSERT_TRUE(probe->alternate_screen());
    probe->signal(signal_number);
    // For SIGTERM, number 15, the status is 143, the value a shell reports for a program killed by
    // that signal.
    expect_ended_with(*probe, 128 + signal_number);
  }
}

TEST(TerminalFrontEnd, ARequestToStopDuringAHoldIsAnsweredAtOnce) {
  auto probe = ready_probe();
  probe->send("h");
  ASSERT_TRUE(probe->wait_for_text(kHoldRow, "holding"));
  probe->signal(SIGTERM);
  expect_ended_with(*probe, 128 + SIGTERM);
}

TEST(TerminalFrontEnd, AfterAStopTheScreenIsDrawnAnewAndKeysStillCome) {
  auto probe = ready_probe();
  // SIGSTOP cannot be caught, so the program has no chance to prepare and learns of the stop from
  // SIGCONT. Wiping the emulator's picture in between makes sure that a redraw of changed cells
  // alone would not pass.
  probe->signal(SIGSTOP);
  probe->wipe_screen();
  ASSERT_FALSE(probe->contains(1, "terminal probe"));
  probe->signal(SIGCONT);
  EXPECT_TRUE(probe->wait_for_text(1, "terminal probe")) << probe->screen_text();
  EXPECT_TRUE(shows_first_screen(*probe)) << probe->screen_text();
  probe->send("\033[B");
  EXPECT_TRUE(probe->wait_for_text(kKeyRow, key_line(1, 0, 80))) << probe->row(kKeyRow);
}

// A menu program gives the terminal back while another program runs, then takes it again.
TEST(TerminalFrontEnd, TheTerminalCanBeGivenBackAndTakenAgain) {
  auto probe = ready_probe();
  probe->send("k");
  ASSERT_TRUE(probe->wait_for_text(kKeyRow, key_line(1, 'k', 0)));
  probe->send("r");
  // The key line showed key 1 before, so "key   0: none" proves that this is the new screen and
  // not the old picture. The next key counts as 1 again.
  EXPECT_TRUE(shows_first_screen(*probe)) << probe->screen_text();
  EXPECT_TRUE(probe->alternate_screen());
  probe->send("\033[A");
  EXPECT_TRUE(probe->wait_for_text(kKeyRow, key_line(1, 0, 72))) << probe->row(kKeyRow);

  probe->send("q");
  auto exit = probe->wait_exit();
  ASSERT_TRUE(exit);
  // Here the signal itself ends the process, in contrast to the tests above, where the program
  // exits with 128 plus its number.
  EXPECT_EQ(exit->signal, SIGTERM) << "the signal acts as it would without the terminal";
  EXPECT_FALSE(probe->alternate_screen());
}

TEST(TerminalFrontEnd, ATerminalThatCannotPlaceTheCursorIsRefusedLikeAnUnknownOne) {
  struct Case {
    std::string binary;
    const char* type;
  };
  const std::string volmerik = suite_binary("volmerik").string();
  // The type dumb has a description but no way to place the cursor, while the made-up name has no
  // description. Both must lead to the same message and status 1.
  for (const Case& c : {Case{TERMINAL_PROBE, "dumb"}, Case{TERMINAL_PROBE, "no-such-terminal"},
                        Case{volmerik, "dumb"}}) {
    std::vector<std::string> arguments = {c.binary};
    // volmerik gets a job name as its argument; the probe runs without one.
    if (c.binary == volmerik) arguments.push_back("JOB.JOB");
    PtyTerminal terminal(Launch{arguments, {}, {}, {std::string("TERM=") + c.type}});
    std::string message = std::string("cannot use the terminal type \"") + c.type + "\":";
    EXPECT_TRUE(shows_anywhere(terminal, message)) << c.type << "\n" << terminal.screen_text();
    auto exit = terminal.wait_exit();
    ASSERT_TRUE(exit) << c.type;
    EXPECT_EQ(exit->code, 1) << c.type;
  }
}

// Not a check: the figure of what one cursor move costs on the line.
TEST(TerminalFrontEnd, MeasureTheBytesOfOneCursorMove) {
  auto probe = ready_probe();
  probe->send("m");
  ASSERT_TRUE(probe->wait_for_text(kKeyRow, key_line(1, 'm', 0)));
  // Lets the output of the m key finish, so that the count below starts from a quiet line.
  probe->take_output_for(200ms);
  std::size_t before = probe->bytes_received();
  probe->send("\033[C");
  ASSERT_TRUE(probe->wait_for([&] { return probe->cursor_column() == 41; }));
  probe->take_output_for(200ms);
  std::size_t bytes = probe->bytes_received() - before;
  // The key line still shows the m, so the bytes counted are those of the cursor move and not of a
  // rewritten row.
  EXPECT_TRUE(probe->contains(kKeyRow, key_line(1, 'm', 0)));
  RecordProperty("cursor_move_bytes", static_cast<int>(bytes));
  std::printf("one cursor move sent %zu bytes\n", bytes);
}

}  // namespace
}  // namespace terminal_test
