#include "picture/arrows.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "picture/clipping.h"

namespace picture {

ScreenPoint shown_offset(const platform::display::GraphicsMode& mode, ScreenPoint from,
                         double across, double down) {
  const double aspect = platform::display::pixel_aspect(mode);
  return {static_cast<float>(std::floor(from.column + across / aspect + 0.5)),
          static_cast<float>(std::floor(from.row + down + 0.5))};
}

void draw_arrow(platform::display::GraphicsScreen& screen, ScreenPoint tail, ScreenPoint head,
                Heads heads, Pen pen) {
  const platform::display::GraphicsMode& mode = screen.mode();
  // Back along the shaft, from the head, in shown pixels.
  const double back_x = (tail.column - head.column) * platform::display::pixel_aspect(mode);
  const double back_y = tail.row - head.row;
  const double shaft = std::hypot(back_x, back_y);
  if (!(shaft >= 1)) return;
  clipped_line(screen, tail, head, pen);
  const double barb = std::min(kBarbLength, shaft / 2);
  const double ux = back_x / shaft, uy = back_y / shaft;
  const double c = std::cos(kBarbDegrees * std::numbers::pi / 180);
  const double s = std::sin(kBarbDegrees * std::numbers::pi / 180);
  const int pairs = heads == Heads::two ? 2 : 1;
  for (int pair = 0; pair < pairs; ++pair) {
    ScreenPoint tip = shown_offset(mode, head, pair * barb * ux, pair * barb * uy);
    for (double side : {1.0, -1.0}) {
      const double bx = ux * c - side * uy * s, by = side * ux * s + uy * c;
      clipped_line(screen, tip, shown_offset(mode, tip, barb * bx, barb * by), pen);
    }
  }
}

}  // namespace picture
