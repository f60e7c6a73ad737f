// The pictures of loads and results through the real binaries: BRISKAN's "v" in braille in
// tmux, and in sixels in xterm against its own capture; the suite menu's results after "7".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/terminal/braille_cells.h"
#include "tests/terminal/pty_terminal.h"
#include "tests/terminal/tmux_session.h"

namespace terminal_test {
namespace {

namespace fs = std::filesystem;

class PicturesInTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"HALL.JOB", "HALL.MSH", "HALL.LDS", "HALL.PRP"}) {
      fs::copy_file(fs::path(SUITE_EXAMPLES) / name, folder.path() / name);
    }
  }
  std::vector<std::string> volmerik(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command = {suite_binary("volmerik").string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
  }
  std::string job() const { return (folder.path() / "HALL.JOB").string(); }
  test_support::TempFolder folder;
};

bool last_row_has(const std::vector<std::string>& rows, const std::string& text) {
  return !rows.empty() && rows.back().find(text) != std::string::npos;
}

TEST_F(PicturesInTerminal, BriskansLoadsInBrailleTheCaseKeysAndBackToTheMenu) {
  TmuxSession tmux(folder.path(), volmerik({"--start", "briskan", job()}), 80, 25);
  ASSERT_TRUE(tmux.wait_for_text("v) View the loads of this case")) << tmux.screen_text();
  tmux.send_keys({"v"});
  ASSERT_TRUE(tmux.wait_for([](const std::vector<std::string>& rows) {
    return last_row_has(rows, "Zoom=2^(  0/4) Case 1/2 +own weight") && braille_cells(rows) > 40;
  })) << tmux.screen_text();
  EXPECT_EQ(tmux.rows().front().find("Case 1 of 2: largest force 5, moment none, member load 1.2"),
            6u)
      << tmux.screen_text();
  tmux.send_keys({"PageDown"});
  ASSERT_TRUE(tmux.wait_for([](const std::vector<std::string>& rows) {
    return last_row_has(rows, "Case 2/2") && !rows.empty() &&
           rows.front().find("Case 2 of 2: largest force 8") != std::string::npos;
  })) << tmux.screen_text();
  tmux.send_keys({"Escape"});
  ASSERT_TRUE(tmux.wait_for_text("BRISKAN  Main Menu - Load Case # 1")) << tmux.screen_text();
  EXPECT_EQ(braille_cells(tmux.rows()), 0) << tmux.screen_text();
  tmux.send_keys({"0", "Y"});
  EXPECT_TRUE(tmux.wait_for([&](const std::vector<std::string>&) { return !tmux.alive(); }));
}

// "7" of the suite menu: the report on the disk, then the pictures of the results.
TEST_F(PicturesInTerminal, TheMenusResultsAfterTheReportInBraille) {
  TmuxSession tmux(folder.path(), volmerik({job()}), 80, 25);
  ASSERT_TRUE(tmux.wait_for_text("7) ANALYZE")) << tmux.screen_text();
  tmux.send_keys({"7"});
  ASSERT_TRUE(tmux.wait_for_text("Print to:")) << tmux.screen_text();
  tmux.send_keys({"d"});
  ASSERT_TRUE(tmux.wait_for_text("Show the pictures? Y/N")) << tmux.screen_text();
  tmux.send_keys({"y"});
  ASSERT_TRUE(tmux.wait_for([](const std::vector<std::string>& rows) {
    return last_row_has(rows, "Case 1/2 shape x") && braille_cells(rows) > 40;
  })) << tmux.screen_text();
  tmux.send_keys({"m"});
  ASSERT_TRUE(tmux.wait_for([](const std::vector<std::string>& rows) {
    return last_row_has(rows, "Case 1/2 moments");
  })) << tmux.screen_text();
  tmux.send_keys({"Escape"});
  ASSERT_TRUE(tmux.wait_for_text("VOLMERIK Main Menu")) << tmux.screen_text();
  EXPECT_TRUE(fs::exists(folder.path() / "HALL.RES"));
  tmux.send_keys({"0"});
  EXPECT_TRUE(tmux.wait_for([&](const std::vector<std::string>&) { return !tmux.alive(); }));
}

}  // namespace
}  // namespace terminal_test
