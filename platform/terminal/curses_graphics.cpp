#include "platform/terminal/curses_graphics.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "platform/terminal/braille_picture.h"

namespace platform::terminal {
namespace {

// Most terminal fonts are twice as high as wide.
constexpr double kUsualCellAspect = 0.5;

}  // namespace

CursesGraphics::CursesGraphics() : glyphs_(glyphs_for_codeset(::nl_langinfo(CODESET))) {}

// Terminals that know their pixels say so; the others get the usual font's shape.
double CursesGraphics::cell_aspect() const {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_xpixel == 0 ||
      size.ws_ypixel == 0 || size.ws_col == 0 || size.ws_row == 0) {
    return kUsualCellAspect;
  }
  return (static_cast<double>(size.ws_xpixel) / size.ws_col) /
         (static_cast<double>(size.ws_ypixel) / size.ws_row);
}

void CursesGraphics::present(const display::GraphicsScreen& screen, std::uint64_t refits) {
  Shown now{screen.version(), refits, COLS, LINES};
  if (shown_ != now) {
    if (!shown_ || shown_->columns != COLS || shown_->rows != LINES || shown_->refits != refits) {
      ::werase(stdscr);
    }
    CellPicture picture =
        braille_picture(screen, picture_frame(COLS, LINES, cell_aspect()), glyphs_);
    const PictureFrame& frame = picture.frame;
    for (int row = 0; row < frame.rows; ++row) {
      for (int column = 0; column < frame.columns; ++column) {
        wchar_t text[2] = {static_cast<wchar_t>(picture.at(row, column)), L'\0'};
        cchar_t shown{};
        ::setcchar(&shown, text, A_NORMAL, 0, nullptr);
        ::mvwadd_wch(stdscr, frame.top + row, frame.left + column, &shown);
      }
    }
    shown_ = now;
  }
  ::curs_set(0);
  ::leaveok(stdscr, TRUE);
  ::wnoutrefresh(stdscr);
  ::doupdate();
}

void show_bottom_notice(std::string_view text) {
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
