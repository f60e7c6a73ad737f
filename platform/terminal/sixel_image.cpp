/*
 * Turns a graphics screen into sixel text in three steps. sixel_place finds the size and cell
 * position that suit the terminal, scaled_picture resamples the screen to a pixel size, and
 * sixel_image encodes a band of the resampled rows. The indices made in the second step mean
 * something only with the palette of the same screen mode, so the third step needs a screen in
 * that mode.
 */
#include "platform/terminal/sixel_image.h"

#include <sixel.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/display/shown_picture.h"
#include "platform/terminal/screen_colours.h"
#include "platform/terminal/side_spread.h"

namespace platform::terminal {
namespace {

// The write callback for libsixel: text is the std::string that sixel_image registers, so the
// output gathers in memory.
int append_output(char* data, int size, void* text) {
  static_cast<std::string*>(text)->append(data, static_cast<std::size_t>(size));
  return size;
}

}  // namespace

std::optional<SixelPlace> sixel_place(const display::GraphicsMode& mode, int columns, int rows,
                                      PixelSize cell, std::optional<PixelSize> largest) {
  // One row is held back, so a terminal of a single row has none left for the picture.
  if (columns <= 0 || rows <= 1 || cell.width <= 0 || cell.height <= 0) return std::nullopt;
  // The shown width of the picture over its height.
  const double shape = display::shown_shape(mode);
  double width = static_cast<double>(columns) * cell.width;
  double height = static_cast<double>(rows - 1) * cell.height;
  if (largest) {
    width = std::min(width, static_cast<double>(largest->width));
    height = std::min(height, static_cast<double>(largest->height));
  }
  // The tighter side decides: with room for 500 by 600 pixels and a shape of 1.25, the height
  // drops to 400 and the width becomes 500.
  height = std::min(height, width / shape);
  SixelPlace place;
  place.height = static_cast<int>(height);
  place.width = static_cast<int>(std::lround(place.height * shape));
  if (place.width > width) place.width = static_cast<int>(width);
  if (place.width <= 0 || place.height <= 0) return std::nullopt;
  // Rounded up, since a partly covered cell is taken too: 500 pixels in cells of 8 need 63
  // columns, which in a terminal of 80 gives a left of 8.
  const int image_columns = (place.width + cell.width - 1) / cell.width;
  const int image_rows = (place.height + cell.height - 1) / cell.height;
  place.left = std::max(0, (columns - image_columns) / 2);
  place.top = std::max(0, (rows - 1 - image_rows) / 2);
  return place;
}

ScaledPicture scaled_picture(const display::GraphicsScreen& screen, int width, int height) {
  ScaledPicture picture{width, height, {}};
  if (width <= 0 || height <= 0) return picture;
  picture.indices.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const std::vector<std::uint8_t> shown = display::shown_pixels(screen);
  // Worked out once for each axis, so the loops below only look up which source columns and rows
  // lie under an output pixel.
  const Spread across = spread(width, screen.width()), down = spread(height, screen.height());
  auto source = [&](int x, int y) {
    return shown[static_cast<std::size_t>(y * screen.width() + x)];
  };
  unsigned char* out = picture.indices.data();
  for (int y = 0; y < height; ++y) {
    const int top = down.first[static_cast<std::size_t>(y)];
    const int bottom = down.last[static_cast<std::size_t>(y)];
    for (int x = 0; x < width; ++x) {
      const int left = across.first[static_cast<std::size_t>(x)];
      const int right = across.last[static_cast<std::size_t>(x)];
      std::uint8_t colour = source(left, top);
      // Searches only while the colour is still 0 and stops at the first set pixel, so the topmost
      // row wins, then the leftmost pixel in it.
      for (int sy = top; colour == 0 && sy <= bottom; ++sy) {
        for (int sx = left; colour == 0 && sx <= right; ++sx) colour = source(sx, sy);
      }
      *out++ = palette_index(screen, colour);
    }
  }
  return picture;
}

std::string sixel_image(const display::GraphicsScreen& screen, const ScaledPicture& picture,
                        int first, int count) {
  // Cuts the band to the rows there are: with a height of 350, first 348 and count 6 leave 2 rows.
  first = std::clamp(first, 0, picture.height);
  count = std::clamp(count, 0, picture.height - first);
  if (picture.width <= 0 || count <= 0) return "";
  std::vector<unsigned char> palette;
  for (const ScreenColour& colour : screen_palette(screen)) {
    palette.insert(palette.end(), {colour.red, colour.green, colour.blue});
  }
  // A copy of the band, because sixel_encode takes a pointer to pixels it may change and the
  // picture is const.
  std::vector<unsigned char> rows(
      picture.indices.begin() + static_cast<std::ptrdiff_t>(first) * picture.width,
      picture.indices.begin() + static_cast<std::ptrdiff_t>(first + count) * picture.width);
  std::string text;
  sixel_output_t* output = nullptr;
  sixel_dither_t* dither = nullptr;
  // Both pointers start as null and the second is created only if the first was, so the releases
  // below can test each one after a failure at either step.
  if (SIXEL_SUCCEEDED(sixel_output_new(&output, append_output, &text, nullptr)) &&
      SIXEL_SUCCEEDED(sixel_dither_new(&dither, static_cast<int>(palette.size() / 3), nullptr))) {
    sixel_dither_set_palette(dither, palette.data());
    // Tells the encoder that a pixel is one byte holding a palette index, not a colour value.
    sixel_dither_set_pixelformat(dither, SIXEL_PIXELFORMAT_PAL8);
    if (!SIXEL_SUCCEEDED(sixel_encode(rows.data(), picture.width, count, 8, dither, output))) {
      // The callback may already have appended part of the image, which must not reach the caller.
      text.clear();
    }
  }
  if (dither != nullptr) sixel_dither_unref(dither);
  if (output != nullptr) sixel_output_unref(output);
  return text;
}

}  // namespace platform::terminal
