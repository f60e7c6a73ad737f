/*
 * Builds the picture on a copy of the screen's pixels: it walks the text cells and paints each
 * written character over the copy, so the text never enters the screen's own pixels.
 */
#include "platform/display/shown_picture.h"

#include "platform/display/text_font.h"

namespace platform::display {
namespace {

constexpr int kGlyphColumns = 8;

// The line-drawing characters run on into the ninth column of a wider cell.
bool runs_on(std::uint8_t character) {
  return character >= 0xC0 && character <= 0xDF;
}

void paint_cell(const GraphicsScreen& screen, std::vector<std::uint8_t>& pixels, int row,
                int column, std::uint8_t character) {
  const GraphicsMode& mode = screen.mode();
  const int left = (column - 1) * mode.cell_width, top = screen.row_top(row);
  // Both loops stop at the screen's edge as well as the cell's, which cuts off a cell that sticks
  // out and keeps the index inside the buffer.
  for (int r = 0; r < mode.cell_height && top + r < screen.height(); ++r) {
    const std::uint8_t bits = font_row(mode.cell_height, character, r);
    for (int c = 0; c < mode.cell_width && left + c < screen.width(); ++c) {
      // In a 9-pixel cell c reaches 8, past the glyph's byte; a line-drawing character then takes
      // bit 0 again, the pixel of column 7.
      bool set =
          c < kGlyphColumns ? (bits & (0x80 >> c)) != 0 : runs_on(character) && (bits & 0x01) != 0;
      pixels[static_cast<std::size_t>((top + r) * screen.width() + left + c)] =
          set ? mode.foreground : 0;
    }
  }
}

}  // namespace

std::vector<std::uint8_t> shown_pixels(const GraphicsScreen& screen) {
  std::vector<std::uint8_t> pixels = screen.pixels();
  for (int row = 1; row <= screen.mode().text_rows; ++row) {
    for (int column = 1; column <= GraphicsScreen::kTextColumns; ++column) {
      std::uint8_t character = screen.text_cell(row, column);
      if (character != GraphicsScreen::kNoText) paint_cell(screen, pixels, row, column, character);
    }
  }
  return pixels;
}

}  // namespace platform::display
