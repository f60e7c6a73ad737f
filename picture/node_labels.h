#pragma once

#include "picture/projection.h"
#include "picture/structure.h"
#include "platform/display/graphics_screen.h"

namespace picture {

// Every node's number at its place in the picture: drawn into the 640 x 200 bitmap with the
// digit font, or written as text at the nearest character cell in the other modes. The
// projection is the last redraw's; the shifts are the current ones.
void label_all_nodes(platform::display::GraphicsScreen& screen, const Structure& structure,
                     const Projection& projection, Shifts shifts, bool label_snap);

// Mode 2: up to three digits, leading zeros left out, centred on column x; each an opaque
// 8 x 8 cell from row y - 3 down, or from the character row above y with the snap flag.
void draw_glyph_label(platform::display::GraphicsScreen& screen, int hundreds, int tens, int units,
                      int x, int y, bool label_snap);

// Modes 3 and 9: the character cell (row, column) where a label of that many characters
// centred on the pixel stands.
struct TextCell {
  int row, column;
};
TextCell label_cell(const platform::display::GraphicsMode& mode, int px, int py, int length);

}  // namespace picture
