#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Attribute bytes as the colour adapter has them: background in the high nibble.
inline constexpr std::uint8_t kNormal = 0x07;
inline constexpr std::uint8_t kReverse = 0x70;

constexpr std::uint8_t attribute(int foreground, int background) {
  return static_cast<std::uint8_t>(((background & 0x0F) << 4) | (foreground & 0x0F));
}

struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = kNormal;
  bool operator==(const Cell&) const = default;
};

// The 80 x 25 text screen of the PC: a grid of cells holding code-page-437 bytes and
// attribute bytes, a cursor and a current colour. Rows and columns count from 1.
class TextScreen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;
  using Cells = std::array<Cell, kRows * kColumns>;

  TextScreen() { clear(); }

  // Characters straight into the cells from (row, column) on; attributes and the cursor stay.
  // A text that runs past column 80 goes on at column 1 of the next row.
  void fast_print(int row, int column, std::string_view text);

  void locate(int row, int column);
  int cursor_row() const { return cursor_row_; }
  int cursor_column() const { return cursor_column_; }

  // Cursor output in the current colour: wraps after column 80 and scrolls the whole screen
  // when a line ends on the last row.
  void print(std::string_view text);
  void line_end();
  void print_line(std::string_view text) {
    print(text);
    line_end();
  }

  // Blanks in the current colour, cursor home.
  void clear();
  void set_colour(int foreground, int background) { colour_ = attribute(foreground, background); }
  std::uint8_t colour() const { return colour_; }

  // Whether the hardware cursor shows; the record editor and line input turn it on.
  void set_cursor_visible(bool visible) { cursor_visible_ = visible; }
  bool cursor_visible() const { return cursor_visible_; }

  // Asked of the front end: sound the bell once.
  void beep() { ++beeps_; }
  int beeps() const { return beeps_; }

  // Rows 1 to 25, columns 1 to 80.
  const Cell& cell(int row, int column) const {
    assert(on_screen(row, column));
    return cells_[index(row, column)];
  }
  // One row as its 80 bytes, or a stretch of it.
  std::string row_text(int row) const;
  std::string text_at(int row, int column, int length) const;

  // The whole state, for a front end to present or for a dialog that must put it back.
  struct Snapshot {
    Cells cells;
    int cursor_row, cursor_column;
    std::uint8_t colour;
    bool cursor_visible;
  };
  Snapshot snapshot() const;
  void restore(const Snapshot& snapshot);

  // Counts every change, so a front end knows when to present the screen again.
  std::uint64_t version() const { return version_; }

 private:
  static int index(int row, int column) { return (row - 1) * kColumns + (column - 1); }
  static bool on_screen(int row, int column) {
    return row >= 1 && row <= kRows && column >= 1 && column <= kColumns;
  }
  void put_at_cursor(std::uint8_t character);
  void scroll_up();

  Cells cells_{};
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  std::uint8_t colour_ = kNormal;
  bool cursor_visible_ = false;
  int beeps_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace platform
