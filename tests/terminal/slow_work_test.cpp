// Work that takes long in the real binaries: the screen is shown before it, and neither a
// pipe in place of the data file nor a print command that does not end can hold a program.
#include <signal.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/support/temp_folder.h"
#include "tests/terminal/pty_terminal.h"

namespace terminal_test {
namespace {

namespace fs = std::filesystem;

class SlowWork : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(folder.path() / "tmp");
    fs::create_directory(folder.path() / "commands");
  }
  std::unique_ptr<PtyTerminal> start(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::vector<std::string> arguments = {suite_binary("volmerik").string(), "--start", program,
                                          (folder.path() / "PORTAL.JOB").string()};
    return std::make_unique<PtyTerminal>(
        Launch{arguments,
               {},
               folder.path(),
               {"TMPDIR=" + (folder.path() / "tmp").string(),
                "PATH=" + (folder.path() / "commands").string() + ":" + (path ? path : "")}});
  }
  test_support::TempFolder folder;
};

// The wait notice is on the screen while the print command works; a request to stop ends
// the program there, the command with it, and the terminal is given back.
TEST_F(SlowWork, TheWaitNoticeShowsWhileThePrintCommandRunsAndSigtermEndsIt) {
  fs::copy_file(fs::path(SUITE_EXAMPLES) / "PORTAL.PRP", folder.path() / "PORTAL.PRP");
  fs::path lp = folder.path() / "commands" / "lp";
  std::ofstream(lp) << "#!/bin/sh\ncat > /dev/null\nexec sleep 60\n";
  fs::permissions(lp, fs::perms::owner_all);
  auto terminal = start("quendol");
  ASSERT_TRUE(terminal->wait_for_text(2, "QUENDOL")) << terminal->screen_text();
  terminal->send("4p");
  ASSERT_TRUE(terminal->wait_for_text(10, "Wait - Writing Data to LPT1:"))
      << terminal->screen_text();
  std::ifstream children("/proc/" + std::to_string(terminal->pid()) + "/task/" +
                         std::to_string(terminal->pid()) + "/children");
  pid_t program = -1;
  children >> program;
  ASSERT_GT(program, 0);
  ::kill(program, SIGTERM);
  auto exit = terminal->wait_exit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->code, 128 + SIGTERM);
  EXPECT_FALSE(terminal->alternate_screen());
}

TEST_F(SlowWork, APipeInPlaceOfTheMeshFileIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo((folder.path() / "PORTAL.MSH").c_str(), 0644), 0);
  auto terminal = start("tarvelo");
  ASSERT_TRUE(terminal->wait_for_text(24, " ERROR:# 75 recovery at line"))
      << terminal->screen_text();
  EXPECT_TRUE(terminal->wait_for_text(25, "Not a regular file: a folder, device or pipe"))
      << terminal->screen_text();
  terminal->send("\r");
  ASSERT_TRUE(terminal->wait_for_text(10, "TARVELO has finished.")) << terminal->screen_text();
  terminal->send("y");
  auto exit = terminal->wait_exit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->code, 0);
}

}  // namespace
}  // namespace terminal_test
