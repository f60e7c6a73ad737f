#include "platform/terminal/braille_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/braille_picture.h"
#include "platform/terminal/caption_places.h"
#include "tests/support/graphics_pixels.h"

namespace platform::terminal {
namespace {

using test_support::graphics_screen_of;

std::string text_at(const TerminalCells& terminal, int row, int column, int length) {
  std::string text;
  for (int c = column; c < column + length; ++c) {
    text.push_back(static_cast<char>(terminal.at(row, c)));
  }
  return text;
}

constexpr const char* kStatus = "Long=   0 Lat=   0 Xshift=  0 Yshift=  0 Zoom=2^(  0/4)";

// The status line stands from the first column of the terminal's last row, whatever the
// frame of the picture and the mode.
TEST(BrailleScreen, TheStatusLineIsTheTerminalsLastRowFromItsFirstColumn) {
  struct Case {
    int mode, columns, rows;
  };
  for (const Case& c :
       {Case{9, 80, 25}, Case{9, 200, 60}, Case{2, 80, 25}, Case{2, 200, 60}, Case{3, 120, 40}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " at " << c.columns << "x" << c.rows);
    display::GraphicsScreen screen = graphics_screen_of(c.mode);
    for (int y = 0; y < screen.height(); ++y) screen.line(0, y, screen.width() - 1, y);
    screen.locate(screen.mode().text_rows, 1);
    screen.print(kStatus);
    TerminalCells terminal = braille_screen(screen, c.columns, c.rows, 0.5, Glyphs::unicode);
    ASSERT_EQ(terminal.cells.size(), static_cast<std::size_t>(c.columns * c.rows));
    const std::string status = kStatus;
    EXPECT_EQ(text_at(terminal, c.rows - 1, 0, static_cast<int>(status.size())), status);
    // The rest of that row is blank; the picture stands above it.
    for (int column = static_cast<int>(status.size()); column < c.columns; ++column) {
      EXPECT_EQ(terminal.at(c.rows - 1, column), U' ') << column;
    }
    EXPECT_EQ(terminal.at(c.rows / 2, c.columns / 2), U'\u28FF');
  }
}

// Captions stand on the cell that holds their point, centred on it; one that would run into
// another moves to the nearest free cells, and none goes onto the status row.
TEST(BrailleScreen, CaptionsStandOnTheirPointsAndKeepApart) {
  struct Caption {
    const char* text;
    int x, y;
  };
  struct Expected {
    const char* text;
    int row, column;
  };
  struct Case {
    int columns, rows;
    std::vector<Caption> captions;
    std::vector<Expected> expected;
  };
  const Case cases[] = {
      // 80 x 25: the frame is 67 columns from column 6.
      {80,
       25,
       {{"7", 320, 100},
        {"10", 500, 175},
        {"1", 100, 300},
        {"66", 108, 300},
        {"5", 100, 300},
        {"3", 320, 346}},
       {{"7", 7, 39}, {"10", 12, 58}, {"1", 21, 16}, {"66", 21, 18}, {"5", 21, 14}, {"3", 23, 39}}},
      // 200 x 60: 160 columns from column 20; neighbours there have room of their own.
      {200,
       60,
       {{"7", 320, 100}, {"10", 500, 175}, {"1", 100, 300}, {"66", 108, 300}, {"105", 320, 200}},
       {{"7", 17, 100}, {"10", 30, 145}, {"1", 51, 45}, {"66", 51, 47}, {"105", 34, 99}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.columns << "x" << c.rows);
    display::GraphicsScreen screen = graphics_screen_of(9);
    for (const Caption& caption : c.captions) {
      const int length = static_cast<int>(std::string(caption.text).size());
      screen.add_caption({caption.text, caption.x, caption.y, 0, 0, 8 * length - 1, 7, true});
    }
    TerminalCells terminal = braille_screen(screen, c.columns, c.rows, 0.5, Glyphs::unicode);
    for (const Expected& e : c.expected) {
      const int length = static_cast<int>(std::string(e.text).size());
      EXPECT_EQ(text_at(terminal, e.row, e.column, length), e.text)
          << e.text << " at row " << e.row << ", column " << e.column;
      EXPECT_EQ(terminal.at(e.row, e.column - 1), U' ') << e.text;
      EXPECT_EQ(terminal.at(e.row, e.column + length), U' ') << e.text;
    }
  }
}

// A caption drawn into the pixels (the 640 x 200 screen's digits) would be a smear of dots:
// its pixels are left out and its text stands instead.
TEST(BrailleScreen, ACaptionDrawnIntoThePixelsShowsAsTextWithoutItsGlyphs) {
  display::GraphicsScreen screen = graphics_screen_of(2);
  for (int y = 96; y < 104; ++y) screen.line(316, y, 331, y);  // the glyphs of "12"
  screen.line(0, 150, 639, 150);                               // a member
  screen.add_caption({"12", 324, 100, 316, 96, 331, 103, false});
  TerminalCells terminal = braille_screen(screen, 80, 25, 0.5, Glyphs::unicode);
  const PictureFrame frame = picture_frame(80, 25, 0.5, display::shown_shape(screen.mode()));
  const int row = frame.top + 100 * frame.rows / 200,
            column = frame.left + 324 * frame.columns / 640;
  EXPECT_EQ(text_at(terminal, row, column, 2), "12");
  int dots_near = 0;
  for (int r = row - 1; r <= row + 1; ++r) {
    for (int c = column - 3; c <= column + 4; ++c) {
      dots_near += terminal.at(r, c) >= 0x2801 && terminal.at(r, c) <= 0x28FF ? 1 : 0;
    }
  }
  EXPECT_EQ(dots_near, 0);
  EXPECT_NE(terminal.at(frame.top + 150 * frame.rows / 200, column), U' ');  // the member stays
}

TEST(CaptionPlaces, ABlockedRowAndTheEdgesAreNeverTaken) {
  std::vector<std::optional<CaptionPlace>> places =
      place_captions({{4, 0, 3}, {4, 9, 3}, {0, 5, 1}}, 10, 5, 4);
  ASSERT_TRUE(places[0] && places[1] && places[2]);
  EXPECT_EQ(places[0]->row, 3);
  EXPECT_EQ(places[0]->column, 0);
  EXPECT_EQ(places[1]->row, 3);
  EXPECT_EQ(places[1]->column, 7);
  EXPECT_EQ(places[2]->row, 0);
  EXPECT_EQ(places[2]->column, 5);
  // No room anywhere near: no place.
  EXPECT_FALSE(place_captions({{0, 0, 4}}, 3, 1, -1)[0]);
}

}  // namespace
}  // namespace platform::terminal
