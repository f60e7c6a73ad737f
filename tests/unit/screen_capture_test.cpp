#include "platform/terminal/screen_capture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/disk_files.h"
#include "tests/support/grey_png.h"
#include "tests/support/temp_folder.h"

namespace platform::terminal {
namespace {

// Gives fixed answers, so what a display learns from its probe is the same on every machine. The
// tests pick their graphics modes themselves through enter_graphics.
class NoProbe : public display::DisplayProbe {
  std::optional<display::CombinationCodes> combination_codes() override { return std::nullopt; }
  std::optional<int> enhanced_switch_setting() override { return std::nullopt; }
  bool controller_answers(int) override { return false; }
  std::uint8_t read_monochrome_status() override { return 0; }
  int video_mode() override { return 3; }
};

// Pictures and text screens count in one sequence, so that a capture's number says when it
// was taken; a number that either kind's name has is passed over, whoever made the file.
TEST(ScreenCapture, TheGraphicsScreenBecomesAPngOfItsOwnSizeAndTheTextScreenText) {
  test_support::TempFolder folder;
  NoProbe probe;
  display::Display display(probe);
  display.set_capture_stem((folder.path() / "BRIDGE-screen").string());
  TextScreen text;
  text.fast_print(1, 1, std::string(80, static_cast<char>(205)));
  text.fast_print(2, 1, "Option Number? \x18");
  auto in_folder = [&](const char* name) { return (folder.path() / name).string(); };

  std::optional<std::string> first = capture_screen(display, text);
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, in_folder("BRIDGE-screen-1.txt"));
  std::string saved = test_support::file_bytes(*first);
  std::string rule;
  for (int i = 0; i < 80; ++i) rule += "\u2550";
  EXPECT_EQ(saved.substr(0, saved.find('\n')), rule);
  EXPECT_EQ(saved.substr(saved.find('\n') + 1, 19), "Option Number? \u2191 ");
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 25);

  struct Picture {
    int mode;
    const char* name;
  };
  for (const Picture& picture :
       {Picture{9, "BRIDGE-screen-2.png"}, Picture{2, "BRIDGE-screen-3.png"}}) {
    display.enter_graphics(*display::graphics_mode(picture.mode));
    display.graphics().line(0, 0, 639, 0);
    display.graphics().set_pixel(5, display.graphics().height() - 1, 4);
    std::optional<std::string> image = capture_screen(display, text);
    ASSERT_TRUE(image);
    EXPECT_EQ(*image, in_folder(picture.name));
    test_support::GreyPicture decoded =
        test_support::read_grey_png(*image).value_or(test_support::GreyPicture{});
    ASSERT_EQ(decoded.width, 640);
    ASSERT_EQ(decoded.height, display.graphics().height());
    EXPECT_EQ(decoded.grey[639], 255);                      // the line in white
    EXPECT_EQ(decoded.grey[640], 0);                        // the row below it black
    EXPECT_GT(decoded.grey[decoded.grey.size() - 635], 0);  // red, or white in two colours
  }
  // No capture replaces another.
  EXPECT_EQ(test_support::file_bytes(*first), saved);
  display.leave_graphics();
  EXPECT_EQ(capture_screen(display, text), in_folder("BRIDGE-screen-4.txt"));

  // A picture's name that someone else took, and a link that leads nowhere, keep their numbers
  // from the text screens too.
  test_support::put_bytes(in_folder("BRIDGE-screen-5.png"), "not ours");
  std::filesystem::create_symlink("nowhere", in_folder("BRIDGE-screen-6.png"));
  EXPECT_EQ(capture_screen(display, text), in_folder("BRIDGE-screen-7.txt"));
  EXPECT_EQ(test_support::file_bytes(in_folder("BRIDGE-screen-5.png")), "not ours");
  display.enter_graphics(*display::graphics_mode(9));
  EXPECT_EQ(capture_screen(display, text), in_folder("BRIDGE-screen-8.png"));
}

// The pHYs chunk's two numbers, pixels per unit across and down.
std::optional<std::pair<std::uint32_t, std::uint32_t>> png_resolution(const std::string& png) {
  std::size_t at = png.find("pHYs");
  // After the four letters come nine bytes of data, two four-byte numbers and a unit byte, so 4 +
  // 9 = 13 bytes must be there from the name on.
  if (at == std::string::npos || at + 13 > png.size()) return std::nullopt;
  // PNG stores its numbers highest byte first. The cast to unsigned char keeps a byte above 127
  // from setting all the higher bits when it is widened.
  auto word = [&](std::size_t from) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
      value = value << 8 | static_cast<unsigned char>(png[from + i]);
    return value;
  };
  return std::pair{word(at + 4), word(at + 8)};
}

// What the monitor showed: the status line painted in the mode's cells, and pixels of the
// mode's shape, one image pixel per screen pixel.
TEST(ScreenCapture, ThePngHoldsTheTextInItsCellsAndThePixelsShape) {
  test_support::TempFolder folder;
  NoProbe probe;
  display::Display display(probe);
  display.set_capture_stem((folder.path() / "JOB-screen").string());
  struct Case {
    int mode;
    double pixel_aspect;  // width over height
  };
  for (const Case& c : {Case{9, 0.7311}, Case{2, 0.7474}, Case{3, 0.6623}}) {
    SCOPED_TRACE(c.mode);
    display.enter_graphics(*display::graphics_mode(c.mode));
    display::GraphicsScreen& screen = display.graphics();
    const int rows = screen.mode().text_rows;
    screen.locate(rows, 1);
    screen.print("Long=");
    std::optional<std::string> name = capture_screen(display, TextScreen{});
    ASSERT_TRUE(name);
    test_support::GreyPicture decoded =
        test_support::read_grey_png(*name).value_or(test_support::GreyPicture{});
    ASSERT_EQ(decoded.width, screen.width());
    ASSERT_EQ(decoded.height, screen.height());
    // Only the cells of the five characters are lit, and each of them is.
    const int top = screen.row_top(rows), cell_width = screen.mode().cell_width;
    std::vector<int> lit_in_cell(80, 0);
    for (int y = 0; y < decoded.height; ++y) {
      for (int x = 0; x < decoded.width; ++x) {
        if (decoded.grey[static_cast<std::size_t>(y * decoded.width + x)] == 0) continue;
        EXPECT_TRUE(y >= top && y < top + screen.mode().cell_height) << x << "," << y;
        // A picture wider than 80 cells would otherwise index past the counters.
        if (x / cell_width < 80) ++lit_in_cell[static_cast<std::size_t>(x / cell_width)];
      }
    }
    for (int column = 0; column < 5; ++column) EXPECT_GT(lit_in_cell[column], 4) << column;
    EXPECT_EQ(lit_in_cell[5], 0);
    std::optional<std::pair<std::uint32_t, std::uint32_t>> resolution =
        png_resolution(test_support::file_bytes(*name));
    ASSERT_TRUE(resolution);
    // Density is the inverse of size: the narrower a pixel, the more of them fit in a unit across,
    // so width over height is the number down divided by the number across. Both are whole
    // numbers, hence the tolerance.
    EXPECT_NEAR(static_cast<double>(resolution->second) / resolution->first, c.pixel_aspect, 1e-4);
  }
}

TEST(ScreenCapture, AFolderThatCannotTakeTheFileGivesNoName) {
  NoProbe probe;
  display::Display display(probe);
  display.set_capture_stem("/nonexistent-folder-of-no-one/JOB-screen");
  EXPECT_FALSE(capture_screen(display, TextScreen{}));
}

}  // namespace
}  // namespace platform::terminal
