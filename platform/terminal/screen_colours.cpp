/*
 * Both functions rest on the same test of the mode, so for one screen an index from palette_index
 * fits the table from screen_palette.
 */
#include "platform/terminal/screen_colours.h"

namespace platform::terminal {
namespace {

bool two_colours(const display::GraphicsScreen& screen) {
  return screen.mode().foreground == 1;
}

}  // namespace

const std::vector<ScreenColour>& screen_palette(const display::GraphicsScreen& screen) {
  static const std::vector<ScreenColour> kSixteen = {
      {0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
      {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
      {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
      {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255},
  };
  static const std::vector<ScreenColour> kTwo = {{0, 0, 0}, {255, 255, 255}};
  return two_colours(screen) ? kTwo : kSixteen;
}

std::uint8_t palette_index(const display::GraphicsScreen& screen, std::uint8_t colour) {
  // With two colours every non-zero value counts as set: 7 gives 1, which is white.
  if (two_colours(screen)) return colour != 0 ? 1 : 0;
  // Keeps the low four bits, so 0x1F gives 15 and the index stays within the sixteen entries.
  return colour & 0x0F;
}

}  // namespace platform::terminal
