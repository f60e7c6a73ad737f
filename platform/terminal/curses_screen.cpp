#include "platform/terminal/curses_screen.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/stop_request.h"
#include "platform/terminal/present_steps.h"

namespace platform::terminal {
namespace {

constexpr int kMostSteps = 3;

// Only the character set is taken from the user's locale: it says whether the terminal shows
// UTF-8. Numbers keep their decimal point whatever the user's language, and loading every
// other category costs the start of each program for nothing.
void take_locale() {
  std::setlocale(LC_CTYPE, "");
}

// A terminal that cannot place the cursor (dumb, a printing terminal) would show every text
// on one row: as unusable as a type the system does not know.
bool can_place_cursor() {
  char* move = ::tigetstr("cup");
  return move != nullptr && move != reinterpret_cast<char*>(-1);
}

std::runtime_error unusable_terminal() {
  const char* type = std::getenv("TERM");
  return std::runtime_error(std::string("cannot use the terminal type \"")
                                .append(type ? type : "")
                                .append("\": a full-screen terminal is needed, such as xterm "
                                        "or the Linux console"));
}

void teach_sequences() {
  for (const KeySequence& sequence : key_sequences()) {
    int code = curses_code(sequence.key);
    if (code != 0) ::define_key(std::string(sequence.bytes).c_str(), code);
  }
}

}  // namespace

CursesScreen::CursesScreen() {
  // Keys from a file would end in an input that is always ready and never gives a key.
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    // A terminal hung up while a program ran is a hangup, whichever process heard of it first.
    if (errno == EIO) throw platform::Interrupted{SIGHUP};
    throw std::runtime_error("the screen and the keyboard must be a terminal");
  }
  take_locale();
  glyphs_ = glyphs_for_codeset(::nl_langinfo(CODESET));
  // The size must come from the terminal itself; values left over from a shell would win.
  ::unsetenv("LINES");
  ::unsetenv("COLUMNS");
  for (std::size_t i = 0; i < kSignalsTaken.size(); ++i) {
    ::sigaction(kSignalsTaken[i], nullptr, &handlers_before_[i]);
  }
  session_ = ::newterm(nullptr, stdout, stdin);
  if (session_ == nullptr) {
    give_back_signals();
    throw unusable_terminal();
  }
  ::set_term(session_);
  if (!can_place_cursor()) {
    ::endwin();
    ::delscreen(session_);
    give_back_signals();
    throw unusable_terminal();
  }
  // A sequence that comes whole is matched at once; one that does not reaches the key decoder
  // byte by byte, which waits after an Esc itself (ESCDELAY included): one wait, not two.
  ::set_escdelay(0);
  ::raw();
  ::noecho();
  ::nonl();
  ::intrflush(stdscr, FALSE);
  ::keypad(stdscr, TRUE);
  ::nodelay(stdscr, TRUE);
  teach_sequences();
  take_size();
}

CursesScreen::~CursesScreen() {
  ::endwin();
  ::delscreen(session_);
  give_back_signals();
}

void CursesScreen::give_back_signals() {
  for (std::size_t i = 0; i < kSignalsTaken.size(); ++i) {
    ::sigaction(kSignalsTaken[i], &handlers_before_[i], nullptr);
  }
}

int CursesScreen::input_descriptor() const {
  return STDIN_FILENO;
}

bool CursesScreen::fits() const {
  return LINES >= TextScreen::kRows && COLS >= TextScreen::kColumns;
}

void CursesScreen::present(const TextScreen& screen) {
  if (!fits()) {
    if (!notice_shown_) draw_notice();
  } else {
    if (shown_version_ != screen.version()) draw_cells(screen);
    show_cursor(screen);
  }
  ::wnoutrefresh(stdscr);
  ::doupdate();
  if (screen.beeps() != beeps_rung_) {
    beeps_rung_ = screen.beeps();
    ::beep();
  }
}

void CursesScreen::refit(bool came_back) {
  if (came_back) {
    ::reset_prog_mode();
    ::keypad(stdscr, TRUE);
  }
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    ::resize_term(size.ws_row, size.ws_col);
  }
  take_size();
  ::clearok(curscr, TRUE);
}

void CursesScreen::read_input(KeyDecoder& decoder) {
  wint_t input = 0;
  for (;;) {
    int kind = ::wget_wch(stdscr, &input);
    if (kind == ERR) return;
    if (kind != KEY_CODE_YES) {
      decoder.feed_character(static_cast<char32_t>(input));
    } else if (input == KEY_RESIZE) {
      refit(false);
    } else {
      decoder.feed_key_code(static_cast<int>(input));
    }
  }
}

void CursesScreen::take_size() {
  top_ = std::max(0, (LINES - TextScreen::kRows) / 2);
  left_ = std::max(0, (COLS - TextScreen::kColumns) / 2);
  ::werase(stdscr);
  shown_version_.reset();
  notice_shown_ = false;
  ++refits_;
}

void CursesScreen::draw_cells(const TextScreen& screen) {
  TextScreen::Cells next = screen.snapshot().cells;
  // A step can hold a row back because of a row that the step itself changes; the next step
  // then lets it go. A few steps at most: the last one shows the screen as it is.
  for (int steps = 0; shown_version_ && steps < kMostSteps; ++steps) {
    std::optional<TextScreen::Cells> step = first_step(shown_cells_, next);
    if (!step || *step == shown_cells_) break;
    put_cells(*step);
    // The cursor goes to its place with the last step only.
    ::leaveok(stdscr, TRUE);
    ::wnoutrefresh(stdscr);
    ::doupdate();
    shown_cells_ = *step;
  }
  put_cells(next);
  shown_cells_ = next;
  shown_version_ = screen.version();
}

void CursesScreen::put_cells(const TextScreen::Cells& cells) {
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    TextRow line;
    std::copy_n(cells.begin() + (row - 1) * TextScreen::kColumns, TextScreen::kColumns,
                line.begin());
    if (glyphs_ == Glyphs::ascii) line = ascii_row(line);
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const Cell& cell = line[static_cast<std::size_t>(column - 1)];
      wchar_t text[2] = {static_cast<wchar_t>(glyph(cell.character, glyphs_)), L'\0'};
      attr_t look = (cell.attribute & 0x70) != 0 ? A_REVERSE : A_NORMAL;
      cchar_t shown{};
      ::setcchar(&shown, text, look, 0, nullptr);
      // The bottom right cell is written although ncurses reports that it cannot move on.
      ::mvwadd_wch(stdscr, top_ + row - 1, left_ + column - 1, &shown);
    }
  }
}

void CursesScreen::draw_notice() {
  ::werase(stdscr);
  std::u32string notice = size_notice(COLS, LINES, glyphs_);
  std::wstring text(notice.begin(), notice.end());
  int length = std::min(static_cast<int>(text.size()), COLS);
  ::mvwaddnwstr(stdscr, LINES / 2, std::max(0, (COLS - length) / 2), text.c_str(), length);
  if (cursor_shape_ != 0) {
    ::curs_set(0);
    cursor_shape_ = 0;
  }
  ::leaveok(stdscr, TRUE);
  notice_shown_ = true;
  shown_version_.reset();
}

void CursesScreen::show_cursor(const TextScreen& screen) {
  int shape = screen.cursor_visible() ? 1 : 0;
  if (shape != cursor_shape_) {
    ::curs_set(shape);
    cursor_shape_ = shape;
  }
  // A hidden cursor need not be brought back to any place after drawing.
  ::leaveok(stdscr, shape == 0 ? TRUE : FALSE);
  if (shape == 1) {
    ::wmove(stdscr, top_ + screen.cursor_row() - 1, left_ + screen.cursor_column() - 1);
  }
}

}  // namespace platform::terminal
