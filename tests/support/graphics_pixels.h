#pragma once

#include "platform/display/graphics_screen.h"

namespace test_support {

// A cleared graphics screen of the mode.
inline platform::display::GraphicsScreen graphics_screen_of(int mode) {
  platform::display::GraphicsScreen screen;
  screen.set_mode(*platform::display::graphics_mode(mode));
  return screen;
}

// How many pixels are not in colour 0.
inline int set_pixels(const platform::display::GraphicsScreen& screen) {
  int count = 0;
  for (std::uint8_t pixel : screen.pixels()) count += pixel != 0 ? 1 : 0;
  return count;
}

}  // namespace test_support
