// ViewMesh through the real TARVELO in tmux. What its pictures cost in a terminal is
// tests/benchmarks/viewmesh_terminal_benchmark.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/grey_png.h"
#include "tests/support/temp_folder.h"
#include "tests/terminal/braille_cells.h"
#include "tests/terminal/portal_job.h"
#include "tests/terminal/pty_terminal.h"
#include "tests/terminal/tmux_session.h"

namespace terminal_test {
namespace {

namespace fs = std::filesystem;

bool has_digit_among_braille(const std::vector<std::string>& rows) {
  for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
    const std::string& row = rows[r];
    if (braille_cells({row}) == 0) continue;
    for (char c : row) {
      if (c >= '0' && c <= '9') return true;
    }
  }
  return false;
}

using ViewMeshInTerminal = PortalJobTest;

TEST_F(ViewMeshInTerminal, TheWireFrameInBrailleLabelsCaptureAndBackToTheMenu) {
  TmuxSession tmux(folder.path(), tarvelo(), 80, 25);
  ASSERT_TRUE(tmux.wait_for_text("TARVELO  Main Menu")) << tmux.screen_text();
  tmux.send_keys({"v"});
  ASSERT_TRUE(tmux.wait_for_text("ANGLE Definitions")) << tmux.screen_text();
  tmux.send_keys({"Right"});
  ASSERT_TRUE(tmux.wait_for_text("Step-by-Step Instructions for ViewMesh:")) << tmux.screen_text();
  EXPECT_TRUE(
      tmux.wait_for_text("1.   Use \u2192 to increase LONGitude angle (by 5\u00B0 increments)"));
  tmux.send_keys({"x"});
  const std::string status = "Long=   0 Lat=   0 Xshift=  0 Yshift=  0 Zoom=2^(  0/4)";
  ASSERT_TRUE(tmux.wait_for_text(status)) << tmux.screen_text();
  std::vector<std::string> first = tmux.rows();
  EXPECT_GT(braille_cells(first), 40) << tmux.screen_text();
  EXPECT_EQ(first.back().find("Long="), 0u) << tmux.screen_text();  // the terminal's last row

  tmux.send_keys({"Right", "Right", "Enter"});
  ASSERT_TRUE(tmux.wait_for_text("Long=  10 Lat=   0")) << tmux.screen_text();
  ASSERT_TRUE(tmux.wait_for([&](const std::vector<std::string>& rows) {
    return braille_cells(rows) > 40 && rows != first;
  })) << tmux.screen_text();

  tmux.send_keys({"n"});
  ASSERT_TRUE(tmux.wait_for(has_digit_among_braille)) << tmux.screen_text();

  tmux.send_keys({"F12"});
  const fs::path capture = folder.path() / "PORTAL-screen-1.png";
  ASSERT_TRUE(tmux.wait_for_text("Screen saved in " + capture.string())) << tmux.screen_text();
  std::optional<test_support::GreyPicture> picture = test_support::read_grey_png(capture);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 640);
  EXPECT_EQ(picture->height, 350);
  const std::vector<std::uint8_t>& pixels = picture->grey;
  EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [](std::uint8_t b) { return b != 0; }),
            500);
  // The notice goes after a moment; the picture is whole again.
  ASSERT_TRUE(tmux.wait_for([](const std::vector<std::string>& rows) {
    return !rows.empty() && rows.back().find("Long=  10") != std::string::npos;
  })) << tmux.screen_text();

  tmux.send_keys({"Escape"});
  ASSERT_TRUE(tmux.wait_for_text("TARVELO  Main Menu")) << tmux.screen_text();
  EXPECT_EQ(braille_cells(tmux.rows()), 0) << tmux.screen_text();
  EXPECT_TRUE(tmux.wait_for_text("v) ViewMesh - GRAPHICS of structure"));
  tmux.send_keys({"0", "Y"});
  EXPECT_TRUE(tmux.wait_for([&](const std::vector<std::string>&) { return !tmux.alive(); }));
}

// F12 is the front end's: the program never gets it, and the text screen goes into a file.
TEST_F(ViewMeshInTerminal, FTwelveSavesATextScreenAndTheProgramNeverSeesTheKey) {
  PtyTerminal probe(Launch{{TERMINAL_PROBE}, {}, folder.path(), {}});
  ASSERT_TRUE(probe.wait_for_text(7, "key   0: none")) << probe.screen_text();
  probe.send("\033[24~");
  ASSERT_TRUE(
      probe.wait_for_text(25, "Screen saved in " + (folder.path() / "screen-1.txt").string()))
      << probe.screen_text();
  probe.send("k");
  ASSERT_TRUE(probe.wait_for_text(7, "key   1: code 107 scan   0")) << probe.screen_text();
  std::FILE* saved = std::fopen((folder.path() / "screen-1.txt").c_str(), "rb");
  ASSERT_NE(saved, nullptr);
  std::string text(8192, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), saved));
  std::fclose(saved);
  EXPECT_NE(text.find("key   0: none"), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
}

}  // namespace
}  // namespace terminal_test
