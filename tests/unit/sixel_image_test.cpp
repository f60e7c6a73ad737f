/*
 * Checks the way from a terminal's answers to a sixel image on it. The answers say whether sixel
 * is shown and how large an image may be; sixel_place turns that limit, the terminal's size and
 * the cell's size into a position and a size in pixels. scaled_picture then brings the screen to a
 * given size as colour indices, and sixel_image encodes a run of its rows. The last test decodes
 * that output with libsixel to see that the pixels survive.
 */
#include "platform/terminal/sixel_image.h"

#include <sixel.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/display/shown_picture.h"
#include "platform/terminal/device_attributes.h"
#include "tests/support/graphics_pixels.h"

namespace platform::terminal {
namespace {

// Sixel is attribute 4, and it must be a whole parameter: 14, 44 and 64 do not count. An answer
// without its final c, or with a malformed parameter before the 4, gives false, while characters
// ahead of the sequence do no harm.
TEST(SixelImage, TheDeviceAttributesSayWhetherTheTerminalShowsSixel) {
  struct Case {
    const char* answer;
    bool sixel;
  };
  for (const Case& c :
       {Case{"\033[?62;4;6;22c", true}, Case{"\033[?4c", true}, Case{"\033[?1;2c", false},
        Case{"\033[?64;1;2;6;9;15;22c", false}, Case{"\033[?62;14;4", false}, Case{"", false},
        Case{"\033[?44c", false}, Case{"junk\033[?63;4c", true}, Case{"\033[?6x;4c", false}}) {
    EXPECT_EQ(attributes_list_sixel(c.answer), c.sixel) << c.answer + 1;
  }
}

// One byte for each pixel, row by row, holding an index into the decoder's own palette. The
// indices need not be those of the screen, so the test compares pixels with each other and not
// with colour numbers.
struct Decoded {
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;
};

// Takes a copy because the library wants a pointer to bytes it may write. On failure the result is
// empty, and its width of 0 fails the caller's size check.
Decoded decode(std::string sixel) {
  unsigned char* pixels = nullptr;
  unsigned char* palette = nullptr;
  Decoded decoded;
  int colours = 0;
  if (!SIXEL_SUCCEEDED(sixel_decode_raw(reinterpret_cast<unsigned char*>(sixel.data()),
                                        static_cast<int>(sixel.size()), &pixels, &decoded.width,
                                        &decoded.height, &palette, &colours, nullptr))) {
    return {};
  }
  decoded.pixels.assign(pixels, pixels + decoded.width * decoded.height);
  // With no allocator passed, libsixel takes these buffers from malloc, so they are the caller's
  // to free.
  std::free(pixels);
  std::free(palette);
  return decoded;
}

TEST(SixelImage, TheTerminalsAnswersAboutPicturesAreTakenFromItsReports) {
  struct Case {
    const char* report;
    // Whether the report counts as an answer about pictures, and whether it announces sixel. A
    // size report is taken but leaves sixel false.
    bool taken, sixel;
    std::optional<PixelSize> largest;
  };
  for (const Case& c : {
           Case{"\033[?63;1;4c", true, true, std::nullopt},
           Case{"\033[?1;2c", true, false, std::nullopt},
           Case{"\033[?2;0;1000;800S", true, false, PixelSize{1000, 800}},
           Case{"\033[?2;3;0S", true, false, std::nullopt},     // the terminal could not say
           Case{"\033[?1;0;256S", false, false, std::nullopt},  // colour registers, not size
           Case{"\033[?2;0;10x;800S", false, false, std::nullopt},
           Case{"\033[?25h", false, false, std::nullopt},
           Case{"\033[2;0;1000;800S", false, false, std::nullopt},
       }) {
    GraphicsAnswers answers;
    // The message starts after the escape character, so that a failure does not send a live
    // control sequence to the terminal.
    EXPECT_EQ(take_graphics_answer(c.report, answers), c.taken) << c.report + 1;
    EXPECT_EQ(answers.sixel, c.sixel) << c.report + 1;
    // The final letter tells the two answers apart: c ends the device attributes, S the report of
    // the largest image.
    EXPECT_EQ(answers.attributes_came, c.taken && c.report[std::strlen(c.report) - 1] == 'c');
    ASSERT_EQ(answers.largest_image.has_value(), c.largest.has_value()) << c.report + 1;
    if (c.largest) {
      EXPECT_EQ(answers.largest_image->width, c.largest->width);
      EXPECT_EQ(answers.largest_image->height, c.largest->height);
    }
  }
}

// As large as the terminal holds it, in the monitor's shape, on whole cells, off the bottom
// row.
TEST(SixelImage, ThePictureFillsTheTerminalInTheShapeOfTheMonitor) {
  struct Case {
    int mode, columns, rows;
    PixelSize cell;
    std::optional<PixelSize> largest;
    // Left and top count cells, width and height count pixels. At 80x25 with cells of 8x16, 24
    // rows give a height of 384; mode 9 is then 513 wide, and half of the 127 pixels left over is
    // 7 whole cells.
    SixelPlace place;
  };
  for (const Case& c : {
           Case{9, 80, 25, {8, 16}, std::nullopt, {7, 0, 513, 384}},
           Case{9, 80, 25, {11, 22}, PixelSize{1000, 1000}, {7, 0, 706, 528}},
           Case{9, 200, 60, {11, 22}, std::nullopt, {21, 0, 1735, 1298}},
           Case{9, 200, 60, {11, 22}, PixelSize{1000, 1000}, {54, 12, 1000, 748}},
           Case{2, 80, 25, {8, 16}, std::nullopt, {0, 3, 639, 267}},
           Case{3, 80, 25, {8, 16}, std::nullopt, {7, 0, 526, 384}},
       }) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " at " << c.columns << "x" << c.rows
                                    << ", cells " << c.cell.width << "x" << c.cell.height);
    const display::GraphicsMode& mode = *display::graphics_mode(c.mode);
    std::optional<SixelPlace> place = sixel_place(mode, c.columns, c.rows, c.cell, c.largest);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->left, c.place.left);
    EXPECT_EQ(place->top, c.place.top);
    EXPECT_EQ(place->width, c.place.width);
    EXPECT_EQ(place->height, c.place.height);
    // A world square stays square: width over height is the screen's, pixels made true.
    EXPECT_NEAR(place->width,
                place->height * mode.width * display::pixel_aspect(mode) / mode.height, 1.0);
    // Rounds the lower edge up to whole rows. The first case is the tightest: (0 + 384 + 15) / 16
    // = 24, just the 24 rows above the bottom one.
    EXPECT_LE((place->top * c.cell.height + place->height + c.cell.height - 1) / c.cell.height,
              c.rows - 1);
  }
  // With the bottom row kept free, a terminal of one row has no room for a picture.
  EXPECT_FALSE(sixel_place(*display::graphics_mode(9), 80, 1, {8, 16}, std::nullopt));
}

TEST(SixelImage, TheScaledPictureHoldsTheTextAndLosesNoLine) {
  display::GraphicsScreen screen = test_support::graphics_screen_of(9);
  screen.line(0, 100, 639, 100);  // one pixel high
  screen.locate(43, 1);
  screen.print("L");
  const std::vector<std::uint8_t> shown = display::shown_pixels(screen);
  // Smaller: the line is still there; larger: every pixel of it a block.
  for (auto [scaled_width, scaled_height] : {std::pair{320, 175}, std::pair{1280, 700}}) {
    // Named again, for the lambda below to take.
    const int width = scaled_width, height = scaled_height;
    ScaledPicture picture = scaled_picture(screen, width, height);
    ASSERT_EQ(picture.indices.size(), static_cast<std::size_t>(width * height));
    auto at = [&](int x, int y) {
      return picture.indices[static_cast<std::size_t>(y * width + x)];
    };
    int line_rows = 0;
    for (int y = 0; y < height; ++y) line_rows += at(width / 2, y) == 15 ? 1 : 0;
    // The screen is 350 pixels high. At 175 the division gives 0 but the line must keep one row;
    // at 700 it gives 2.
    EXPECT_EQ(line_rows, std::max(1, height / 350)) << width;
    // The status row's "L": its upright at the left of the cell, down the cell.
    const int top = 42 * 8 * height / 350;
    int lit = 0;
    for (int y = top; y < top + 8 * height / 350; ++y) {
      for (int x = 0; x < 8 * width / 640; ++x) lit += at(x, y) != 0 ? 1 : 0;
    }
    EXPECT_GT(lit, 0) << width;
  }
  // The line alone accounts for 640 pixels of colour 15, so any more come from the letter.
  EXPECT_GT(std::count(shown.begin(), shown.end(), 15), 640);  // the text is painted in
}

TEST(SixelImage, RowsOfThePictureGoOutAsOneImageThatDecodesBack) {
  for (int mode : {9, 2, 3}) {
    display::GraphicsScreen screen = test_support::graphics_screen_of(mode);
    screen.line(0, 0, screen.width() - 1, 0);
    screen.set_pixel(10, screen.height() - 1, screen.mode().foreground);
    ScaledPicture picture = scaled_picture(screen, screen.width(), screen.height());
    // The whole picture, then its last 16 rows alone. Sixel goes out in bands of six rows, so 16
    // rows need three bands, or 18 rows; the decoded height must still be 16.
    for (auto [first, count] :
         {std::pair{0, screen.height()}, std::pair{screen.height() - 16, 16}}) {
      std::string image = sixel_image(screen, picture, first, count);
      ASSERT_EQ(image.rfind("\033P", 0), 0u) << mode;
      EXPECT_EQ(image.substr(image.size() - 2), "\033\\") << mode;
      Decoded decoded = decode(image);
      ASSERT_EQ(decoded.width, screen.width()) << mode;
      ASSERT_EQ(decoded.height, count) << mode;
      auto at = [&](int x, int y) {
        return decoded.pixels[static_cast<std::size_t>(y * decoded.width + x)];
      };
      // In both runs the last decoded row is the bottom of the screen, where pixel 10 is set and
      // pixel 11 is not.
      EXPECT_NE(at(10, count - 1), at(11, count - 1)) << mode;
      if (first == 0) {
        EXPECT_NE(at(screen.width() - 1, 0), at(5, 5)) << mode;
      }
    }
  }
}

}  // namespace
}  // namespace platform::terminal
