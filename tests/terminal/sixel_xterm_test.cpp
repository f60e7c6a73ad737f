// The sixel picture in a real sixel terminal: xterm in VT340 mode on an X server of the
// test's own, with two fonts whose cells differ in width, its window's pixels compared with
// the F12 capture of the same view.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/benchmarks/job_at_limits.h"
#include "tests/support/disk_files.h"
#include "tests/support/grey_png.h"
#include "tests/support/rgb_png.h"
#include "tests/support/structures.h"
#include "tests/support/temp_folder.h"
#include "tests/terminal/portal_job.h"
#include "tests/terminal/pty_terminal.h"
#include "tests/terminal/x_display.h"

namespace terminal_test {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kWindowGrey = 0x7F7F7F;  // xterm's background, gray50
constexpr int kColumns = 80, kRows = 25;
// The 640 x 350 screen: 341 rows of drawing area show 1.37 times as wide as high.
constexpr int kScreenWidth = 640, kScreenHeight = 350;
constexpr double kShownShape = kScreenWidth * (1.37 * 341 / 639) / kScreenHeight;

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
  bool empty() const { return right < left; }
  void add(int x, int y) {
    if (empty()) {
      *this = {x, y, x, y};
      return;
    }
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
};

Box box_of(const Screenshot& shot, const Box& within, bool (*wanted)(std::uint32_t)) {
  Box box;
  for (int y = std::max(within.top, 0); y <= std::min(within.bottom, shot.height - 1); ++y) {
    for (int x = std::max(within.left, 0); x <= std::min(within.right, shot.width - 1); ++x) {
      if (wanted(shot.at(x, y))) box.add(x, y);
    }
  }
  return box;
}

bool lit(std::uint32_t rgb) {
  return ((rgb >> 16 & 0xFF) + (rgb >> 8 & 0xFF) + (rgb & 0xFF)) > 3 * 160;
}

using Capture = test_support::GreyPicture;

// Looks at the screen until the picture stands in the window and two looks agree.
Screenshot steady_picture(const XServer& server, std::chrono::milliseconds deadline) {
  auto until = std::chrono::steady_clock::now() + deadline;
  Screenshot last;
  while (std::chrono::steady_clock::now() < until) {
    Screenshot shot = take_screenshot(server);
    Box window = box_of(shot, {0, 0, shot.width - 1, shot.height - 1},
                        [](std::uint32_t rgb) { return rgb == kWindowGrey; });
    bool picture = !window.empty() &&
                   !box_of(shot, window, [](std::uint32_t rgb) { return rgb == 0; }).empty();
    if (picture && shot == last) return shot;
    last = std::move(shot);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return {};
}

// How many of the capture's pixels of a region agree with the window's: lit pixels of the
// capture where the window is lit at the same place of the scaled picture, and lit pixels
// of the window where the capture is lit (or next to it, for rounding).
struct Agreement {
  int capture_lit = 0, found_lit = 0;
  int window_lit = 0, backed = 0;
};

Agreement agreement(const Capture& capture, const Screenshot& shot, const Box& picture,
                    const Box& region) {
  Agreement a;
  const double across = static_cast<double>(picture.width()) / capture.width;
  const double down = static_cast<double>(picture.height()) / capture.height;
  for (int y = region.top; y <= region.bottom; ++y) {
    for (int x = region.left; x <= region.right; ++x) {
      if (!capture.lit(x, y)) continue;
      ++a.capture_lit;
      int sx = picture.left + static_cast<int>((x + 0.5) * across);
      int sy = picture.top + static_cast<int>((y + 0.5) * down);
      a.found_lit += lit(shot.at(sx, sy)) ? 1 : 0;
    }
  }
  const int top = picture.top + static_cast<int>(region.top * down);
  const int bottom = picture.top + static_cast<int>((region.bottom + 1) * down) - 1;
  const int left = picture.left + static_cast<int>(region.left * across);
  const int right = picture.left + static_cast<int>((region.right + 1) * across) - 1;
  for (int sy = top; sy <= bottom; ++sy) {
    for (int sx = left; sx <= right; ++sx) {
      if (!lit(shot.at(sx, sy))) continue;
      ++a.window_lit;
      int x = static_cast<int>((sx - picture.left + 0.5) / across);
      int y = static_cast<int>((sy - picture.top + 0.5) / down);
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          int cx = std::clamp(x + dx, 0, capture.width - 1);
          int cy = std::clamp(y + dy, 0, capture.height - 1);
          near = capture.lit(cx, cy);
        }
      }
      a.backed += near ? 1 : 0;
    }
  }
  return a;
}

// "v" and a key for each help screen: the first sixel picture comes.
testing::AssertionResult open_viewer(Xterm& xterm) {
  const std::pair<std::vector<std::string>, const char*> steps[] = {
      {{}, "Main Menu"}, {{"v"}, "ANGLE Definitions"}, {{"x"}, "Step-by-Step"}, {{"x"}, "\033P"}};
  for (const auto& [keys, shown] : steps) {
    if (!keys.empty()) xterm.type_keys(keys);
    if (!xterm.wait_for_log(shown, kDeadline)) {
      return testing::AssertionFailure() << "never showed: " << shown + (shown[0] == 27);
    }
  }
  return testing::AssertionSuccess();
}

class SixelInXterm : public PortalJobTest {
 protected:
  // At the top left corner, with neither border nor scroll bar, so that the window is its
  // cells.
  static std::vector<std::string> xterm_options(const std::string& font_size,
                                                const std::string& size = "80x25") {
    return {"-geometry",
            size + "+0+0",
            "-ti",
            "vt340",
            "-fa",
            "DejaVu Sans Mono",
            "-fs",
            font_size,
            "-b",
            "0",
            "-bw",
            "0",
            "-bg",
            "gray50",
            "-fg",
            "white",
            "+sb",
            "-xrm",
            "XTerm*maxGraphicSize: 4000x4000"};
  }
};

TEST_F(SixelInXterm, ThePictureStandsAsTheCaptureShowsItWhateverTheCellWidth) {
  XServer server(1400, 900);
  std::vector<int> cell_widths;
  int capture_number = 0;
  for (const char* font_size : {"10", "15"}) {
    SCOPED_TRACE(std::string("font size ") + font_size);
    Xterm xterm(server, xterm_options(font_size), tarvelo(), folder.path());
    ASSERT_TRUE(open_viewer(xterm));
    std::size_t before_labels = xterm.log().size();
    xterm.type_keys({"n"});
    ASSERT_TRUE(xterm.wait_for_log("\033P", kDeadline));
    for (auto until = std::chrono::steady_clock::now() + kDeadline;
         xterm.log().size() == before_labels && std::chrono::steady_clock::now() < until;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Screenshot shot = steady_picture(server, kDeadline);
    ASSERT_FALSE(shot.empty()) << "the picture never stood still";
    xterm.type_keys({"F12"});
    const fs::path capture_name =
        folder.path() / ("PORTAL-screen-" + std::to_string(++capture_number) + ".png");
    ASSERT_TRUE(xterm.wait_for_log("Screen saved in", kDeadline));
    std::optional<Capture> capture = test_support::read_grey_png(capture_name);
    ASSERT_TRUE(capture);
    ASSERT_EQ(capture->width, kScreenWidth);
    ASSERT_EQ(capture->height, kScreenHeight);

    // The window: 80 x 25 cells.
    Box window = box_of(shot, {0, 0, shot.width - 1, shot.height - 1},
                        [](std::uint32_t rgb) { return rgb == kWindowGrey; });
    ASSERT_EQ(window.width() % kColumns, 0) << window.width();
    ASSERT_EQ(window.height() % kRows, 0) << window.height();
    const int cell_width = window.width() / kColumns, cell_height = window.height() / kRows;
    cell_widths.push_back(cell_width);
    // The picture: everything of the window above its last row that is not its background.
    Box above_last = window;
    above_last.bottom = window.top + (kRows - 1) * cell_height - 1;
    Box picture = box_of(shot, above_last, [](std::uint32_t rgb) { return rgb != kWindowGrey; });
    ASSERT_FALSE(picture.empty());
    std::printf("cells %dx%d: picture %dx%d at %d,%d in a window of %dx%d\n", cell_width,
                cell_height, picture.width(), picture.height(), picture.left, picture.top,
                window.width(), window.height());
    // In the monitor's shape, as large as the window holds it above its last row, on whole
    // cells and in the middle.
    EXPECT_NEAR(static_cast<double>(picture.width()) / picture.height(), kShownShape, 0.006)
        << picture.width() << "x" << picture.height();
    EXPECT_TRUE(picture.height() == above_last.height() || picture.width() == window.width())
        << picture.width() << "x" << picture.height() << " in " << window.width() << "x"
        << above_last.height();
    EXPECT_EQ((picture.left - window.left) % cell_width, 0) << picture.left;
    EXPECT_EQ((picture.top - window.top) % cell_height, 0) << picture.top;
    EXPECT_LE(std::abs((picture.left + picture.right + 1) - (window.left + window.right + 1)),
              2 * cell_width);
    // The same picture as the capture: its lines and labels, and the status line's text.
    struct Region {
      const char* name;
      Box box;
    };
    for (const Region& region : {Region{"the whole picture", {0, 0, 639, 349}},
                                 Region{"the status line", {0, 336, 55 * 8 - 1, 343}}}) {
      Agreement a = agreement(*capture, shot, picture, region.box);
      EXPECT_GT(a.capture_lit, 100) << region.name;
      EXPECT_GE(a.found_lit, a.capture_lit * 97 / 100) << region.name;
      EXPECT_GE(a.backed, a.window_lit * 97 / 100) << region.name;
    }
  }
  ASSERT_EQ(cell_widths.size(), 2u);
  EXPECT_NE(cell_widths[0], cell_widths[1]);
}

// The picture in a window as a box of its pixels: all that is not the window's background.
Box picture_box(const Screenshot& shot) {
  Box window = box_of(shot, {0, 0, shot.width - 1, shot.height - 1},
                      [](std::uint32_t rgb) { return rgb == kWindowGrey; });
  return box_of(shot, window, [](std::uint32_t rgb) { return rgb != kWindowGrey; });
}

// Looks until the picture's box is no longer the one given and stands still.
Box changed_picture(const XServer& server, const Box& before) {
  auto until = std::chrono::steady_clock::now() + kDeadline;
  while (std::chrono::steady_clock::now() < until) {
    Box now = picture_box(steady_picture(server, kDeadline));
    if (!now.empty() && (now.width() != before.width() || now.height() != before.height())) {
      return now;
    }
  }
  return before;
}

// Opened in a small window that is then made larger, the picture grows with it, as large as
// the new window holds it; made small again, it shrinks back to the first size. The largest
// image xterm takes follows its window, so it is asked again after each change of size.
TEST_F(SixelInXterm, ThePictureRefitsAWindowThatGrowsAndShrinks) {
  XServer server(1400, 900);
  Xterm xterm(server, xterm_options("10"), tarvelo(), folder.path());
  ASSERT_TRUE(open_viewer(xterm));
  Screenshot first_shot = steady_picture(server, kDeadline);
  ASSERT_FALSE(first_shot.empty());
  const Box window = box_of(first_shot, {0, 0, first_shot.width - 1, first_shot.height - 1},
                            [](std::uint32_t rgb) { return rgb == kWindowGrey; });
  const Box first = picture_box(first_shot);
  const int cell_height = window.height() / kRows;

  xterm.resize(1300, 850);
  const Box larger = changed_picture(server, first);
  std::printf("picture %dx%d in 80 x 25 cells, %dx%d in a window of 1300x850\n", first.width(),
              first.height(), larger.width(), larger.height());
  EXPECT_GT(larger.height(), 2 * first.height() * 9 / 10) << larger.height();
  // As high as the window's rows but the last, in the monitor's shape.
  EXPECT_GE(larger.height(), (850 / cell_height - 1) * cell_height - 2) << larger.height();
  EXPECT_NEAR(static_cast<double>(larger.width()) / larger.height(), kShownShape, 0.006);

  xterm.resize(window.width(), window.height());
  const Box again = changed_picture(server, larger);
  EXPECT_EQ(again.width(), first.width());
  EXPECT_EQ(again.height(), first.height());
}

// Colours as xterm shows a sixel image's: each channel within a few steps.
bool near_colour(std::uint32_t a, std::uint32_t b) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
        8) {
      return false;
    }
  }
  return true;
}

// BRISKAN's picture of its loads in sixels, its colours where its capture has them: the
// members, supports, bands and arrows each in its own, and the text.
TEST_F(SixelInXterm, TheLoadsPictureComesInItsColoursAsItsCaptureShowsIt) {
  for (const char* name : {"HALL.JOB", "HALL.MSH", "HALL.LDS", "HALL.PRP"}) {
    fs::copy_file(fs::path(SUITE_EXAMPLES) / name, folder.path() / name);
  }
  XServer server(1400, 900);
  Xterm xterm(server, xterm_options("10"),
              {suite_binary("volmerik").string(), "--start", "briskan",
               (folder.path() / "HALL.JOB").string()},
              folder.path());
  ASSERT_TRUE(xterm.wait_for_log("Main Menu", kDeadline));
  xterm.type_keys({"v"});
  ASSERT_TRUE(xterm.wait_for_log("\033P", kDeadline)) << "no sixel picture came";
  Screenshot shot = steady_picture(server, kDeadline);
  ASSERT_FALSE(shot.empty());
  xterm.type_keys({"F12"});
  ASSERT_TRUE(xterm.wait_for_log("Screen saved in", kDeadline));
  std::optional<test_support::RgbPicture> capture =
      test_support::read_rgb_png(folder.path() / "HALL-screen-1.png");
  ASSERT_TRUE(capture);
  ASSERT_EQ(capture->width, kScreenWidth);
  const Box picture = picture_box(shot);
  ASSERT_FALSE(picture.empty());
  const double across = static_cast<double>(picture.width()) / capture->width;
  const double down = static_cast<double>(picture.height()) / capture->height;
  int coloured = 0, found = 0;
  std::set<std::uint32_t> colours;
  for (int y = 0; y < capture->height; ++y) {
    for (int x = 0; x < capture->width; ++x) {
      const std::uint32_t colour = capture->at(x, y);
      if (colour == 0) continue;
      ++coloured;
      colours.insert(colour);
      const int sx = picture.left + static_cast<int>((x + 0.5) * across);
      const int sy = picture.top + static_cast<int>((y + 0.5) * down);
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int at_x = std::clamp(sx + dx, 0, shot.width - 1);
          const int at_y = std::clamp(sy + dy, 0, shot.height - 1);
          near = near_colour(shot.at(at_x, at_y), colour);
        }
      }
      found += near ? 1 : 0;
    }
  }
  EXPECT_GE(colours.size(), 4u);  // white, green, yellow, red at least
  EXPECT_GT(coloured, 1000);
  EXPECT_GE(found, coloured * 97 / 100) << found << " of " << coloured;
  xterm.type_keys({"Escape"});
  ASSERT_TRUE(xterm.wait_for_log("BRISKAN  Main Menu", kDeadline));
}

// "r" first thing after the start: its adjacency picture asks the terminal what it shows as
// well as ViewMesh does, and comes in sixels.
TEST_F(SixelInXterm, TheReorderPictureComesInSixelsWithoutTheViewerFirst) {
  test_support::put_bytes(
      folder.path() / "GRID.MSH",
      test_support::mesh_file_bytes(test_support::grid(4, 4), test_support::shuffled_order(16)));
  XServer server(1400, 900);
  Xterm xterm(server, xterm_options("10"), tarvelo("GRID.JOB"), folder.path());
  ASSERT_TRUE(xterm.wait_for_log("Main Menu", kDeadline));
  xterm.type_keys({"r"});
  ASSERT_TRUE(xterm.wait_for_log("\033P", kDeadline)) << "no sixel picture came";
  xterm.type_keys({"x"});
  ASSERT_TRUE(xterm.wait_for_log("Resequence Nodes? Y/N", kDeadline));
  xterm.type_keys({"n"});
}

// Waits until the screen differs from the one given, then until it stands still; the moment
// of the first look that saw the change.
std::optional<std::chrono::steady_clock::time_point> changed_at(const XServer& server,
                                                                const std::string& before) {
  auto until = std::chrono::steady_clock::now() + kDeadline;
  std::optional<std::chrono::steady_clock::time_point> first;
  std::string last;
  while (std::chrono::steady_clock::now() < until) {
    std::string dump = screen_dump(server);
    auto now = std::chrono::steady_clock::now();
    if (!first && dump != before) first = now;
    if (first && dump == last) return first;
    last = std::move(dump);
  }
  return std::nullopt;
}

// The middle one of the figures.
double median(std::vector<double> figures) {
  std::sort(figures.begin(), figures.end());
  return figures[figures.size() / 2];
}

double milliseconds(std::chrono::steady_clock::duration time) {
  return std::chrono::duration<double, std::milli>(time).count();
}

// Not a test of speed: how long a redraw of the structure at the limits takes from Enter to
// the screen, against the same bytes written by cat in the same terminal, and how many bytes
// a redraw costs, for the record.
TEST_F(SixelInXterm, ARedrawAtTheLimitsFromKeyToScreenAgainstCat) {
  constexpr int kRounds = 3;
  benchmarks::write_job_at_limits(folder.path());
  XServer server(1700, 1100);
  struct Size {
    const char* geometry;
    int columns, rows;
  };
  for (const Size& size : {Size{"80x25", 80, 25}, Size{"200x60", 200, 60}}) {
    SCOPED_TRACE(size.geometry);
    std::vector<double> program_ms, cat_ms;
    std::string redraw;
    {
      Xterm xterm(server, xterm_options("10", size.geometry), tarvelo("LIMITS.JOB"), folder.path());
      ASSERT_TRUE(open_viewer(xterm));
      ASSERT_FALSE(steady_picture(server, kDeadline).empty());
      for (int round = 0; round < kRounds; ++round) {
        // The status line changes at once, the picture with Enter.
        std::string first = screen_dump(server);
        xterm.type_keys({"Right", "Right"});
        ASSERT_TRUE(changed_at(server, first));
        std::string before = screen_dump(server);
        const std::size_t mark = xterm.log().size();
        auto pressed = std::chrono::steady_clock::now();
        xterm.type_keys({"Return"});
        std::optional<std::chrono::steady_clock::time_point> shown = changed_at(server, before);
        ASSERT_TRUE(shown) << "the redraw never showed";
        program_ms.push_back(milliseconds(*shown - pressed));
        redraw = xterm.log().substr(mark);
      }
    }
    std::FILE* bytes = std::fopen((folder.path() / "redraw.bytes").c_str(), "wb");
    ASSERT_NE(bytes, nullptr);
    std::fwrite(redraw.data(), 1, redraw.size(), bytes);
    std::fclose(bytes);
    for (int round = 0; round < kRounds; ++round) {
      Xterm xterm(server, xterm_options("10", size.geometry),
                  {"sh", "-c", "printf ready; read line; cat redraw.bytes; sleep 60"},
                  folder.path());
      ASSERT_TRUE(xterm.wait_for_log("ready", kDeadline));
      std::string before = screen_dump(server);
      auto pressed = std::chrono::steady_clock::now();
      xterm.type_keys({"Return"});
      std::optional<std::chrono::steady_clock::time_point> shown = changed_at(server, before);
      ASSERT_TRUE(shown) << "cat's bytes never showed";
      cat_ms.push_back(milliseconds(*shown - pressed));
    }
    RecordProperty(std::string("redraw_") + size.geometry,
                   std::to_string(redraw.size()) + " bytes, " + std::to_string(median(program_ms)) +
                       " ms from the key, cat " + std::to_string(median(cat_ms)) + " ms");
    std::printf(
        "%s: a redraw of 256 members, %zu bytes, on the screen %.0f ms after Enter; "
        "the same bytes by cat %.0f ms after Enter (medians of %d; a look at the "
        "screen takes about 40 ms)\n",
        size.geometry, redraw.size(), median(program_ms), median(cat_ms), kRounds);
  }
}

}  // namespace
}  // namespace terminal_test
