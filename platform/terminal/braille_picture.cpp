#include "platform/terminal/braille_picture.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/terminal/side_spread.h"

namespace platform::terminal {
namespace {

constexpr char32_t kBrailleBlank = 0x2800;  // the dots are its low eight bits

// The braille bit of the dot at (column 0..1, row 0..3) of a cell.
constexpr std::uint8_t kDotBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

char32_t ascii_cell(std::uint8_t dots) {
  int count = std::popcount(dots);
  if (count == 0) return U' ';
  return count <= 2 ? U'.' : count <= 5 ? U'+' : U'#';
}

void lay_text(const display::GraphicsScreen& screen, CellPicture& picture, Glyphs glyphs) {
  const PictureFrame& frame = picture.frame;
  const int text_rows = screen.mode().text_rows;
  const int text_columns = display::GraphicsScreen::kTextColumns;
  // The last row is the status line, which the terminal shows on a row of its own.
  for (int row = 1; row < text_rows; ++row) {
    int at_row = (row - 1) * frame.rows / text_rows;
    int column = 1;
    const auto laid = [&](int at) {
      return screen.text_cell(row, at) != display::GraphicsScreen::kNoText &&
             !screen.in_caption_cells(row, at);
    };
    while (column <= text_columns) {
      if (!laid(column)) {
        ++column;
        continue;
      }
      // A run of text keeps its characters side by side from where its first one falls.
      int at_column = (column - 1) * frame.columns / text_columns;
      for (; column <= text_columns && laid(column); ++column, ++at_column) {
        if (at_column >= frame.columns) continue;
        picture.cells[static_cast<std::size_t>(at_row * frame.columns + at_column)] =
            glyph(screen.text_cell(row, column), glyphs);
      }
    }
  }
}

}  // namespace

PictureFrame picture_frame(int terminal_columns, int terminal_rows, double cell_aspect,
                           double shape) {
  if (terminal_columns <= 0 || terminal_rows <= 0) return {};
  if (!(cell_aspect > 0)) cell_aspect = 0.5;
  // columns * cell width : rows * cell height = shape
  int rows = terminal_rows;
  int columns = static_cast<int>(rows * shape / cell_aspect + 0.5);
  if (columns > terminal_columns) {
    columns = terminal_columns;
    rows = std::max(1, static_cast<int>(columns * cell_aspect / shape + 0.5));
    rows = std::min(rows, terminal_rows);
  }
  return {(terminal_columns - columns) / 2, (terminal_rows - rows) / 2, columns, rows};
}

CellPicture braille_picture(const display::GraphicsScreen& screen, const PictureFrame& frame,
                            Glyphs glyphs) {
  CellPicture picture{frame, {}};
  const int dot_columns = 2 * frame.columns, dot_rows = 4 * frame.rows;
  std::vector<std::uint8_t> dots(static_cast<std::size_t>(frame.columns * frame.rows), 0);
  if (frame.columns > 0 && frame.rows > 0) {
    const Spread across = spread(screen.width(), dot_columns);
    const Spread down = spread(screen.height(), dot_rows);
    const std::uint8_t* pixel = screen.pixels().data();
    const bool captioned = !screen.captions().empty();
    for (int y = 0; y < screen.height(); ++y) {
      const int dot_top = down.first[static_cast<std::size_t>(y)];
      const int dot_bottom = down.last[static_cast<std::size_t>(y)];
      for (int x = 0; x < screen.width(); ++x, ++pixel) {
        if (*pixel == 0 || (captioned && screen.in_caption_pixels(x, y))) continue;
        for (int dy = dot_top; dy <= dot_bottom; ++dy) {
          for (int dx = across.first[static_cast<std::size_t>(x)];
               dx <= across.last[static_cast<std::size_t>(x)]; ++dx) {
            dots[static_cast<std::size_t>((dy / 4) * frame.columns + dx / 2)] |=
                kDotBits[dy % 4][dx % 2];
          }
        }
      }
    }
  }
  picture.cells.reserve(dots.size());
  for (std::uint8_t cell : dots) {
    // A cell without dots is a blank: one byte to send instead of three.
    if (cell == 0 || glyphs == Glyphs::ascii) {
      picture.cells.push_back(ascii_cell(cell));
    } else {
      picture.cells.push_back(kBrailleBlank + cell);
    }
  }
  lay_text(screen, picture, glyphs);
  return picture;
}

}  // namespace platform::terminal
