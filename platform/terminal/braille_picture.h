#pragma once

#include <vector>

#include "platform/display/graphics_screen.h"
#include "platform/terminal/glyphs.h"

namespace platform::terminal {

// Where the picture of the graphics screen stands in the terminal, in cells.
struct PictureFrame {
  int left = 0, top = 0;
  int columns = 0, rows = 0;
};

// The largest frame that shows the screen in the shape its monitor gave it (its width over
// its height, display::shown_shape), centred in the terminal; cell_aspect is a cell's width
// over its height.
PictureFrame picture_frame(int terminal_columns, int terminal_rows, double cell_aspect,
                           double shape);

// The graphics screen in terminal cells: Unicode braille, 2 x 4 dots a cell, each dot set
// when any pixel under it is, so that no pixel of a line is lost however small the frame;
// and the screen's text, as text, in the cells that match its character cells. Left out are
// the captions (the glyphs of those drawn into the pixels, the cells of those written as
// text) and the status line on the last text row: braille_screen places them.
struct CellPicture {
  PictureFrame frame;
  std::vector<char32_t> cells;  // frame.rows x frame.columns, row after row

  char32_t at(int row, int column) const {
    return cells[static_cast<std::size_t>(row * frame.columns + column)];
  }
};

CellPicture braille_picture(const display::GraphicsScreen& screen, const PictureFrame& frame,
                            Glyphs glyphs);

}  // namespace platform::terminal
