#include "platform/terminal/braille_picture.h"

#include <gtest/gtest.h>

#include "tests/support/graphics_pixels.h"

namespace platform::terminal {
namespace {

using test_support::graphics_screen_of;

int dots_set(const CellPicture& picture) {
  int count = 0;
  for (char32_t cell : picture.cells) {
    if (cell >= 0x2800 && cell <= 0x28FF)
      count += std::popcount(static_cast<unsigned>(cell - 0x2800));
  }
  return count;
}

TEST(BraillePicture, TheFrameKeepsTheMonitorsShapeCentredInTheTerminal) {
  struct Case {
    int columns, rows;
    double cell_aspect;
    PictureFrame frame;
  };
  const Case cases[] = {
      {80, 25, 0.5, {6, 0, 67, 25}},   {200, 60, 0.5, {20, 0, 160, 60}},
      {40, 25, 0.5, {0, 5, 40, 15}},   {80, 24, 0.5, {8, 0, 64, 24}},
      {100, 30, 1.0, {30, 0, 40, 30}}, {80, 25, 0, {6, 0, 67, 25}},
  };
  for (const Case& c : cases) {
    PictureFrame frame = picture_frame(c.columns, c.rows, c.cell_aspect,
                                       display::shown_shape(*display::graphics_mode(9)));
    EXPECT_EQ(frame.left, c.frame.left) << c.columns << "x" << c.rows;
    EXPECT_EQ(frame.top, c.frame.top) << c.columns << "x" << c.rows;
    EXPECT_EQ(frame.columns, c.frame.columns) << c.columns << "x" << c.rows;
    EXPECT_EQ(frame.rows, c.frame.rows) << c.columns << "x" << c.rows;
  }
}

TEST(BraillePicture, EverySetPixelShowsAsADotAtEverySize) {
  for (int mode : {2, 3, 9}) {
    for (PictureFrame frame :
         {PictureFrame{0, 0, 67, 25}, PictureFrame{0, 0, 160, 60}, PictureFrame{0, 0, 500, 120}}) {
      display::GraphicsScreen screen = graphics_screen_of(mode);
      for (int y = 0; y < screen.height(); y += 53) {
        for (int x = 0; x < screen.width(); x += 67) {
          screen.clear();
          screen.set_pixel(x, y, 1);
          CellPicture picture = braille_picture(screen, frame, Glyphs::unicode);
          int column = x * 2 * frame.columns / screen.width() / 2;
          int row = y * 4 * frame.rows / screen.height() / 4;
          ASSERT_NE(picture.at(row, column), U' ') << mode << " " << x << "," << y;
          ASSERT_GE(dots_set(picture), 1);
        }
      }
    }
  }
}

TEST(BraillePicture, LinesStayWholeAndTheDotsSitWhereThePixelsAre) {
  display::GraphicsScreen screen = graphics_screen_of(2);
  screen.line(0, 0, 639, 0);
  screen.line(0, 199, 0, 0);
  // At 80 columns by 25 rows (a frame of 134 x 100 dots) the top row of dots is all set,
  // and so is the left column.
  CellPicture small = braille_picture(screen, {0, 0, 67, 25}, Glyphs::unicode);
  for (int column = 1; column < 67; ++column) EXPECT_EQ(small.at(0, column), U'\u2809') << column;
  EXPECT_EQ(small.at(0, 0), U'\u284F');  // the corner: the top dots and the left column
  for (int row = 1; row < 25; ++row) EXPECT_EQ(small.at(row, 0), U'\u2847') << row;
  // Larger than the screen, each pixel covers several dots and no gap opens.
  CellPicture large = braille_picture(screen, {0, 0, 500, 120}, Glyphs::unicode);
  for (int column = 1; column < 500; ++column)
    EXPECT_EQ(large.at(0, column) & 0x09, 0x09) << column;
  // Without Unicode, cells show how many dots they hold.
  CellPicture plain = braille_picture(screen, {0, 0, 67, 25}, Glyphs::ascii);
  EXPECT_EQ(plain.at(0, 5), U'.');
  EXPECT_EQ(plain.at(0, 0), U'+');
  EXPECT_EQ(plain.at(5, 5), U' ');
}

TEST(BraillePicture, TextStandsAsTextInTheMatchingCellsAndHidesThePictureUnderIt) {
  display::GraphicsScreen screen = graphics_screen_of(9);
  screen.fill_background(0, 0, 639, 349);
  for (int y = 0; y < 350; ++y) screen.line(0, y, 639, y);
  screen.locate(43, 1);
  screen.print("Long=   0");
  screen.locate(20, 41);
  screen.print("12");
  screen.locate(30, 1);
  screen.print("Z  9");
  CellPicture picture = braille_picture(screen, {6, 0, 67, 25}, Glyphs::unicode);
  // Row 30 of 43 lands on row 29 * 25 / 43 = 16.
  EXPECT_EQ(picture.at(16, 0), U'Z');
  EXPECT_EQ(picture.at(16, 1), U' ');  // a blank written is a blank shown
  EXPECT_EQ(picture.at(16, 3), U'9');
  EXPECT_EQ(picture.at(16, 4), U'\u28FF');
  // The status line is not laid into the frame: the terminal gives it a row of its own.
  EXPECT_EQ(picture.at(24, 0), U'\u28FF');
  // Row 20 of 43 lands on row 19 * 25 / 43 = 11; column 41 of 80 on 40 * 67 / 80 = 33.
  EXPECT_EQ(picture.at(11, 33), U'1');
  EXPECT_EQ(picture.at(11, 34), U'2');
}

}  // namespace
}  // namespace platform::terminal
