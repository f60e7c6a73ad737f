#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/graphics_screen.h"

namespace platform::terminal {

struct ScreenColour {
  std::uint8_t red, green, blue;
};

// The colours a graphics screen shows: sixteen on the 640 x 350 screen, black and white on
// the two-colour ones.
const std::vector<ScreenColour>& screen_palette(const display::GraphicsScreen& screen);

// A pixel's place in that palette.
std::uint8_t palette_index(const display::GraphicsScreen& screen, std::uint8_t colour);

}  // namespace platform::terminal
