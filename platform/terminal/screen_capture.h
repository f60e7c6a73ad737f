#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/display/display.h"
#include "platform/screen.h"

namespace platform::terminal {

// The graphics screen as a PNG image of what the monitor showed, text included, at the mode's
// own resolution, one image pixel per screen pixel; its pHYs chunk gives the pixels' shape,
// so that viewers show the picture as the monitor did. False when it could not be written.
bool write_png(const display::GraphicsScreen& screen, std::FILE* file);

// The picture as a sixel image shows it: what the monitor showed, text included, scaled to
// that width and to the monitor's shape, its pixels square; a PNG file's bytes, or none
// when it could not be made.
std::optional<std::string> picture_png(const display::GraphicsScreen& screen, int width);

// The pHYs chunk's pixels per unit, across and down: in the ratio of a pixel's height to its
// width.
struct PixelsPerUnit {
  std::uint32_t x, y;
};
PixelsPerUnit png_pixels_per_unit(const display::GraphicsMode& mode);

// The text screen as UTF-8 text, one line per row.
std::string screen_text_utf8(const TextScreen& screen);

// Saves what the screen shows (the graphics screen while a program draws, else the text
// screen) under the display's capture stem and the first number that names no capture yet,
// of either kind, so that no capture replaces another and the two kinds count as one. The
// file's name, or none when nothing could be written.
std::optional<std::string> capture_screen(const display::Display& display,
                                          const TextScreen& screen);

}  // namespace platform::terminal
