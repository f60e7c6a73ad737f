/*
 * Holds the table of graphics modes, whose rows last for the whole run so that pointers to them
 * stay good, and works out from a row the shape of its pixels and screen.
 */
#include "platform/display/graphics_mode.h"

namespace platform::display {

const GraphicsMode* graphics_mode(int number) {
  static constexpr GraphicsMode kModes[] = {
      {2, 640, 200, 639, 199, 2.4F, 25, 8, 8, 1},
      {3, 720, 348, 719, 333, 1.43F, 25, 9, 14, 1},
      {9, 640, 350, 639, 341, 1.37F, 43, 8, 8, 15},
  };
  for (const GraphicsMode& mode : kModes) {
    if (mode.number == number) return &mode;
  }
  return nullptr;
}

// Mode 2: 2.4 * 199 / 639 is about 0.75.
double pixel_aspect(const GraphicsMode& mode) {
  return static_cast<double>(mode.aspect) * mode.ymax / mode.xmax;
}

double shown_shape(const GraphicsMode& mode) {
  return mode.width * pixel_aspect(mode) / mode.height;
}

}  // namespace platform::display
