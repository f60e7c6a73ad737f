#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "platform/display/display.h"
#include "platform/screen.h"

namespace platform::terminal {

// The graphics screen as a PNG image at the mode's own resolution, one image pixel per
// screen pixel; false when the image could not be written.
bool write_png(const display::GraphicsScreen& screen, std::FILE* file);

// The text screen as UTF-8 text, one line per row.
std::string screen_text_utf8(const TextScreen& screen);

// Saves what the screen shows (the graphics screen while a program draws, else the text
// screen) under the display's capture stem and the first number that names no file yet, so
// that no capture replaces another. The file's name, or none when nothing could be written.
std::optional<std::string> capture_screen(const display::Display& display,
                                          const TextScreen& screen);

}  // namespace platform::terminal
