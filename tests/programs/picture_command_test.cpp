// volmerik --picture and the suite menu's pictures of an analysis: the PNG holds the picture
// the programs show first, as the sixel image shows it; it goes through the all-or-nothing
// save, which a write-protected file and a full disk meet for real.
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "briskan/briskan.h"
#include "launcher/suite_menu.h"
#include "launcher/volmerik.h"
#include "platform/display/shown_picture.h"
#include "tests/launcher_support/launcher_fakes.h"
#include "tests/support/disk_files.h"
#include "tests/support/example_jobs.h"
#include "tests/support/program_run.h"
#include "tests/support/real_faults.h"
#include "tests/support/rgb_png.h"

namespace {

namespace fs = std::filesystem;
using platform::display::GraphicsScreen;
using test_support::read_rgb_png;
using test_support::RgbPicture;

// The sixteen colours of the screen as red, green and blue.
constexpr std::array<std::array<std::uint8_t, 3>, 16> kPalette = {{
    {0, 0, 0},
    {0, 0, 170},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 85, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}};

// The 640 x 350 screen as its monitor showed it, in the monitor's shape with square pixels:
// 640 across, 640 / 1.337 = 479 down, each row lit where a screen row under it is, the
// colour the first lit one's.
RgbPicture as_sixel_shows(const GraphicsScreen& screen) {
  const std::vector<std::uint8_t> shown = platform::display::shown_pixels(screen);
  const int width = 640, height = 479, rows = screen.height();
  RgbPicture picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    const int first = y * rows / height, last = std::max(first, ((y + 1) * rows - 1) / height);
    for (int x = 0; x < width; ++x) {
      std::uint8_t colour = 0;
      for (int r = first; r <= last && colour == 0; ++r)
        colour = shown[static_cast<std::size_t>(r * width + x)];
      const auto& rgb = kPalette[colour & 15];
      picture.rgb.insert(picture.rgb.end(), rgb.begin(), rgb.end());
    }
  }
  return picture;
}

struct Ran {
  int status;
  std::string output, errors;
};

Ran volmerik(const std::vector<std::string>& arguments) {
  launcher_test::FakePrograms programs;
  std::ostringstream output, errors;
  int status = launcher::volmerik(arguments, programs, {}, output, errors);
  return {status, output.str(), errors.str()};
}

class PictureCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { test_support::copy_example_job(run.folder.path(), "HALL", "BRIDGE"); }
  std::string job() const { return (run.folder.path() / "BRIDGE.JOB").string(); }
  fs::path in_folder(const std::string& name) const { return run.folder.path() / name; }

  test_support::ProgramRun run;
  platform::scripted::ScriptedPc& machine = run.machine;
};

// The loads' PNG is BRISKAN's first picture of the case, front view, as a sixel image of 640
// pixels across shows it: title, status line and all.
TEST_F(PictureCommandTest, TheLoadsPngIsBriskansPictureOfTheCase) {
  for (int number : {1, 2}) {
    SCOPED_TRACE("case " + std::to_string(number));
    const fs::path png = in_folder("case.png");
    Ran ran =
        volmerik({"--picture", job(), "--case", std::to_string(number), "--png", png.string()});
    EXPECT_EQ(ran.status, 0) << ran.errors;
    EXPECT_EQ(ran.output, png.string() + ": case " + std::to_string(number) + " of 2, its loads\n");
    EXPECT_EQ(ran.errors, "");
    std::optional<RgbPicture> written = read_rgb_png(png);
    ASSERT_TRUE(written);

    briskan::Briskan briskan{machine.pc()};
    std::optional<RgbPicture> shown;
    if (number == 2) machine.type("m2");
    machine.type("v");
    machine.then([&] { shown = as_sixel_shows(machine.graphics()); });
    machine.press(platform::keys::kEscape).type("0Y");
    ASSERT_EQ(briskan.run(test_support::launch_block("BRIDGE.JOB")), 0);
    ASSERT_TRUE(shown);
    EXPECT_EQ(written->width, 640);
    EXPECT_EQ(written->height, 479);
    EXPECT_TRUE(*written == *shown);
  }
}

// The results' PNG is the suite menu's first picture after "7": the shape, or after "m" the
// moments; the menu's picture takes the case keys and Esc back to the menu at once.
TEST_F(PictureCommandTest, TheResultsPngIsTheMenusPictureAfterTheAnalysis) {
  const fs::path shape = in_folder("shape.png"), moments = in_folder("moments.png");
  Ran ran = volmerik({"--picture", job(), "--results", "--case", "2", "--png", shape.string()});
  EXPECT_EQ(ran.status, 0) << ran.errors;
  EXPECT_EQ(ran.output, shape.string() + ": case 2 of 2, its deflected shape\n");
  ran = volmerik({"--picture", job(), "--moments", "--png", moments.string()});
  EXPECT_EQ(ran.status, 0) << ran.errors;
  EXPECT_EQ(ran.output, moments.string() + ": case 1 of 2, its bending moments\n");

  launcher_test::FakePrograms programs;
  std::optional<RgbPicture> shown_shape, shown_moments;
  const GraphicsScreen& graphics = machine.graphics();
  auto status = [&] {
    std::string text = graphics.text_row(graphics.mode().text_rows);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  };
  const std::string front = "Long=   0 Lat=   0 Xshift=  0 Yshift=  0 Zoom=2^(  0/4)";
  machine.type("7d");  // the report to the disk, then the question
  machine.then(
      [&] { EXPECT_EQ(run.trimmed_row(14), std::string(19, ' ') + "Show the pictures? Y/N"); });
  machine.type("y");
  machine.then([&] {
    EXPECT_TRUE(status().starts_with(front + " Case 1/2 shape x")) << status();
    EXPECT_TRUE(graphics.text_row(1).starts_with("Case 1 of 2: deflected shape x"));
  });
  machine.type("m");
  machine.then([&] {
    EXPECT_EQ(status(), front + " Case 1/2 moments");
    shown_moments = as_sixel_shows(graphics);
  });
  machine.press(platform::keys::kPageDown);
  machine.then([&] { EXPECT_EQ(status(), front + " Case 2/2 moments"); });
  machine.type("m");
  machine.then([&] {
    EXPECT_TRUE(status().starts_with(front + " Case 2/2 shape x")) << status();
    shown_shape = as_sixel_shows(graphics);
  });
  machine.press(platform::keys::kEscape);
  machine.then([&] {
    EXPECT_FALSE(machine.display().in_graphics());
    EXPECT_EQ(run.trimmed_row(3), std::string(30, ' ') + "VOLMERIK Main Menu");
  });
  machine.type("0");
  EXPECT_EQ(launcher::SuiteMenu(job(), 0, programs).run(programs.console_opener(machine)), 0);
  EXPECT_TRUE(machine.script_done());
  ASSERT_TRUE(shown_shape && shown_moments);
  std::optional<RgbPicture> written_shape = read_rgb_png(shape),
                            written_moments = read_rgb_png(moments);
  ASSERT_TRUE(written_shape && written_moments);
  EXPECT_TRUE(*written_shape == *shown_shape);
  EXPECT_TRUE(*written_moments == *shown_moments);
}

// The README's pictures of the sample hall are what the command writes of it.
TEST(ReadmePictures, AreWhatPictureWritesOfTheSampleHall) {
  test_support::TempFolder folder;
  struct Case {
    const char* name;
    std::vector<std::string> options;
  };
  const Case cases[] = {{"hall-loads-1.png", {"--case", "1"}},
                        {"hall-loads-2.png", {"--case", "2"}},
                        {"hall-shape-2.png", {"--case", "2", "--results"}},
                        {"hall-moments-1.png", {"--case", "1", "--moments"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path png = folder.path() / c.name;
    std::vector<std::string> arguments = {"--picture", std::string(SUITE_EXAMPLES) + "/HALL.JOB",
                                          "--png", png.string()};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    ASSERT_EQ(volmerik(arguments).status, 0);
    std::optional<RgbPicture> written = read_rgb_png(png);
    std::optional<RgbPicture> shown = read_rgb_png(fs::path(SUITE_README_PICTURES) / c.name);
    ASSERT_TRUE(written && shown);
    EXPECT_TRUE(*written == *shown) << "write it again: volmerik --picture HALL.JOB ...";
  }
}

// What cannot be pictured says why, and writes no PNG.
TEST_F(PictureCommandTest, AJobThatCannotBePicturedSaysWhyAndWritesNothing) {
  const std::string png = in_folder("none.png").string();
  struct Case {
    const char* what;
    std::vector<std::string> options;
    int status;
    std::string output, errors;
    std::vector<const char*> removed = {};
  };
  const std::string folder = run.folder.path().string();
  const Case cases[] = {
      {"no such case of loads",
       {"--case", "3"},
       1,
       "",
       "volmerik: there is no load case 3: BRIDGE.LDS has 2\n"},
      {"no such case to solve",
       {"--results", "--case", "3"},
       1,
       folder + "/BRIDGE.LDS: there is no load case 3: the file has 2 (1 to 2)\n",
       ""},
      {"no mesh", {}, 2, "", folder + "/BRIDGE.MSH: the file is missing\n", {"BRIDGE.MSH"}},
      {"no loads", {}, 2, "", folder + "/BRIDGE.LDS: the file is missing\n", {"BRIDGE.LDS"}},
      {"no properties to analyse",
       {"--results"},
       2,
       folder + "/BRIDGE.PRP: the file is missing\n",
       "",
       {"BRIDGE.PRP"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"BRIDGE.MSH", "BRIDGE.LDS", "BRIDGE.PRP"}) fs::remove(in_folder(name));
    test_support::copy_example_job(run.folder.path(), "HALL", "BRIDGE");
    for (const char* name : c.removed) fs::remove(in_folder(name));
    std::vector<std::string> arguments = {"--picture", job(), "--png", png};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    Ran ran = volmerik(arguments);
    EXPECT_EQ(ran.status, c.status);
    EXPECT_EQ(ran.output, c.output);
    EXPECT_EQ(ran.errors, c.errors);
    EXPECT_FALSE(fs::exists(png));
  }
}

// The PNG goes through the suite's save: a write-protected file and a folder are refused
// and stay as they were; a folder that is not there is said.
TEST_F(PictureCommandTest, APngThatCannotBeWrittenIsRefusedAndTheOldFileStays) {
  const fs::path kept = in_folder("kept.png");
  test_support::put_bytes(kept, "an older picture");
  fs::permissions(kept, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::create_directory(in_folder("folder.png"));
  struct Case {
    fs::path png;
    std::string why;
  };
  const Case cases[] = {
      {kept, "the disk or the file is write-protected"},
      {in_folder("folder.png"), "not a regular file: a folder, device or pipe"},
      {in_folder("gone") / "a.png", "a folder on its way is missing, or links loop"},
  };
  for (const Case& c : cases) {
    Ran ran = volmerik({"--picture", job(), "--png", c.png.string()});
    EXPECT_EQ(ran.status, 2) << c.png;
    EXPECT_EQ(ran.output, "");
    EXPECT_TRUE(
        ran.errors.starts_with("volmerik: " + c.png.string() + " cannot be written: " + c.why))
        << ran.errors;
  }
  EXPECT_EQ(test_support::file_bytes(kept), "an older picture");
  EXPECT_TRUE(fs::is_directory(in_folder("folder.png")));
}

// A disk that fills up as the PNG is written leaves the old picture whole and nothing beside it.
TEST_F(PictureCommandTest, AFullDiskLeavesTheOldPictureWhole) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting needs root";
  const fs::path disk_folder = in_folder("disk");
  fs::create_directory(disk_folder);
  test_support::Mount disk(disk_folder, "size=64k");
  if (!disk.mounted()) GTEST_SKIP() << "no tmpfs mount here";
  const fs::path png = disk_folder / "hall.png";
  test_support::put_bytes(png, "an older picture");
  test_support::fill_up(disk_folder / "filler");
  Ran ran = volmerik({"--picture", job(), "--png", png.string()});
  EXPECT_EQ(ran.status, 2);
  EXPECT_TRUE(
      ran.errors.starts_with("volmerik: " + png.string() + " cannot be written: the disk is full"))
      << ran.errors;
  EXPECT_EQ(test_support::file_bytes(png), "an older picture");
  EXPECT_EQ(std::distance(fs::directory_iterator(disk_folder), fs::directory_iterator()), 2);
  fs::remove(disk_folder / "filler");
  ran = volmerik({"--picture", job(), "--png", png.string()});
  EXPECT_EQ(ran.status, 0) << ran.errors;
  EXPECT_TRUE(read_rgb_png(png));
}

}  // namespace
