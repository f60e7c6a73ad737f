#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/graphics_screen.h"

namespace platform::terminal {

struct PixelSize {
  int width, height;
  bool operator==(const PixelSize&) const = default;
};

// Where the picture stands in a terminal of that many cells, each of that many pixels: as
// large as the terminal holds it, in the shape the monitor gives it (its pixels scaled by the
// mode's pixel aspect), no larger than the largest image the terminal takes, and centred on
// whole cells. It keeps off the bottom row, where a terminal would scroll after an image.
// None when the terminal has no room for it.
struct SixelPlace {
  int left = 0, top = 0;      // cells, from 0
  int width = 0, height = 0;  // pixels
};
std::optional<SixelPlace> sixel_place(const display::GraphicsMode& mode, int columns, int rows,
                                      PixelSize cell, std::optional<PixelSize> largest);

// What the screen shows (its pixels and its text, display::shown_pixels), scaled to a size:
// a palette index per pixel. Where it is made smaller a pixel is set if any of the screen's
// pixels under it is, so that no line is lost.
struct ScaledPicture {
  int width = 0, height = 0;
  std::vector<unsigned char> indices;  // row after row
};
ScaledPicture scaled_picture(const display::GraphicsScreen& screen, int width, int height);

// Rows first to first + count - 1 of the picture as one sixel image, encoded by libsixel in
// the screen's palette; "" when it could not be encoded.
std::string sixel_image(const display::GraphicsScreen& screen, const ScaledPicture& picture,
                        int first, int count);

}  // namespace platform::terminal
