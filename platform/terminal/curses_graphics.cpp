#include "platform/terminal/curses_graphics.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/terminal/braille_picture.h"
#include "platform/terminal/sixel_image.h"

namespace platform::terminal {
namespace {

// Most terminal fonts are twice as high as wide.
constexpr double kUsualCellAspect = 0.5;
constexpr const char* kEraseDisplay = "\033[2J";

void write_all(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t wrote = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return;
    done += static_cast<std::size_t>(wrote);
  }
}

std::string cursor_to(int row, int column) {
  return "\033[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

std::vector<std::uint8_t> text_cells(const display::GraphicsScreen& screen) {
  std::vector<std::uint8_t> cells;
  for (int row = 1; row <= screen.mode().text_rows; ++row) {
    for (int column = 1; column <= display::GraphicsScreen::kTextColumns; ++column) {
      cells.push_back(screen.text_cell(row, column));
    }
  }
  return cells;
}

}  // namespace

CursesGraphics::CursesGraphics(bool sixel)
    : glyphs_(glyphs_for_codeset(::nl_langinfo(CODESET))), sixel_(sixel) {}

// Terminals that know their pixels say so in the window size.
std::optional<CursesGraphics::CellPixels> CursesGraphics::cell_pixels() const {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_xpixel == 0 ||
      size.ws_ypixel == 0 || size.ws_col == 0 || size.ws_row == 0) {
    return std::nullopt;
  }
  CellPixels cell{size.ws_xpixel / size.ws_col, size.ws_ypixel / size.ws_row};
  if (cell.width <= 0 || cell.height <= 0) return std::nullopt;
  return cell;
}

void CursesGraphics::present(const display::GraphicsScreen& screen, std::uint64_t refits) {
  Shown now{screen.version(), refits, COLS, LINES};
  if (shown_ != now) {
    bool whole =
        !shown_ || shown_->columns != COLS || shown_->rows != LINES || shown_->refits != refits;
    std::optional<CellPixels> cell = sixel_ ? cell_pixels() : std::nullopt;
    if (cell) {
      present_sixel(screen, *cell, whole);
    } else {
      present_braille(screen, whole);
    }
    shown_ = now;
  }
  ::curs_set(0);
  ::leaveok(stdscr, TRUE);
  ::wnoutrefresh(stdscr);
  ::doupdate();
}

void CursesGraphics::forget() {
  if (!sent_pixels_.empty()) write_all(kEraseDisplay);
  shown_.reset();
  sent_pixels_.clear();
  sent_text_.clear();
}

void CursesGraphics::present_braille(const display::GraphicsScreen& screen, bool whole) {
  if (whole) ::werase(stdscr);
  std::optional<CellPixels> cell = cell_pixels();
  double aspect = cell ? static_cast<double>(cell->width) / cell->height : kUsualCellAspect;
  CellPicture picture = braille_picture(screen, picture_frame(COLS, LINES, aspect), glyphs_);
  const PictureFrame& frame = picture.frame;
  for (int row = 0; row < frame.rows; ++row) {
    for (int column = 0; column < frame.columns; ++column) {
      wchar_t text[2] = {static_cast<wchar_t>(picture.at(row, column)), L'\0'};
      cchar_t shown{};
      ::setcchar(&shown, text, A_NORMAL, 0, nullptr);
      ::mvwadd_wch(stdscr, frame.top + row, frame.left + column, &shown);
    }
  }
}

// ncurses keeps the cells blank; the image and the text go straight to the terminal, the
// image again only when its pixels changed or some text went away.
void CursesGraphics::present_sixel(const display::GraphicsScreen& screen, CellPixels cell,
                                   bool whole) {
  std::vector<std::uint8_t> text = text_cells(screen);
  bool text_went = sent_text_.size() != text.size();
  for (std::size_t i = 0; !text_went && i < text.size(); ++i) {
    text_went = sent_text_[i] != display::GraphicsScreen::kNoText &&
                text[i] == display::GraphicsScreen::kNoText;
  }
  whole = whole || text_went || sent_pixels_ != screen.pixels();
  const int repeat = sixel_row_repeat(screen);
  const int image_columns = (screen.width() + cell.width - 1) / cell.width;
  const int image_rows = (screen.height() * repeat + cell.height - 1) / cell.height;
  const int left = std::max(0, (COLS - image_columns) / 2);
  const int top = std::max(0, (LINES - image_rows) / 2);
  std::string out = "\0337";  // ncurses must find the cursor where it left it
  if (whole) {
    ::werase(stdscr);
    ::wnoutrefresh(stdscr);
    ::doupdate();
    out += kEraseDisplay + cursor_to(top, left) + sixel_image(screen);
    sent_pixels_ = screen.pixels();
  }
  const int text_columns = display::GraphicsScreen::kTextColumns;
  for (int row = 1; row <= screen.mode().text_rows; ++row) {
    int at_row = top + screen.row_top(row) * repeat / cell.height;
    if (at_row >= LINES) continue;
    for (int column = 1; column <= text_columns; ++column) {
      std::uint8_t byte = text[static_cast<std::size_t>((row - 1) * text_columns + column - 1)];
      if (byte == display::GraphicsScreen::kNoText) continue;
      int at_column = left + (column - 1) * screen.mode().cell_width / cell.width;
      if (at_column >= COLS) continue;
      out += cursor_to(at_row, at_column);
      append_utf8(out, glyph(byte, glyphs_));
    }
  }
  sent_text_ = std::move(text);
  out += "\0338";
  write_all(out);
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
