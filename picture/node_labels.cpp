#include "picture/node_labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/text/number_reading.h"

namespace picture {
namespace {

using platform::display::GraphicsScreen;

// The digits of the PC's 8 x 8 character font, top row first, the leftmost pixel highest.
constexpr std::array<std::array<std::uint8_t, 8>, 10> kDigitFont = {{
    {0x7C, 0xC6, 0xCE, 0xDE, 0xF6, 0xE6, 0x7C, 0x00},
    {0x30, 0x70, 0x30, 0x30, 0x30, 0x30, 0xFC, 0x00},
    {0x78, 0xCC, 0x0C, 0x38, 0x60, 0xCC, 0xFC, 0x00},
    {0x78, 0xCC, 0x0C, 0x38, 0x0C, 0xCC, 0x78, 0x00},
    {0x1C, 0x3C, 0x6C, 0xCC, 0xFE, 0x0C, 0x1E, 0x00},
    {0xFC, 0xC0, 0xF8, 0x0C, 0x0C, 0xCC, 0x78, 0x00},
    {0x38, 0x60, 0xC0, 0xF8, 0xCC, 0xCC, 0x78, 0x00},
    {0xFC, 0xCC, 0x0C, 0x18, 0x30, 0x30, 0x30, 0x00},
    {0x78, 0xCC, 0xCC, 0x78, 0xCC, 0xCC, 0x78, 0x00},
    {0x78, 0xCC, 0xCC, 0x7C, 0x0C, 0x18, 0x70, 0x00},
}};

// Beyond this a projected point is far off any screen, and too far for a whole number.
constexpr float kFarOff = 1e6F;

// One glyph row into the bitmap: the eight bits of the cell, in one byte or across two.
void put_glyph_row(GraphicsScreen& screen, int left, int row, std::uint8_t bits) {
  std::size_t offset = GraphicsScreen::bitmap_offset(left, row);
  int shift = left % 8;
  auto merge = [&](std::size_t at, std::uint8_t mask, std::uint8_t value) {
    std::uint8_t old = screen.bitmap_byte(at);
    screen.set_bitmap_byte(at, static_cast<std::uint8_t>((old & ~mask) | (value & mask)));
  };
  merge(offset, static_cast<std::uint8_t>(0xFF >> shift), static_cast<std::uint8_t>(bits >> shift));
  if (shift != 0) {
    merge(offset + 1, static_cast<std::uint8_t>(0xFF << (8 - shift)),
          static_cast<std::uint8_t>(bits << (8 - shift)));
  }
}

void put_digit(GraphicsScreen& screen, int digit, int left, int top) {
  for (int r = 0; r < 8; ++r) {
    put_glyph_row(screen, left, top + r,
                  kDigitFont[static_cast<std::size_t>(digit)][static_cast<std::size_t>(r)]);
  }
}

}  // namespace

void draw_glyph_label(GraphicsScreen& screen, int hundreds, int tens, int units, int x, int y,
                      bool label_snap) {
  if (x > 626 || x < 13 || y < 7 || y > 184) return;
  int top = label_snap ? (y & ~7) : y - 3;
  std::string digits;
  if (hundreds != 0) digits += static_cast<char>('0' + hundreds);
  if (hundreds != 0 || tens != 0) digits += static_cast<char>('0' + tens);
  digits += static_cast<char>('0' + units);
  const int left = x - 4 * static_cast<int>(digits.size());
  for (std::size_t i = 0; i < digits.size(); ++i) {
    put_digit(screen, digits[i] - '0', left + 8 * static_cast<int>(i), top);
  }
  screen.add_caption(
      {digits, x, y, left, top, left + 8 * static_cast<int>(digits.size()) - 1, top + 7, false});
}

TextCell label_cell(const platform::display::GraphicsMode& mode, int px, int py, int length) {
  if (mode.number == 3) {
    int left = static_cast<int>(common::round_half_even(px - 4.5 * length));
    return {py / 14 + 1, left / 9 + 1};
  }
  return {py / 8 + 1, (px - 4 * length) / 8 + 1};
}

void label_all_nodes(GraphicsScreen& screen, const Structure& structure,
                     const Projection& projection, Shifts shifts, bool label_snap) {
  const platform::display::GraphicsMode& mode = screen.mode();
  for (const Node& node : structure.nodes) {
    std::string_view s = node.label;
    int length = static_cast<int>(s.size());
    double n = common::round_half_even(common::read_number(s));
    ScreenPoint at = screen_point(projection, space_point(node.position), shifts);
    if (!(std::fabs(at.column) < kFarOff && std::fabs(at.row) < kFarOff)) continue;
    int px = static_cast<int>(std::lround(at.column)), py = static_cast<int>(std::lround(at.row));
    if (mode.number == 2) {
      // The font holds the digits only: numbers outside 0..999 get no label.
      if (n < 0 || n > 999) continue;
      int number = static_cast<int>(n);
      draw_glyph_label(screen, number / 100, number % 100 / 10, number % 10, px, py, label_snap);
      continue;
    }
    TextCell cell = label_cell(mode, px, py, length);
    if (cell.row >= 1 && cell.row <= mode.text_rows - 1 && cell.column >= 1 &&
        cell.column <= GraphicsScreen::kTextColumns - length) {
      screen.locate(cell.row, cell.column);
      screen.print(s);
      const int left = (cell.column - 1) * mode.cell_width, top = screen.row_top(cell.row);
      screen.add_caption({std::string(s), px, py, left, top, left + length * mode.cell_width - 1,
                          top + mode.cell_height - 1, true});
    }
  }
}

}  // namespace picture
