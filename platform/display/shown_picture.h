#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/graphics_screen.h"

namespace platform::display {

// The graphics screen as its monitor shows it: the pixels, and the text painted over them in
// the mode's own character cells, each character opaque, in the foreground colour on colour
// 0. Cells 9 pixels wide repeat the eighth column for the line-drawing characters, as the
// monochrome card does, and leave it blank for all others. A colour per pixel, row after row.
std::vector<std::uint8_t> shown_pixels(const GraphicsScreen& screen);

}  // namespace platform::display
