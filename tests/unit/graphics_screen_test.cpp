#include "platform/display/graphics_screen.h"

#include <gtest/gtest.h>

#include "tests/support/graphics_pixels.h"

namespace platform::display {
namespace {

using test_support::graphics_screen_of;
using test_support::set_pixels;

TEST(GraphicsScreen, EachModeHasItsSizeTextRowsAndDrawingArea) {
  struct Case {
    int mode, width, height, xmax, ymax, text_rows, foreground;
  };
  // The drawing area can end above the last pixel row: mode 3 has rows to 347 but a ymax of 333,
  // mode 9 rows to 349 but 341.
  for (const Case& c : {Case{2, 640, 200, 639, 199, 25, 1}, Case{3, 720, 348, 719, 333, 25, 1},
                        Case{9, 640, 350, 639, 341, 43, 15}}) {
    GraphicsScreen screen = graphics_screen_of(c.mode);
    EXPECT_EQ(screen.width(), c.width);
    EXPECT_EQ(screen.height(), c.height);
    EXPECT_EQ(screen.pixels().size(), static_cast<std::size_t>(c.width * c.height));
    EXPECT_EQ(screen.mode().xmax, c.xmax);
    EXPECT_EQ(screen.mode().ymax, c.ymax);
    EXPECT_EQ(screen.mode().text_rows, c.text_rows);
    EXPECT_EQ(screen.mode().foreground, c.foreground);
  }
  EXPECT_EQ(graphics_mode(0), nullptr);
  EXPECT_EQ(graphics_mode(1), nullptr);
}

TEST(GraphicsScreen, LinesRoundTheirEndPointsAndStayOnTheScreen) {
  GraphicsScreen screen = graphics_screen_of(2);
  // 19.6 and 20.5 both become 20, so the line is level; 13.5 becomes 14.
  screen.line(10.4, 19.6, 13.5, 20.5);  // halves go to the even pixel: 10..14 on row 20
  for (int x = 10; x <= 14; ++x) EXPECT_EQ(screen.pixel(x, 20), 1) << x;
  EXPECT_EQ(screen.pixel(9, 20), 0);
  EXPECT_EQ(screen.pixel(15, 20), 0);
  EXPECT_EQ(set_pixels(screen), 5);
  screen.clear();
  screen.line(-5, -5, 5, 5);  // only the part on the screen is drawn
  EXPECT_EQ(set_pixels(screen), 6);
  EXPECT_EQ(screen.pixel(0, 0), 1);
  EXPECT_EQ(screen.pixel(5, 5), 1);
  screen.clear();
  screen.line(3, 7, 3, 7);
  EXPECT_EQ(set_pixels(screen), 1);
}

// A pattern's bits, highest first, say pixel by pixel from the first end which are drawn;
// the others keep what they held.
TEST(GraphicsScreen, LinesTakeAColourAndAPattern) {
  GraphicsScreen screen = graphics_screen_of(9);
  screen.set_pixel(7, 10, 4);
  screen.line(0, 10, 39, 10, 12, 0xFC00);  // six on, ten off
  for (int x = 0; x < 40; ++x) {
    const std::uint8_t expected = x % 16 < 6 ? 12 : x == 7 ? 4 : 0;
    EXPECT_EQ(screen.pixel(x, 10), expected) << x;
  }
  screen.line(39, 20, 0, 20, 3, 0x8000);  // from the other end: one pixel in sixteen
  EXPECT_EQ(set_pixels(screen), 6 * 3 + 1 + 3);
  EXPECT_EQ(screen.pixel(39, 20), 3);
  EXPECT_EQ(screen.pixel(23, 20), 3);
  EXPECT_EQ(screen.pixel(7, 20), 3);
}

TEST(GraphicsScreen, RectangleOutlineFillAndExclusiveOrImages) {
  GraphicsScreen screen = graphics_screen_of(9);
  // Two columns wide, the outline has no inside, so it is solid.
  screen.rectangle(0, 0, 1, 341);
  EXPECT_EQ(set_pixels(screen), 2 * 342);
  EXPECT_EQ(screen.pixel(1, 200), 15);
  Image marker = screen.get_image(0, 0, 1, 341);
  EXPECT_EQ(marker.width, 2);
  EXPECT_EQ(marker.height, 342);
  screen.clear();
  screen.line(100, 0, 100, 349);
  screen.put_xor(marker, 99, 0);  // where they cross, the line goes
  EXPECT_EQ(screen.pixel(99, 10), 15);
  EXPECT_EQ(screen.pixel(100, 10), 0);
  // The marker ends at row 341, so the line below it is untouched.
  EXPECT_EQ(screen.pixel(100, 345), 15);
  screen.put_xor(marker, 99, 0);  // and comes back
  EXPECT_EQ(screen.pixel(99, 10), 0);
  EXPECT_EQ(screen.pixel(100, 10), 15);
  screen.put_xor(marker, 639, 300);  // what falls off the screen is left out
  EXPECT_EQ(screen.pixel(639, 349), 15);
  // Row 43 begins at pixel row 42 * 8 = 336, just where the fill starts, so row 42 keeps its text.
  screen.locate(43, 1);
  screen.print("Long=");
  screen.locate(42, 1);
  screen.print("12");
  screen.line(0, 338, 639, 338);
  screen.fill_background(0, 336, 639, 341);
  EXPECT_EQ(screen.pixel(5, 338), 0);
  EXPECT_EQ(screen.text_row(43), std::string(80, ' '));  // its cells were under the rectangle
  EXPECT_EQ(screen.text_row(42).substr(0, 3), "12 ");
}

TEST(GraphicsScreen, TextGoesIntoCellsFromTheCursorAndWrapsAtColumn80) {
  GraphicsScreen screen = graphics_screen_of(3);
  screen.locate(24, 79);
  screen.print("abc");
  EXPECT_EQ(screen.text_cell(24, 79), 'a');
  EXPECT_EQ(screen.text_cell(24, 80), 'b');
  EXPECT_EQ(screen.text_cell(25, 1), 'c');
  screen.locate(25, 79);
  screen.print("xyz");  // nothing past the last row
  // Index 78 is column 79, as the string counts from 0.
  EXPECT_EQ(screen.text_row(25).substr(78), "xy");
  screen.clear();
  EXPECT_EQ(screen.text_cell(24, 79), GraphicsScreen::kNoText);
}

TEST(GraphicsScreen, ModeTwoBitmapInterleavesRowsLeftmostPixelHighest) {
  // Odd rows start at 8192, and each pair of rows moves on 80 bytes: (8, 2) is 1 * 80 + 8 / 8 =
  // 81.
  EXPECT_EQ(GraphicsScreen::bitmap_offset(0, 0), 0u);
  EXPECT_EQ(GraphicsScreen::bitmap_offset(0, 1), 8192u);
  EXPECT_EQ(GraphicsScreen::bitmap_offset(8, 2), 81u);
  EXPECT_EQ(GraphicsScreen::bitmap_offset(639, 199), 8192u + 99 * 80 + 79);
  GraphicsScreen screen = graphics_screen_of(2);
  screen.set_bitmap_byte(8192 + 80 + 1, 0x81);  // row 3, columns 8 and 15
  EXPECT_EQ(screen.pixel(8, 3), 1);
  EXPECT_EQ(screen.pixel(15, 3), 1);
  EXPECT_EQ(set_pixels(screen), 2);
  // Column 17 is second from the left in byte 2, hence 0x40.
  screen.set_pixel(17, 3, 1);
  EXPECT_EQ(screen.bitmap_byte(8192 + 80 + 2), 0x40);
  // The even rows fill 100 * 80 = 8000 bytes, so 8100 lies between them and the odd rows.
  screen.set_bitmap_byte(8100, 0xFF);  // memory past the last row shows nowhere
  EXPECT_EQ(set_pixels(screen), 3);
  GraphicsScreen other = graphics_screen_of(9);
  EXPECT_THROW(other.bitmap_byte(0), std::logic_error);
}

}  // namespace
}  // namespace platform::display
