// TARVELO's "r" through the real binary in tmux: the search shows its progress while it runs,
// a lone Esc stops it, the picture comes in braille, and "Y" files the new order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/disk_files.h"
#include "tests/support/structures.h"
#include "tests/support/temp_folder.h"
#include "tests/terminal/braille_cells.h"
#include "tests/terminal/pty_terminal.h"
#include "tests/terminal/tmux_session.h"

namespace terminal_test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> sorted_lines(const std::string& bytes) {
  std::vector<std::string> lines = test_support::lines_of(bytes);
  std::sort(lines.begin(), lines.end());
  return lines;
}

// A 10 x 10 grid, its records shuffled: no proof comes before Esc does.
TEST(ReorderInTerminal, EscStopsTheSearchThePictureShowsAndYesFilesTheOrder) {
  test_support::TempFolder folder;
  const fs::path mesh = folder.path() / "GRID.MSH";
  const std::string written =
      test_support::mesh_file_bytes(test_support::grid(10, 10), test_support::shuffled_order(100));
  test_support::put_bytes(mesh, written);
  TmuxSession tmux(folder.path(),
                   {suite_binary("volmerik").string(), "--start", "tarvelo",
                    (folder.path() / "GRID.JOB").string()},
                   80, 25);
  ASSERT_TRUE(tmux.wait_for_text("r) Reorder nodes for the smallest bandwidth"))
      << tmux.screen_text();
  tmux.send_keys({"r"});
  ASSERT_TRUE(tmux.wait_for_text("trying 9")) << tmux.screen_text();
  tmux.send_keys({"Escape"});
  ASSERT_TRUE(tmux.wait_for_text("Best found: 10")) << tmux.screen_text();
  EXPECT_TRUE(tmux.wait_for_text("As it stands: 90")) << tmux.screen_text();
  EXPECT_GT(braille_cells(tmux.rows()), 100) << tmux.screen_text();
  tmux.send_keys({"x"});
  ASSERT_TRUE(tmux.wait_for_text("Resequence Nodes? Y/N")) << tmux.screen_text();
  EXPECT_TRUE(tmux.wait_for_text("stopped by Esc after")) << tmux.screen_text();
  EXPECT_EQ(braille_cells(tmux.rows()), 0) << tmux.screen_text();
  tmux.send_keys({"Y"});
  ASSERT_TRUE(tmux.wait_for_text("TARVELO  Main Menu")) << tmux.screen_text();
  std::string filed = test_support::file_bytes(mesh);
  EXPECT_NE(filed, written);
  EXPECT_EQ(sorted_lines(filed), sorted_lines(written));
  tmux.send_keys({"0", "Y"});
  EXPECT_TRUE(tmux.wait_for([&](const std::vector<std::string>&) { return !tmux.alive(); }));
}

}  // namespace
}  // namespace terminal_test
