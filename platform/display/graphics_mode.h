#pragma once

#include <cstdint>

namespace platform::display {

// The three graphics screens a program can ask for, by the program's own mode numbers: 2 is
// 640 x 200 in two colours, 3 the 720 x 348 monochrome card, 9 is 640 x 350 in sixteen
// colours with 43 text rows. The drawing area ends above the bottom in modes 3 and 9.
struct GraphicsMode {
  int number;
  int width, height;  // pixels
  int xmax, ymax;     // the drawing area: columns 0..xmax, rows 0..ymax
  float aspect;       // width of the drawing area over its height, as the monitor shows it
  int text_rows;
  int cell_width, cell_height;  // pixels of one text character
  std::uint8_t foreground;      // the colour lines and text are drawn in
};

inline constexpr int kNoGraphics = 0;

// The width of one pixel over its height, as the monitor shows it: the drawing area, xmax
// pixels across and ymax down, is aspect times as wide as it is high. Below 1 where pixels
// are taller than wide.
double pixel_aspect(const GraphicsMode& mode);
// The whole screen's width over its height, as the monitor shows it.
double shown_shape(const GraphicsMode& mode);

// The mode with that number, or none for 0 and every number that is not a mode.
const GraphicsMode* graphics_mode(int number);

}  // namespace platform::display
