#pragma once

#include <vector>

#include "platform/display/graphics_screen.h"
#include "platform/terminal/glyphs.h"

namespace platform::terminal {

// The whole terminal while the graphics screen shows in braille: the picture in its frame
// (braille_picture); each caption as text centred on the cell that holds its point, moved to
// the nearest free cells where it would run into another; and the status line, the screen's
// last text row, from the first column of the terminal's last row.
struct TerminalCells {
  int columns = 0, rows = 0;
  std::vector<char32_t> cells;  // rows x columns, row after row

  char32_t at(int row, int column) const {
    return cells[static_cast<std::size_t>(row * columns + column)];
  }
};

TerminalCells braille_screen(const display::GraphicsScreen& screen, int columns, int rows,
                             double cell_aspect, Glyphs glyphs);

}  // namespace platform::terminal
