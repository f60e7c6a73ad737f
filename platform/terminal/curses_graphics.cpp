/*
 * Puts the graphics screen on the terminal by one of two routes and remembers what was sent, so
 * that an unchanged picture costs almost nothing. present() compares a key of screen version,
 * refit count and terminal size with the last one; on a difference it tries a sixel image and
 * falls back to braille. Braille goes through ncurses, which works out the changed cells itself.
 * Sixel bytes bypass ncurses, so this code keeps the last image and its place for comparison, and
 * forget() must drop both when something else takes over the terminal.
 */
#include "platform/terminal/curses_graphics.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/terminal/braille_screen.h"
#include "platform/terminal/sixel_image.h"

namespace platform::terminal {
namespace {

// Most terminal fonts are twice as high as wide.
constexpr double kUsualCellAspect = 0.5;
constexpr const char* kEraseDisplay = "\033[2J";

}  // namespace

void write_to_terminal(std::string_view bytes) {
  // A write may take only part of the bytes, so the loop carries on from where it stopped. A
  // signal in between is retried; any other failure drops the rest silently.
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t wrote = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return;
    done += static_cast<std::size_t>(wrote);
  }
}

namespace {

// Takes cells from 0, while the escape sequence counts from 1: (0, 0) becomes row 1, column 1.
std::string cursor_to(int row, int column) {
  return "\033[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

}  // namespace

// nl_langinfo answers for the locale in force now, so LC_CTYPE must be set before this runs, as
// CursesScreen's constructor does.
CursesGraphics::CursesGraphics() : glyphs_(glyphs_for_codeset(::nl_langinfo(CODESET))) {}

void CursesGraphics::set_answers(const GraphicsAnswers& answers) {
  sixel_ = answers.sixel;
  largest_image_ = answers.largest_image;
}

// Terminals that know their pixels say so in the window size.
std::optional<PixelSize> CursesGraphics::cell_pixels() const {
  winsize size{};
  // Any zero means the size is unknown, and a zero column or row count would also break the
  // division below.
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_xpixel == 0 ||
      size.ws_ypixel == 0 || size.ws_col == 0 || size.ws_row == 0) {
    return std::nullopt;
  }
  PixelSize cell{size.ws_xpixel / size.ws_col, size.ws_ypixel / size.ws_row};
  if (cell.width <= 0 || cell.height <= 0) return std::nullopt;
  return cell;
}

void CursesGraphics::present(const display::GraphicsScreen& screen, std::uint64_t refits) {
  Shown now{screen.version(), refits, COLS, LINES};
  if (shown_ != now) {
    // A new screen version alone does not ask for a whole picture; a first picture, a resize or a
    // refit does, because the terminal's old contents no longer count.
    bool whole =
        !shown_ || shown_->columns != COLS || shown_->rows != LINES || shown_->refits != refits;
    std::optional<PixelSize> cell = sixel_ ? cell_pixels() : std::nullopt;
    if (!cell || !present_sixel(screen, *cell, whole)) present_braille(screen, whole);
    shown_ = now;
  }
  ::curs_set(0);
  ::leaveok(stdscr, TRUE);
  ::wnoutrefresh(stdscr);
  ::doupdate();
}

void CursesGraphics::forget() {
  // Needed only after an image: ncurses holds those cells to be blank and would not clear them
  // itself.
  if (sent_place_) write_to_terminal(kEraseDisplay);
  shown_.reset();
  sent_place_.reset();
  sent_picture_ = {};
}

void CursesGraphics::present_braille(const display::GraphicsScreen& screen, bool whole) {
  if (whole) ::werase(stdscr);
  std::optional<PixelSize> cell = cell_pixels();
  double aspect = cell ? static_cast<double>(cell->width) / cell->height : kUsualCellAspect;
  TerminalCells terminal = braille_screen(screen, COLS, LINES, aspect, glyphs_);
  for (int row = 0; row < terminal.rows; ++row) {
    for (int column = 0; column < terminal.columns; ++column) {
      wchar_t text[2] = {static_cast<wchar_t>(terminal.at(row, column)), L'\0'};
      cchar_t shown{};
      ::setcchar(&shown, text, A_NORMAL, 0, nullptr);
      // The bottom right cell is written although ncurses reports that it cannot move on.
      ::mvwadd_wch(stdscr, row, column, &shown);
    }
  }
}

// ncurses keeps the cells blank; the image goes straight to the terminal: whole when it
// moved, else the rows of cells in which it changed.
bool CursesGraphics::present_sixel(const display::GraphicsScreen& screen, PixelSize cell,
                                   bool whole) {
  std::optional<SixelPlace> place = sixel_place(screen.mode(), COLS, LINES, cell, largest_image_);
  if (!place) return false;
  ScaledPicture picture = scaled_picture(screen, place->width, place->height);
  // The place is compared before any pixels are: row_differs reads both pictures with the same
  // offsets, which is valid only while their sizes agree.
  whole = whole || !sent_place_ || sent_place_->left != place->left ||
          sent_place_->top != place->top || sent_place_->width != place->width ||
          sent_place_->height != place->height;
  int first = 0, end = picture.height;
  if (!whole) {
    const auto row_differs = [&](int y) {
      const auto at = static_cast<std::ptrdiff_t>(y) * picture.width;
      return !std::equal(picture.indices.begin() + at, picture.indices.begin() + at + picture.width,
                         sent_picture_.indices.begin() + at);
    };
    while (first < end && !row_differs(first)) ++first;
    while (end > first && !row_differs(end - 1)) --end;
    // Still true, as the image on the terminal is already right; false would make present() draw
    // braille over it.
    if (first == end) return true;
    // The cursor can only stand on whole cells, so the band is widened to cell borders. With cells
    // 16 high and changes in pixel rows 37 to 50, first goes from 37 to 32 and end from 51 to 64.
    // The last band stops at the picture's height.
    first -= first % cell.height;
    end = std::min(picture.height, end + (cell.height - end % cell.height) % cell.height);
  }
  std::string out = "\0337";  // ncurses must find the cursor where it left it
  // ncurses must send its blanks before the image goes out; sent afterwards, they could overwrite
  // it. Later refreshes then find nothing to change. The erase sequence removes an older image
  // that ncurses knows nothing of.
  if (whole) {
    ::werase(stdscr);
    ::wnoutrefresh(stdscr);
    ::doupdate();
    out += kEraseDisplay;
  }
  out += cursor_to(place->top + first / cell.height, place->left);
  out += sixel_image(screen, picture, first, end - first);
  out += "\0338";
  write_to_terminal(out);
  sent_place_ = place;
  // Moved only now, after sixel_image has read it; the next call compares against it.
  sent_picture_ = std::move(picture);
  return true;
}

void show_bottom_notice(std::string_view text) {
  // Cut and then padded to the terminal's width, so the reversed bar covers the entire row and no
  // older text shows beside it.
  std::string line(text.substr(0, static_cast<std::size_t>(std::max(COLS, 0))));
  line.resize(static_cast<std::size_t>(std::max(COLS, 0)), ' ');
  ::wattron(stdscr, A_REVERSE);
  // The bottom right cell is written although ncurses reports that it cannot move on.
  ::mvwaddnstr(stdscr, LINES - 1, 0, line.c_str(), COLS);
  ::wattroff(stdscr, A_REVERSE);
  ::wnoutrefresh(stdscr);
  ::doupdate();
}

}  // namespace platform::terminal
