#pragma once

#include <string>
#include <string_view>

#include "platform/display/graphics_screen.h"

namespace platform::terminal {

// Whether a terminal's answer to the primary device attributes request ("ESC [ c") lists
// sixel graphics (attribute 4), as in "ESC [ ? 62 ; 4 ; 22 c".
bool attributes_list_sixel(std::string_view answer);

// The graphics screen's pixels as one sixel image, encoded by libsixel, at the mode's own
// resolution; the 640 x 200 screen has each row twice so that it keeps its shape.
std::string sixel_image(const display::GraphicsScreen& screen);

// How many image rows one screen row takes.
int sixel_row_repeat(const display::GraphicsScreen& screen);

}  // namespace platform::terminal
