#include "platform/screen.h"

#include <algorithm>

namespace platform {

void TextScreen::fast_print(int row, int column, std::string_view text) {
  int at = index(row, column);
  for (char c : text) {
    if (at < 0 || at >= kRows * kColumns) break;
    cells_[at++].character = static_cast<std::uint8_t>(c);
  }
  if (!text.empty()) ++version_;
}

void TextScreen::locate(int row, int column) {
  cursor_row_ = std::clamp(row, 1, kRows);
  cursor_column_ = std::clamp(column, 1, kColumns);
  ++version_;
}

void TextScreen::print(std::string_view text) {
  for (char c : text) put_at_cursor(static_cast<std::uint8_t>(c));
  if (!text.empty()) ++version_;
}

void TextScreen::put_at_cursor(std::uint8_t character) {
  cells_[index(cursor_row_, cursor_column_)] = Cell{character, colour_};
  if (cursor_column_ < kColumns) {
    ++cursor_column_;
  } else {
    line_end();
  }
}

void TextScreen::line_end() {
  cursor_column_ = 1;
  if (cursor_row_ < kRows) {
    ++cursor_row_;
  } else {
    scroll_up();
  }
  ++version_;
}

void TextScreen::scroll_up() {
  std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kColumns, cells_.end(), Cell{' ', colour_});
}

void TextScreen::clear() {
  cells_.fill(Cell{' ', colour_});
  cursor_row_ = 1;
  cursor_column_ = 1;
  ++version_;
}

std::string TextScreen::row_text(int row) const {
  return text_at(row, 1, kColumns);
}

std::string TextScreen::text_at(int row, int column, int length) const {
  std::string text;
  for (int i = 0; i < length && column + i <= kColumns; ++i) {
    text.push_back(static_cast<char>(cell(row, column + i).character));
  }
  return text;
}

TextScreen::Snapshot TextScreen::snapshot() const {
  return Snapshot{cells_, cursor_row_, cursor_column_, colour_, cursor_visible_};
}

void TextScreen::restore(const Snapshot& snapshot) {
  cells_ = snapshot.cells;
  cursor_row_ = snapshot.cursor_row;
  cursor_column_ = snapshot.cursor_column;
  colour_ = snapshot.colour;
  cursor_visible_ = snapshot.cursor_visible;
  ++version_;
}

}  // namespace platform
