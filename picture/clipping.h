#pragma once

#include "picture/ink.h"
#include "picture/projection.h"
#include "platform/display/graphics_screen.h"

namespace picture {

// The line cut at the border of the drawing area (columns 0..Xmax, rows 0..Ymax), with the
// pen given; nothing when it lies wholly outside.
void clipped_line(platform::display::GraphicsScreen& screen, ScreenPoint p1, ScreenPoint p2,
                  Pen pen);

}  // namespace picture
