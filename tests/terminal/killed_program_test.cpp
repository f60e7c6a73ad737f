// A program killed under the launcher: the terminal is left as it was before the program
// started, the screen reset, and the launcher says how the program ended. The suite menu
// asked to stop leaves the terminal as it found it too.
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/support/temp_folder.h"
#include "tests/terminal/pty_terminal.h"

namespace terminal_test {
namespace {

namespace fs = std::filesystem;

// The program the launcher runs, found among its children.
pid_t program_under(pid_t launcher) {
  std::ifstream children("/proc/" + std::to_string(launcher) + "/task/" + std::to_string(launcher) +
                         "/children");
  pid_t child = -1;
  children >> child;
  return child;
}

struct Modes {
  tcflag_t input, output, local;
  bool operator==(const Modes&) const = default;
};

Modes modes_of(const termios& modes) {
  return Modes{modes.c_iflag, modes.c_oflag, modes.c_lflag};
}
Modes modes_of(const PtyTerminal& terminal) {
  return modes_of(terminal.modes());
}
// The modes before the launcher started: those the terminal was made with.
Modes first_modes_of(const PtyTerminal& terminal) {
  return modes_of(terminal.first_modes());
}

class KilledProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(temporary());
    fs::copy_file(fs::path(SUITE_EXAMPLES) / "PORTAL.PRP", folder.path() / "PORTAL.PRP");
  }
  fs::path temporary() const { return folder.path() / "tmp"; }
  std::unique_ptr<PtyTerminal> start(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), suite_binary("volmerik").string());
    arguments.push_back((folder.path() / "PORTAL.JOB").string());
    return std::make_unique<PtyTerminal>(
        Launch{arguments, {}, folder.path(), {"TMPDIR=" + temporary().string()}});
  }
  test_support::TempFolder folder;
};

TEST_F(KilledProgram, OneProgramKilledLeavesTheTerminalAsItFoundIt) {
  auto terminal = start({"--start", "quendol"});
  Modes before = first_modes_of(*terminal);
  ASSERT_TRUE(terminal->wait_for_text(2, "QUENDOL")) << terminal->screen_text();
  EXPECT_NE(modes_of(*terminal), before);  // the program has the terminal raw
  pid_t program = program_under(terminal->pid());
  ASSERT_GT(program, 0);
  ::kill(program, SIGKILL);
  auto exit = terminal->wait_exit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->code, 128 + SIGKILL);
  EXPECT_EQ(modes_of(*terminal), before);
  EXPECT_FALSE(terminal->alternate_screen());
  EXPECT_TRUE(terminal->cursor_visible());
  EXPECT_NE(terminal->screen_text().find("volmerik: QUENDOL was ended by signal 9 (Killed)"),
            std::string::npos)
      << terminal->screen_text();
  EXPECT_TRUE(fs::is_empty(temporary()));
}

TEST_F(KilledProgram, AProgramKilledUnderTheSuiteMenuIsToldThereAndTheMenuEndsAsFound) {
  auto terminal = start({});
  Modes before = first_modes_of(*terminal);
  ASSERT_TRUE(terminal->wait_for_text(3, "VOLMERIK Main Menu")) << terminal->screen_text();
  terminal->send("3");
  ASSERT_TRUE(terminal->wait_for_text(2, "QUENDOL")) << terminal->screen_text();
  ::kill(program_under(terminal->pid()), SIGKILL);
  ASSERT_TRUE(terminal->wait_for_text(25, "QUENDOL was ended by signal 9 (Killed)."))
      << terminal->screen_text();
  terminal->send("0");
  auto exit = terminal->wait_exit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->code, 0);
  EXPECT_EQ(modes_of(*terminal), before);
  EXPECT_FALSE(terminal->alternate_screen());
}

TEST_F(KilledProgram, AStopSignalEndsTheSuiteMenuWithTheTerminalAsItFoundIt) {
  for (int signal_number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal_number);
    auto terminal = start({});
    Modes before = first_modes_of(*terminal);
    ASSERT_TRUE(terminal->wait_for_text(3, "VOLMERIK Main Menu")) << terminal->screen_text();
    ASSERT_TRUE(terminal->alternate_screen());
    EXPECT_NE(modes_of(*terminal), before);  // the menu has the terminal raw
    terminal->signal(signal_number);
    auto exit = terminal->wait_exit();
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->code, 128 + signal_number);
    EXPECT_EQ(modes_of(*terminal), before);
    EXPECT_FALSE(terminal->alternate_screen());
    EXPECT_TRUE(terminal->cursor_visible());
  }
}

// The terminal closed while a program runs: both end, and nothing was made, nor is left, in
// the temporary folder.
TEST_F(KilledProgram, AHangupEndsProgramAndLauncherWithNothingLeftBehind) {
  auto terminal = start({});
  ASSERT_TRUE(terminal->wait_for_text(3, "VOLMERIK Main Menu")) << terminal->screen_text();
  terminal->send("3");
  ASSERT_TRUE(terminal->wait_for_text(2, "QUENDOL")) << terminal->screen_text();
  EXPECT_TRUE(fs::is_empty(temporary()));
  terminal->hang_up();
  auto exit = terminal->wait_exit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->code, 128 + SIGHUP);
  EXPECT_TRUE(fs::is_empty(temporary()));
}

// The suite menu killed while its program runs, started by a shell that stays on the
// terminal (so no hangup comes from the terminal itself): the program ends too, as on a
// hangup, and gives the terminal back with the modes it had before the menu.
TEST_F(KilledProgram, AKilledSuiteMenuTakesItsProgramWithItAndTheTerminalIsAsFound) {
  PtyTerminal terminal(
      Launch{{"/bin/sh", "-c", "\"$0\" \"$1\"; exec sleep 60", suite_binary("volmerik").string(),
              (folder.path() / "PORTAL.JOB").string()},
             {},
             folder.path(),
             {"TMPDIR=" + temporary().string()}});
  Modes before = first_modes_of(terminal);
  ASSERT_TRUE(terminal.wait_for_text(3, "VOLMERIK Main Menu")) << terminal.screen_text();
  terminal.send("3");
  ASSERT_TRUE(terminal.wait_for_text(2, "QUENDOL")) << terminal.screen_text();
  pid_t launcher = program_under(terminal.pid());
  pid_t program = program_under(launcher);
  ASSERT_GT(program, 0);
  int program_end = static_cast<int>(::syscall(SYS_pidfd_open, program, 0));
  ASSERT_GE(program_end, 0);
  ::kill(launcher, SIGKILL);
  EXPECT_TRUE(terminal.wait_end_of(program_end)) << "the program still runs";
  ::close(program_end);
  EXPECT_EQ(modes_of(terminal), before);
  EXPECT_FALSE(terminal.alternate_screen());
  EXPECT_TRUE(terminal.cursor_visible());
  EXPECT_TRUE(fs::is_empty(temporary()));
}

}  // namespace
}  // namespace terminal_test
